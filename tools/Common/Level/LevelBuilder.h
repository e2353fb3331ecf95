#pragma once
// Builds levels through the engine's own objects, so a generated file is exactly
// what the engine writes when it saves the level: objects with a transform,
// the game camera, sprites and full-screen pictures, the scene written with
// Scene::WriteLevelFile, and the per-level resource list and level list.
// Objects belong to their space, spaces to the Scene; FreshScene resets it.
// Every write is atomic and answers false (one console line) on failure.
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace ZEK {
class GameObject;
class ICollider;
class Renderable;
class Space;
}  // namespace ZEK

namespace Tools::Level {

constexpr float kScreenWidth = 1920.0f, kScreenHeight = 1080.0f;
// The game font's atlas as texts name it (one of the common resources).
constexpr const char* kFontAtlasKey = ".\\data\\Fonts\\OpenSans-Regular.png";

// ".\data\Images\<file>", the form resource keys and texture names take.
std::string ImageKey(const std::string& file);
std::string SoundKey(const std::string& file);

// Resets the scene and answers its first space, "Main".
ZEK::Space* FreshScene();
// A named top-level object of space with a "Transform" at (x, y, z), world scale (sx, sy).
ZEK::GameObject* AddObject(ZEK::Space* space, const char* name, float x, float y, float z, float sx, float sy);
// A named child of parent (in parent's space) with a "Transform" at the world position (x, y,
// z) and world scale (sx, sy): its local values are derived through the parent's transform.
ZEK::GameObject* AddChildObject(ZEK::GameObject* parent, const char* name, float x, float y, float z, float sx,
                                float sy);
// The game camera "camera1": the whole 1920 by 1080 screen, cleared to black.
ZEK::GameObject* AddGameCamera(ZEK::Space* space);
// A camera object of that name over the whole screen; clears: to black first, else it draws
// over what the spaces before it drew.
ZEK::GameObject* AddCamera(ZEK::Space* space, const char* name, bool clears);
// An object with a "Renderable" showing texture (a resource key) at the given size.
ZEK::GameObject* AddSprite(ZEK::Space* space, const char* name, const std::string& texture, float x, float y, float z,
                           float width, float height);
// A "Renderable" on object showing texture (a resource key).
ZEK::Renderable* AddRenderable(ZEK::GameObject* object, const std::string& texture);

// An axis-aligned "Collider": the owner's scale grown by (growX, growY), moved by (offsetX, offsetY).
struct Box {
  bool ghost = false;  // reports contacts, never pushed apart
  bool isStatic = true;
  float offsetX = 0.0f, offsetY = 0.0f, growX = 0.0f, growY = 0.0f;
};
ZEK::ICollider* AddBox(ZEK::GameObject* object, const std::string& collisionId, const Box& box = {});

// A sprite over the whole screen; alpha 0 starts it hidden.
ZEK::GameObject* AddPicture(ZEK::Space* space, const char* name, const std::string& texture, float alpha);

// An object with a "TextRenderable" in the game font: text at pixel height (capitals about
// 0.72 of it), colour rgb, its baseline starting at (x, y).
ZEK::GameObject* AddText(ZEK::Space* space, const char* name, const std::string& text, float x, float y, float z,
                         float pixelHeight, const float rgb[3]);
// How wide text is at that pixel height in the game font (0 when the font cannot be read).
float TextWidth(const std::string& text, float pixelHeight);

bool WriteScene(const std::string& path);

// What the engine holds once it has started (built-in shaders, the font atlas, the
// quad) and every level keeps; a list in this order is what the engine writes back.
const std::vector<std::string>& CommonResources();
// The level's resource list: the common resources, then extra (resource keys) in order.
bool WriteResourceList(const std::string& path, const std::vector<std::string>& extra);
// Every picture, sound and skeleton a level or archetype tree names, as resource keys (the
// bare file names of tile maps under the image folder, of skeletons under the Spine folder),
// as the content check collects them.
void CollectResourceKeys(const nlohmann::json& tree, std::set<std::string>& out);

// The level list: every path mapped to itself, added to the levels the list already holds;
// a list that is there but unreadable is left alone (false).
bool WriteLevelList(const std::string& path, const std::vector<std::string>& levels);

}  // namespace Tools::Level
