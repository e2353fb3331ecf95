/*
 * Adds archetypes, index names and collision rows to a data folder by reading, merging and writing
 * back. Archetype files and their index are handled by separate calls, so one ListArchetypes call
 * can list many archetypes already written. The collision table goes through ReadOrdered and
 * WriteOrdered, which keep the key order found in the file.
 */
#include "DataFiles.h"

#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Json.h"
#include "Engine/Scene/GameObject.h"
#include "Platform/Files.h"

namespace Tools::Level {

namespace {

using Ordered = nlohmann::ordered_json;

// The error is dropped here; a folder that could not be made shows up when the save that follows
// fails.
void MakeFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
}

// The file's JSON in its own key order; null for a file that is not there, false for one
// that is there but unreadable.
bool ReadOrdered(const std::string& path, Ordered& out) {
  // Null marks a missing file, which lets the caller tell a fresh start from a failed read.
  out = nullptr;
  if (!ZEK::FileExists(path)) return true;
  std::string text;
  if (!ZEK::ReadTextFile(path, text)) return false;
  out = Ordered::parse(text, nullptr, false);
  if (!out.is_discarded()) return true;
  ZEK::LogLine("%s is not JSON; it is left as it is", path.c_str());
  return false;
}

std::string Text(const Ordered& entry, const char* key) {
  return entry.is_object() && entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : "";
}

bool WriteOrdered(const std::string& path, const Ordered& value) {
  MakeFolder(path);
  // The replace handler swaps invalid UTF-8 for the replacement character, where the default
  // handler would throw during the dump.
  return ZEK::SaveJsonText(path, value.dump(4, ' ', false, Ordered::error_handler_t::replace));
}

}  // namespace

bool WriteArchetype(const std::string& dataFolder, const std::string& name, ZEK::GameObject* object) {
  // The rename is made on the caller's object and stays after the call. It must come before ToJson
  // for the saved form to carry the name.
  object->SetName(name.c_str());
  ZEK::json out = ZEK::json::object();
  object->ToJson(out);
  const std::string path = dataFolder + "/Archetypes/" + name + ".json";
  MakeFolder(path);
  return ZEK::SaveJsonFile(path, out);
}

bool ListArchetypes(const std::string& dataFolder, const std::vector<std::string>& names) {
  const std::string path = dataFolder + "/Archetypes/Main/saved_archetypes.json";
  ZEK::json index;  // the editor's form: every name mapped to its file, in name order
  if (ZEK::FileExists(path) && (!ZEK::LoadJsonFile(path, index) || !(index.is_object() || index.is_null()))) {
    ZEK::LogLine("%s is not an archetype index; it is left as it is", path.c_str());
    return false;
  }
  // Assigning by key makes a repeated name overwrite its own entry, so running again adds no
  // duplicates. The stored path starts with "data/" whatever dataFolder is.
  for (const std::string& name : names) index[name] = "data/Archetypes/" + name + ".json";
  MakeFolder(path);
  return ZEK::SaveJsonFile(path, index);
}

bool MergeCollisionRows(const std::string& dataFolder, const std::vector<CollisionRow>& rows) {
  const std::string path = dataFolder + "/CollisionTable/CollisionTable.json";
  Ordered table;
  if (!ReadOrdered(path, table)) return false;
  // This must precede the form check, which would otherwise reject a missing file as having no
  // table.
  if (table.is_null()) table = Ordered{{"table", Ordered::array()}};
  if (!table.is_object() || !table.contains("table") || !table["table"].is_array()) {
    ZEK::LogLine("%s has no \"table\" array; it is left as it is", path.c_str());
    return false;
  }
  Ordered& entries = table["table"];
  for (const CollisionRow& row : rows) {
    Ordered entry = {{"first", row.first}, {"second", row.second}, {"policy", row.policy}};
    bool replaced = false;
    for (Ordered& existing : entries) {
      const std::string a = Text(existing, "first"), b = Text(existing, "second");
      if ((a == row.first && b == row.second) || (a == row.second && b == row.first)) {
        // The whole row is replaced, including its name order: an existing B/A becomes A/B when
        // A/B is wanted, and other keys in it are dropped. Every matching row is treated this way.
        existing = entry;
        replaced = true;
      }
    }
    if (!replaced) entries.push_back(entry);
  }
  return WriteOrdered(path, table);
}

}  // namespace Tools::Level
