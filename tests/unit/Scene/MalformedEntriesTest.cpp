// A level file is outside input: every component entry, with any of its values
// swapped for a value of another kind, must read without a crash or undefined
// behaviour (this suite runs under the sanitizers), and write back afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Factory/Factory.h"
#include "Engine/Json.h"
#include "Engine/Scene/GameObject.h"
#include "Probes.h"

using namespace ZEK;

namespace {

const json kOtherKinds[] = {
    nullptr, true, -1, 1e300, -1e300, 4294967296.0, "text", "", json::array(), json::array({1, "a"}), json::object(),
};

// The registered component types (the editor's table), each paired with its own entry.
std::vector<std::pair<std::string, json>> ComponentEntries() {
  RegisterCreators();
  std::vector<std::pair<std::string, json>> entries;
  for (const auto& [name, creator] : Factory::Get()->creators) {
    if (!creator || !creator->MakesComponent()) continue;
    IBase* made = Factory::Get()->Create(name.c_str());
    json entry = json::object();
    made->ToJson(entry);
    entries.emplace_back(name, entry);
    delete made;
  }
  return entries;
}

void ReadAndWrite(const std::string& type, const json& entry) {
  GameObject object;
  json form = {{"name", "Fuzzed"}, {"components", json::array({entry})}};
  form["components"][0]["_type"] = type;
  object.FromJson(form);
  json written = json::object();
  object.ToJson(written);
  EXPECT_TRUE(written.contains("name"));
}

}  // namespace

TEST(MalformedEntries, EveryValueOfEveryComponentMayHaveTheWrongKind) {
  const auto entries = ComponentEntries();
  ASSERT_GT(entries.size(), 10u);
  for (const auto& [type, entry] : entries) {
    for (const auto& [key, value] : entry.items()) {
      for (const json& other : kOtherKinds) {
        SCOPED_TRACE(type + "." + key + " = " + other.dump());
        json changed = entry;
        changed[key] = other;
        ReadAndWrite(type, changed);
      }
    }
    for (const json& other : kOtherKinds) ReadAndWrite(type, json::object({{"Name", other}}));
  }
}

TEST(MalformedEntries, ObjectKeysOfTheWrongKind) {
  const char* keys[] = {"name", "enabled", "uid", "Tag", "Parent Space", "components", "children"};
  for (const char* key : keys) {
    for (const json& other : kOtherKinds) {
      SCOPED_TRACE(std::string(key) + " = " + other.dump());
      GameObject object;
      json form = {{"name", "Fuzzed"}, {"children", json::array({json::object({{"name", "Child"}})})}};
      form[key] = other;
      object.FromJson(form);
      json written = json::object();
      object.ToJson(written);
    }
  }
}
