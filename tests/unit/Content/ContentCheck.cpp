/*
 * Loads the game's JSON data and turns each broken reference or malformed file it finds into one
 * line of text. The public checks at the bottom share nothing but the file readers: each starts
 * with an empty problem list, passes it by reference through the helpers above and returns it, so
 * they can run in any order. The level check does the most: it collects names from the level tree,
 * then follows the archetypes that tree can create, holding their resources to the same level's
 * list. Problems are gathered rather than thrown, so one bad file does not hide the next.
 */
#include "ContentCheck.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "ContentRules.h"
#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/Json.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Platform/Files.h"

namespace ContentCheck {

namespace fs = std::filesystem;
using ZEK::json;

namespace {

// The size test comes first because the sizes are unsigned: a string shorter than the tail would
// wrap the subtraction round to a huge offset.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The match is case-sensitive and looks only at the ending, so a name ending in ".PNG" is not
// taken for a resource and is not checked.
bool IsResourceName(const std::string& s) {
  for (const char* ext : {".png", ".jpg", ".mp3", ".wav", ".anim"})
    if (EndsWith(s, ext)) return true;
  return false;
}

// Every picture, sound and skeleton a level or archetype tree names. Tile maps name
// bare image files, which the engine looks up under the image folder; skeleton
// components name bare descriptors, looked up under the skeleton folder.
void CollectResources(const json& node, std::set<std::string>& out) {
  // Resource names are recognised by their ending wherever they stand in the tree, whatever key
  // holds them, so a new component field needs no change here.
  if (node.is_string()) {
    const std::string& s = node.get_ref<const std::string&>();
    if (!IsResourceName(s)) return;
    const char* folder = EndsWith(s, ".anim") ? ZEK::SkeletonAnimComp::kDescriptorFolder : ZEK::TileMap::kImageFolder;
    const std::string key = s.rfind(".\\data\\", 0) == 0 ? s : folder + s;
    out.insert(key);
    // A picture that code swaps in for this one is not named in the tree, so it is added here and
    // must exist and be listed like the first.
    if (const std::string twin = PictureSwappedInFor(key); !twin.empty()) out.insert(twin);
  } else if (node.is_structured()) {
    if (node.is_object())
      if (const auto loaded = KeysLoadedByComponent().find(ZEK::ReadString(node, "_type"));
          loaded != KeysLoadedByComponent().end())
        out.insert(loaded->second.begin(), loaded->second.end());
    // Iterating over an object yields its values, not its keys, so a file name used as a key is
    // not collected.
    for (const json& child : node) CollectResources(child, out);
  }
}

// The archetypes a tree names ("Original Archetype") and those its components' code makes.
void CollectArchetypes(const json& node, std::set<std::string>& out) {
  // One object can add names in several ways at once: the archetype it came from, those its
  // component type makes, and those of a room. None excludes the others.
  if (node.is_object()) {
    const std::string name = ZEK::ReadString(node, "Original Archetype");
    if (!name.empty()) out.insert(name);
    const std::string type = ZEK::ReadString(node, "_type");
    const auto made = ArchetypesMadeByComponent().find(type);
    if (made != ArchetypesMadeByComponent().end()) out.insert(made->second.begin(), made->second.end());
    // A room makes its minimap tile, named for its doors, and the visited mark.
    if (type == "DefaultRooms") out.insert({"Mini" + ZEK::ReadString(node, "Room Name"), "X"});
  }
  if (node.is_structured())
    for (const json& child : node) CollectArchetypes(child, out);
}

// The names come back as a set for exact lookup. A missing file and a malformed one both give an
// empty set, but only the malformed one is a problem in itself; in either case the resources the
// level names are then reported as unlisted.
std::set<std::string> ResourceList(const std::string& level, Problems& problems) {
  std::set<std::string> names;
  const std::string path = ZEK::ResourceManager::LevelListPath(level);
  // A level without a list (the new-level template) loads the defaults: it may name nothing else.
  if (!ZEK::FileExists(path)) return names;
  json list;
  if (!ZEK::LoadJsonFile(path, list) || !list.is_object()) {
    problems.push_back(path + ": not a resource list");
    return names;
  }
  if (const json* loaded = ZEK::FindKey(list, "LoadedNames"); loaded && loaded->is_array())
    for (const json& entry : *loaded) names.insert(ZEK::ReadString(entry, "Path"));
  return names;
}

// A skeleton descriptor names its atlas and skeleton files, in its own folder.
void CheckAnim(const std::string& key, const std::string& owner, Problems& problems) {
  std::string text;
  // The caller has already established that the file exists, so a failed read ends the check
  // without a line of its own.
  if (!ZEK::ReadTextFile(key, text)) return;
  // Keys can be spelled with backslashes, which std::filesystem treats as ordinary characters
  // outside Windows, so the key goes through NativePath before its folder is taken.
  const fs::path folder = fs::path(ZEK::NativePath(key)).parent_path();
  for (const std::string& line : ZEK::SplitLines(text))
    if (!line.empty() && !ZEK::FileExists((folder / line).string()))
      problems.push_back(owner + ": " + key + " names \"" + line + "\", which does not exist");
  // The names of the animations a level's skeletons play are checked by the characters' content test.
}

void CheckReferences(const std::string& owner, const json& tree, const std::set<std::string>& list,
                     Problems& problems) {
  std::set<std::string> resources;
  CollectResources(tree, resources);
  for (const std::string& key : resources) {
    // Existence and listing are separate questions: a missing file that is also unlisted gives two
    // lines. Descriptors are opened only when they exist, and the size test asks for at least one
    // character before the five of ".anim".
    if (!ZEK::FileExists(key))
      problems.push_back(owner + ": \"" + key + "\" does not exist");
    else if (key.size() > 5 && EndsWith(key, ".anim"))
      CheckAnim(key, owner, problems);
    if (!list.count(key)) problems.push_back(owner + ": \"" + key + "\" is not in its level's resource list");
  }
}

void CheckLevel(const fs::path& file, Problems& problems) {
  // The file name without its extension is the level's name, which selects both its resource list
  // and its entry in ArchetypesMadeByCode.
  const std::string path = file.generic_string(), level = file.stem().string();
  json tree;
  // FindKey must come before tree["Spaces"]: on a non-const object the index operator would insert
  // a null for a missing key.
  if (!ZEK::LoadJsonFile(path, tree) || !tree.is_object() || !ZEK::FindKey(tree, "Spaces") ||
      !tree["Spaces"].is_array()) {
    problems.push_back(path + ": not a level file (an object with \"Spaces\")");
    return;
  }
  const std::set<std::string> list = ResourceList(level, problems);
  CheckReferences(path, tree, list, problems);
  std::set<std::string> archetypes;
  CollectArchetypes(tree, archetypes);
  if (auto made = ArchetypesMadeByCode().find(level); made != ArchetypesMadeByCode().end())
    archetypes.insert(made->second.begin(), made->second.end());
  // An archetype can make others in turn (a spawner its enemies, an enemy its drops).
  std::set<std::string> checked;
  // A worklist: names are taken out until none is left, and each archetype read can add more. The
  // checked set makes it end on cycles. If A makes B and B makes A, then A is read and adds B, B
  // is read and finds A already checked, and the loop stops.
  while (!archetypes.empty()) {
    // The name is copied, not referenced, because the erase below destroys the set's element.
    const std::string name = *archetypes.begin();
    archetypes.erase(archetypes.begin());
    if (!checked.insert(name).second) continue;
    const std::string archetypePath = ZEK::ArchetypeManager::PathOf(name);
    json archetype;
    // The validity test runs first, so no file is opened for a name that fails it. The name is
    // already in checked, so it is reported once per level however many objects use it.
    if (!ZEK::ArchetypeManager::IsValidName(name) || !ZEK::LoadJsonFile(archetypePath, archetype)) {
      problems.push_back(path + ": archetype \"" + name + "\" has no readable " + archetypePath);
      continue;
    }
    std::set<std::string> more;
    CollectArchetypes(archetype, more);
    for (const std::string& next : more)
      if (!checked.count(next)) archetypes.insert(next);
    // The archetype is held to the list of the level that creates it, so one archetype used by two
    // levels must have its resources in both lists.
    CheckReferences(path + " (archetype " + name + ")", archetype, list, problems);
  }
}

// Covers only the files directly in the folder. The predicate sees a value only after it has
// parsed, and what completes the sentence "not ...".
void CheckJsonFolder(const std::string& folder, const std::function<bool(const json&)>& valid, const char* what,
                     Problems& problems) {
  // A folder that does not exist counts as having nothing to check; without this test the iterator
  // would throw.
  if (!fs::is_directory(folder)) return;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    json value;
    if (!ZEK::LoadJsonFile(entry.path().generic_string(), value) || !valid(value))
      problems.push_back(entry.path().generic_string() + ": not " + what);
  }
}

bool IsNumber(const json& v, const char* key) {
  const json* found = ZEK::FindKey(v, key);
  return found && found->is_number();
}

// A drawable of a space, in the order the level starts it, with its world box.
struct Picture {
  std::string name;
  bool text = false;  // a text's box is its origin: its glyphs are sized by the font, not the scale
  float x = 0, y = 0, z = 0, width = 0, height = 0;
  // Boxes are centred on x and y, so twice the centre distance is compared with the difference in
  // size. A width of 10 covers a width of 4 up to 3 units off centre: 6 <= 10 - 4. When the other
  // box is larger the difference is negative and the answer is false.
  bool Covers(const Picture& other) const {
    return std::abs(other.x - x) * 2 <= width - other.width && std::abs(other.y - y) * 2 <= height - other.height;
  }
  // The comparison is strict, so boxes that merely touch do not overlap: widths 4 and 6 at a
  // distance of 5 give 10 < 10. A text with its zero size overlaps when its origin lies strictly
  // inside the other box.
  bool Overlaps(const Picture& other) const {
    return std::abs(other.x - x) * 2 < width + other.width && std::abs(other.y - y) * 2 < height + other.height;
  }
};

// The objects under node, depth first: the camera's view, and each picture or text.
void CollectPictures(const json& node, std::vector<Picture>& out, Picture& view) {
  const json* components = ZEK::FindKey(node, "components");
  Picture at;
  at.name = ZEK::ReadString(node, "name");
  bool drawn = false, camera = false;
  if (components && components->is_array())
    for (const json& c : *components) {
      const std::string type = ZEK::ReadString(c, "_type");
      if (type == "TransformComp") {
        at.x = ZEK::ReadFloat(c, "WorldPosX", 0.0f);
        at.y = ZEK::ReadFloat(c, "WorldPosY", 0.0f);
        at.z = ZEK::ReadFloat(c, "WorldPosZ", 0.0f);
        // A negative scale mirrors the object; the box tests need sizes that are not negative.
        at.width = std::abs(ZEK::ReadFloat(c, "WorldScaleX", 1.0f));
        at.height = std::abs(ZEK::ReadFloat(c, "WorldScaleY", 1.0f));
      }
      drawn = drawn || type == "Renderable" || type == "TextRenderable";
      at.text = at.text || type == "TextRenderable";
      camera = camera || type == "Camera";
    }
  // Done after the loop because the transform may come after the text component in the array and
  // would otherwise set the size again.
  if (at.text) at.width = at.height = 0.0f;
  // With several cameras in a space the last one visited gives the view. With none the view keeps
  // its zero width, which CheckDrawOrder takes as no view.
  if (camera) view = at;
  // The object goes in before its children, so an index in out is also a place in the draw order.
  if (drawn) out.push_back(at);
  if (const json* children = ZEK::FindKey(node, "children"); children && children->is_array())
    for (const json& child : *children) CollectPictures(child, out, view);
}

// The overlays draw in load order under the depth test, and a picture writes depth even where
// it is clear: one drawn after a nearer picture over it never shows there (a picture over the
// whole view hides it wherever it moves). The first space orders its depth by height at run time.
void CheckDrawOrder(const std::string& path, const json& tree, Problems& problems) {
  const json& spaces = tree["Spaces"];
  for (std::size_t s = 1; s < spaces.size(); ++s) {
    std::vector<Picture> pictures;
    Picture view;
    CollectPictures(spaces[s], pictures, view);
    // Index a runs below b, so near is drawn before later. A near picture 10 wide and high at the
    // origin with z 2 hides one 2 wide and high at x 5 with z 1: 10 < 12 across, 0 < 12 down, and
    // 2 > 1.
    for (std::size_t b = 0; b < pictures.size(); ++b)
      for (std::size_t a = 0; a < b; ++a) {
        const Picture &near = pictures[a], &later = pictures[b];
        // A larger z is nearer. Equal depths pass, and a text is not counted as something that
        // hides others.
        if (near.text || near.z <= later.z) continue;
        if (!near.Overlaps(later) && !(view.width > 0 && near.Covers(view))) continue;
        problems.push_back(path + ": \"" + later.name + "\" in \"" + ZEK::ReadString(spaces[s], "name") +
                           "\" is drawn after the nearer \"" + near.name + "\", which hides it");
        // One line per hidden picture is enough, even when several nearer ones lie over it.
        break;
      }
  }
}

bool HasComponent(const json& object, const char* type) {
  const json* components = ZEK::FindKey(object, "components");
  if (!components || !components->is_array()) return false;
  return std::any_of(components->begin(), components->end(),
                     [&](const json& c) { return ZEK::ReadString(c, "_type") == type; });
}

// A room whose spawner places enemies carries the director that lets them attack.
void CheckEnemyRooms(const std::string& path, const json& node, Problems& problems) {
  // Only direct children are searched for a spawner, and the director must sit on the room object
  // itself, not on a child.
  if (node.is_object() && HasComponent(node, "DefaultRooms") && !HasComponent(node, "EnemyDirector"))
    if (const json* children = ZEK::FindKey(node, "children"); children && children->is_array())
      for (const json& child : *children) {
        const std::string name = ZEK::ReadString(child, "name");
        if (name != "Enemy Spawner" && name != "Dummy Spawner") continue;
        problems.push_back(path + ": room \"" + ZEK::ReadString(node, "name") + "\" has \"" + name +
                           "\" but no \"EnemyDirector\": its enemies may never attack");
        break;
      }
  // The descent goes through every value, not just "children", so rooms are found at any depth and
  // in files with a different outer shape.
  if (node.is_structured())
    for (const json& child : node) CheckEnemyRooms(path, child, problems);
}

}  // namespace

