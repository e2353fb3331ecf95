#pragma once
// Builds levels through the engine's own objects, so a generated file is exactly
// what the engine writes when it saves the level: objects with a transform,
// the game camera, sprites and full-screen pictures, the scene written with
// Scene::WriteLevelFile, and the per-level resource list and level list; and
// archetypes with their index, and rows of the collision table, added to what
// the files already hold so that several generator steps can share them.
// Objects belong to their space, spaces to the Scene; FreshScene resets it.
// Every write is atomic and answers false (one console line) on failure.
#include <string>
#include <vector>

namespace ZEK {
class GameObject;
class Space;
}  // namespace ZEK

namespace Tools::Level {

constexpr float kScreenWidth = 1920.0f, kScreenHeight = 1080.0f;

// ".\data\Images\<file>", the form resource keys and texture names take.
std::string ImageKey(const std::string& file);
std::string SoundKey(const std::string& file);

// Resets the scene and answers its first space, "Main".
ZEK::Space* FreshScene();
// A named top-level object of space with a "Transform" at (x, y, z), world scale (sx, sy).
ZEK::GameObject* AddObject(ZEK::Space* space, const char* name, float x, float y, float z, float sx, float sy);
// The game camera "camera1": the whole 1920 by 1080 screen, cleared to black.
ZEK::GameObject* AddGameCamera(ZEK::Space* space);
// An object with a "Renderable" showing texture (a resource key) at the given size.
ZEK::GameObject* AddSprite(ZEK::Space* space, const char* name, const std::string& texture, float x, float y, float z,
                           float width, float height);
// A sprite over the whole screen; alpha 0 starts it hidden.
ZEK::GameObject* AddPicture(ZEK::Space* space, const char* name, const std::string& texture, float alpha);

bool WriteScene(const std::string& path);

// What the engine holds once it has started (built-in shaders, the font atlas, the
// quad) and every level keeps; a list in this order is what the engine writes back.
const std::vector<std::string>& CommonResources();
// The level's resource list: the common resources, then extra (resource keys) in order.
bool WriteResourceList(const std::string& path, const std::vector<std::string>& extra);
// The level list: every path mapped to itself.
bool WriteLevelList(const std::string& path, const std::vector<std::string>& levels);

// <data>/Archetypes/<name>.json holding object as the engine saves an archetype, in one line.
bool WriteArchetype(const std::string& dataFolder, const std::string& name, const ZEK::GameObject& object);
// Adds names to the archetype index <data>/Archetypes/Main/saved_archetypes.json, keeping
// what it already lists; an index that is there but unreadable is left alone (false).
bool ListArchetypes(const std::string& dataFolder, const std::vector<std::string>& names);

struct CollisionRow {
  std::string first, second;
  int policy;
};
// Adds the rows the table <data>/CollisionTable/CollisionTable.json lacks (either order),
// after the rows it has; a table that is there but unreadable is left alone (false).
bool AddCollisionRows(const std::string& dataFolder, const std::vector<CollisionRow>& rows);

}  // namespace Tools::Level
