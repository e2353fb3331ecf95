/*
 * Merges archetypes and collision pairs into JSON documents that may already be on disk. Both
 * writers load the existing document first, stop if its form is wrong, change their own entries in
 * memory and save last. The helpers supply the starting document, the folder and the order-free
 * comparison of pairs.
 */
#include "ContentFiles.h"

#include <cstdio>
#include <filesystem>

#include "Engine/Json.h"
#include "Engine/Scene/GameObject.h"
#include "Platform/Files.h"

namespace Tools::Level {

namespace {

using ZEK::json;

// The file's document, or fallback when there is no file; false when it is there but unreadable.
bool ReadOrStart(const std::string& path, json& out, const json& fallback) {
  if (!ZEK::FileExists(path)) {
    out = fallback;
    return true;
  }
  return ZEK::LoadJsonFile(path, out);
}

bool MakeFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  return !ec;
}

// A missing or non-string name reads as empty, so an odd row simply fails to match instead of
// throwing.
bool SamePair(const nlohmann::ordered_json& row, const CollisionRow& wanted) {
  const auto name = [&row](const char* key) {
    return row.contains(key) && row[key].is_string() ? row[key].get<std::string>() : std::string();
  };
  const std::string a = name("first"), b = name("second");
  return (a == wanted.first && b == wanted.second) || (a == wanted.second && b == wanted.first);
}

}  // namespace

bool WriteArchetype(const std::string& data, const std::string& name, const ZEK::GameObject& object) {
  const std::string file = data + "/Archetypes/" + name + ".json";
  const std::string indexPath = data + "/Archetypes/Main/saved_archetypes.json";
  json index;
  // The index is checked before anything is written, so a bad one leaves the archetype file
  // untouched too. Null passes because assigning by key turns it into an object.
  if (!ReadOrStart(indexPath, index, json::object()) || !(index.is_object() || index.is_null())) {
    std::fprintf(stderr, "%s cannot be read; archetype \"%s\" is not listed\n", indexPath.c_str(), name.c_str());
    return false;
  }
  json archetype = json::object();
  object.ToJson(archetype);
  index[name] = "data/Archetypes/" + name + ".json";
  // The chain stops at the first failure. The archetype is saved before the index, so the index
  // never gains an entry for a file that failed to save.
  return MakeFolder(file) && MakeFolder(indexPath) && ZEK::SaveJsonFile(file, archetype) &&
         ZEK::SaveJsonFile(indexPath, index);
}

// The table keeps its rows' key order ("first", "second", "policy") and its closing newline,
// so adding rows changes only the lines they take.
bool SetCollisionRows(const std::string& data, const std::vector<CollisionRow>& rows) {
  using Ordered = nlohmann::ordered_json;
  const std::string path = data + "/CollisionTable/CollisionTable.json";
  Ordered table = Ordered{{"table", Ordered::array()}};
  std::string text;
  if (ZEK::FileExists(path)) {
    // Parsing runs without exceptions and yields a discarded value on bad JSON; a failed read is
    // given the same value, so one test below covers both.
    table = ZEK::ReadTextFile(path, text) ? Ordered::parse(text, nullptr, false) : Ordered(Ordered::value_t::discarded);
    if (table.is_discarded() || !table.is_object() || !table.contains("table") || !table["table"].is_array()) {
      std::fprintf(stderr, "%s cannot be read; its rows are left as they are\n", path.c_str());
      return false;
    }
  }
  Ordered& list = table["table"];
  for (const CollisionRow& wanted : rows) {
    bool found = false;
    // The search does not stop at the first match: with rows A/B and B/A present, a wanted A/B
    // takes effect in both and nothing is appended. Only the policy changes, so a row keeps its
    // name order and other keys.
    for (Ordered& row : list)
      if (SamePair(row, wanted)) {
        row["policy"] = wanted.policy;
        found = true;
      }
    if (!found) list.push_back(Ordered{{"first", wanted.first}, {"second", wanted.second}, {"policy", wanted.policy}});
  }
  return MakeFolder(path) && ZEK::SaveJsonText(path, table.dump(4) + "\n");
}

}  // namespace Tools::Level