Problems CheckEnemyRooms() {
  Problems problems;
  for (const char* folder : {"data/Levels", "data/Archetypes"})
    for (const auto& entry : fs::directory_iterator(folder)) {
      json tree;
      // A file that does not parse is passed over here, since there is no tree to search.
      if (entry.path().extension() == ".json" && ZEK::LoadJsonFile(entry.path().generic_string(), tree))
        CheckEnemyRooms(entry.path().generic_string(), tree, problems);
    }
  return problems;
}

Problems CheckDrawOrder() {
  Problems problems;
  for (const auto& entry : fs::directory_iterator("data/Levels")) {
    json tree;
    if (entry.path().extension() != ".json" || !ZEK::LoadJsonFile(entry.path().generic_string(), tree) ||
        !tree.is_object() || !ZEK::FindKey(tree, "Spaces") || !tree["Spaces"].is_array())
      continue;  // CheckLevels names it
    CheckDrawOrder(entry.path().generic_string(), tree, problems);
  }
  return problems;
}

// The iterator does not descend, so the lists in data/Levels/Main are not mistaken for levels.
Problems CheckLevels() {
  Problems problems;
  for (const auto& entry : fs::directory_iterator("data/Levels"))
    if (entry.path().extension() == ".json") CheckLevel(entry.path(), problems);
  return problems;
}

