/*
 * Merges entries into JSON files on disk and writes single object trees to files of their own. The
 * merging calls read the whole file, change it in memory and save it whole, and they stop before
 * the save when an existing file cannot be read. The collision table goes through an ordered JSON
 * type, the archetype index through the engine's own. Writing an archetype and listing it are
 * separate calls, and neither checks for the other.
 */
#include "SharedTables.h"

#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Json.h"
#include "Engine/Scene/GameObject.h"
#include "Platform/Files.h"

namespace Tools::Level {

using ZEK::json;

namespace {

// The file's value, null when it does not exist; false when it is there but unreadable.
bool ReadShared(const std::string& path, json& out) {
  // Cleared first, so a missing file gives true with null, which the caller can tell from a broken
  // one.
  out = nullptr;
  if (!ZEK::FileExists(path)) return true;
  if (ZEK::LoadJsonFile(path, out)) return true;
  ZEK::LogLine("%s cannot be read; it is left unchanged", path.c_str());
  return false;
}

// The error code overload does not throw. A failure is not reported here; callers return the
// result of the save that follows.
void MakeFolderOf(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
}

}  // namespace

// The table keeps its rows' order and their keys' order, so adding rows changes only those lines.
bool SetCollisionRows(const std::string& dataFolder, const std::vector<CollisionRow>& rows) {
  using Ordered = nlohmann::ordered_json;
  const std::string path = dataFolder + "/CollisionTable/CollisionTable.json";
  std::string text;
  Ordered table = Ordered::object();
  if (ZEK::FileExists(path)) {
    // With exceptions turned off, a syntax error yields a discarded value, which is not an object
    // and so fails the next test.
    if (ZEK::ReadTextFile(path, text)) table = Ordered::parse(text, nullptr, false);
    // The test for empty text matters when the read itself fails: the table is then still the
    // empty object from above and would otherwise be saved over the file.
    if (text.empty() || !table.is_object()) {
      ZEK::LogLine("%s cannot be read; it is left unchanged", path.c_str());
      return false;
    }
  }
  if (!table.contains("table") || !table["table"].is_array()) table["table"] = Ordered::array();
  Ordered& list = table["table"];
  for (const CollisionRow& row : rows) {
    bool found = false;
    for (Ordered& entry : list) {
      const std::string a = entry.value("first", ""), b = entry.value("second", "");
      if (!((a == row.first && b == row.second) || (a == row.second && b == row.first))) continue;
      // Only the policy changes; the names stay in the order the file had. The loop goes on after
      // a match, so repeated rows of one pair all get the same policy.
      entry["policy"] = row.policy;
      found = true;
    }
    // New rows join the list being searched, so if the same pair comes twice in one call, the
    // second updates the first's row.
    if (!found) list.push_back(Ordered{{"first", row.first}, {"second", row.second}, {"policy", row.policy}});
  }
  MakeFolderOf(path);
  // The replace handler swaps invalid UTF-8 for a substitute character where dump would otherwise
  // throw.
  return ZEK::SaveJsonText(path, table.dump(4, ' ', false, Ordered::error_handler_t::replace) + "\n");
}

bool ListArchetypes(const std::string& dataFolder, const std::vector<std::string>& names) {
  const std::string path = dataFolder + "/Archetypes/Main/saved_archetypes.json";
  json index;
  if (!ReadShared(path, index)) return false;
  // A missing file arrives as null and becomes an empty object here, as does any other value that
  // is not an object.
  if (!index.is_object()) index = json::object();
  // Listing a name again just rewrites its entry. The stored path starts with "data/" whatever
  // dataFolder is.
  for (const std::string& name : names) index[name] = "data/Archetypes/" + name + ".json";
  MakeFolderOf(path);
  return ZEK::SaveJsonFile(path, index);
}

bool WriteArchetype(const std::string& dataFolder, const std::string& name, const ZEK::GameObject& object) {
  json out = json::object();
  object.ToJson(out);
  const std::string path = dataFolder + "/Archetypes/" + name + ".json";
  MakeFolderOf(path);
  return ZEK::SaveJsonFile(path, out);
}

}  // namespace Tools::Level