Problems CheckDataFiles() {
  Problems problems;
  json index;
  // A missing index is accepted, and so is one holding only null; neither has entries to follow.
  if (ZEK::FileExists(ZEK::ArchetypeManager::kIndexPath) &&
      (!ZEK::LoadJsonFile(ZEK::ArchetypeManager::kIndexPath, index) || !(index.is_object() || index.is_null())))
    problems.push_back(std::string(ZEK::ArchetypeManager::kIndexPath) + ": not an archetype index");
  if (index.is_object())
    for (const auto& item : index.items()) {
      json archetype;
      if (!ZEK::ArchetypeManager::IsValidName(item.key()) ||
          !ZEK::LoadJsonFile(ZEK::ArchetypeManager::PathOf(item.key()), archetype) || !archetype.is_object())
        problems.push_back(std::string(ZEK::ArchetypeManager::kIndexPath) + ": archetype \"" + item.key() +
                           "\" has no readable file");
    }
  // This pass must stay ahead of the loop below, which skips files that do not parse because they
  // are already in the problem list.
  CheckJsonFolder(
      "data/Levels/Main", [](const json& v) { return v.is_object(); }, "a JSON object", problems);
  for (const auto& entry : fs::directory_iterator("data/Levels/Main")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("Load_Level_", 0) != 0) continue;
    json list;
    if (!ZEK::LoadJsonFile(entry.path().generic_string(), list)) continue;  // reported above
    const json* loaded = ZEK::FindKey(list, "LoadedNames");
    if (!loaded || !loaded->is_array()) continue;
    for (const json& item : *loaded) {
      const std::string path = ZEK::ReadString(item, "Path");
      // Shader programs and the quad are made by the engine, not read from files.
      if (EndsWith(path, ".shader") || EndsWith(path, ".model")) continue;
      if (!ZEK::FileExists(path))
        problems.push_back(entry.path().generic_string() + ": \"" + path + "\" does not exist");
    }
  }
  CheckJsonFolder(
      "data/Enemies", [](const json& v) { return v.is_object() || v.is_array(); }, "a spawn-position file", problems);
  CheckJsonFolder(
      "data/Weapons", [](const json& v) { return IsNumber(v, "Damage") && IsNumber(v, "Upgrade_number"); },
      "a weapon file with \"Damage\" and \"Upgrade_number\"", problems);
  return problems;
}

Problems CheckCollisionTable() {
  Problems problems;
  const char* path = "data/CollisionTable/CollisionTable.json";
  json table;
  if (!ZEK::LoadJsonFile(path, table) || !ZEK::FindKey(table, "table") || !table["table"].is_array()) {
    problems.push_back(std::string(path) + ": not a collision table with \"table\"");
    return problems;
  }
  std::set<std::pair<std::string, std::string>> rows;
  for (const json& row : table["table"]) {
    if (!IsNumber(row, "policy") || !ZEK::FindKey(row, "first") || !ZEK::FindKey(row, "second")) {
      problems.push_back(std::string(path) + ": a row without \"first\", \"second\" and \"policy\": " + row.dump());
      continue;
    }
    // Only complete rows get here, so a handled pair whose single row is malformed is reported
    // twice: for the row and for the missing pair.
    rows.insert({ZEK::ReadString(row, "first"), ZEK::ReadString(row, "second")});
  }
  // Rows are stored in the order they are written, but a collision has no order, so the pair is
  // looked up both ways round. Rows for pairs that are not handled are accepted.
  for (const auto& [a, b] : HandledCollisionPairs())
    if (!rows.count({a, b}) && !rows.count({b, a}))
      problems.push_back(std::string(path) + ": no row for the handled pair \"" + a + "\", \"" + b + "\"");
  return problems;
}

Problems CheckBudget() {
  Problems problems;
  unsigned long long total = 0;
  for (const auto& entry : fs::recursive_directory_iterator("data")) {
    if (!entry.is_regular_file()) continue;
    // Added before the extension test, so files of every kind count towards the budget, not just
    // pictures.
    total += entry.file_size();
    const std::string ext = entry.path().extension().string();
    if (ext != ".png" && ext != ".jpg") continue;
    int w = 0, h = 0, channels = 0;
    // stbi_info reads the dimensions from the header without decoding the pixels, which keeps the
    // walk quick; damage further into the image is not noticed.
    if (!stbi_info(entry.path().c_str(), &w, &h, &channels))
      problems.push_back(entry.path().generic_string() + ": not a readable image");
    else if (w > kMaxTextureSide || h > kMaxTextureSide)
      problems.push_back(entry.path().generic_string() + ": " + std::to_string(w) + "x" + std::to_string(h) +
                         " is over " + std::to_string(kMaxTextureSide) + "x" + std::to_string(kMaxTextureSide));
  }
  if (total > kDataBudgetBytes)
    problems.push_back("data/: " + std::to_string(total) + " bytes, over the budget of " +
                       std::to_string(kDataBudgetBytes));
  return problems;
}

}  // namespace ContentCheck
