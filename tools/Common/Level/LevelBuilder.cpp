/*
 * Assembles engine objects in the global Scene and saves that scene, along with the lists of
 * resources and levels that go with it. Work starts with FreshScene, whose space is handed to the
 * Add functions, and ends with WriteScene, which saves whatever the Scene holds at that moment.
 * The specialised Add functions build on AddObject, which supplies the transform they rely on. The
 * resource and level lists are plain JSON and do not read the scene.
 */
#include "LevelBuilder.h"

#include <algorithm>
#include <cstdio>

#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/Model.h"
#include "Engine/Json.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/Files.h"

namespace Tools::Level {

using ZEK::GameObject;
using ZEK::json;
using ZEK::Space;

// The prefix is added without looking at the argument, so pass a bare file name; a full key would
// get the folder twice.
std::string ImageKey(const std::string& file) { return ".\\data\\Images\\" + file; }
std::string SoundKey(const std::string& file) { return ".\\data\\Sounds\\" + file; }

// Call this before building a level, not midway, since it resets the one scene shared by
// everything here. front() relies on Reset leaving at least one space.
Space* FreshScene() {
  ZEK::Scene::Get()->Reset();
  return ZEK::Scene::Get()->spaces.front();
}

GameObject* AddObject(Space* space, const char* name, float x, float y, float z, float sx, float sy) {
  GameObject* object = ZEK::Factory::Get()->Create<GameObject>();
  object->SetName(name);
  space->AddChild(object);
  object->space = space;
  ZEK::TransformComp* transform = object->AddComponent<ZEK::TransformComp>();
  transform->SetName("Transform");
  transform->SetPosition({x, y, z});
  transform->SetScale({sx, sy});
  transform->SetRotation(0.0f);
  return object;
}

GameObject* AddChildObject(GameObject* parent, const char* name, float x, float y, float z, float sx, float sy) {
  GameObject* object = ZEK::Factory::Get()->Create<GameObject>();
  object->SetName(name);
  parent->AddChild(object);
  object->space = parent->space;
  ZEK::TransformComp* transform = object->AddComponent<ZEK::TransformComp>();
  transform->SetName("Transform");
  // The parent link must exist before the setters run, because they take world values and derive
  // the local ones through the parent's transform. The parent therefore needs its own transform in
  // place before children are added.
  transform->FindParent();
  transform->SetPosition({x, y, z});
  transform->SetScale({sx, sy});
  transform->SetRotation(0.0f);
  return object;
}

GameObject* AddGameCamera(Space* space) { return AddCamera(space, "camera1", true); }

GameObject* AddCamera(Space* space, const char* name, bool clears) {
  GameObject* object = AddObject(space, name, 0, 0, 20, 1, 1);
  ZEK::Camera* camera = object->AddComponent<ZEK::Camera>();
  camera->SetName("Camera");
  // The camera uses the transform AddObject has just made, so moving the object moves the view.
  camera->SetTransform(object->GetComponent<ZEK::TransformComp>());
  camera->SetViewport(0, 0, kScreenWidth, kScreenHeight);
  for (float& c : camera->ClearColor) c = 0.0f;
  camera->ClearColor[3] = 1.0f;
  // The clear colour is filled in either way; this flag decides whether it is used. A camera for
  // an overlay space passes false to keep the picture beneath.
  camera->ShouldClearBg = clears;
  return object;
}

GameObject* AddText(Space* space, const char* name, const std::string& text, float x, float y, float z,
                    float pixelHeight, const float rgb[3]) {
  // Glyphs are laid out at the font's own pixel size, so the object's scale is the ratio: half
  // that size gives 0.5. Changing the scale later changes the text height.
  const float scale = pixelHeight / ZEK::kGameFontPixelSize;
  GameObject* object = AddObject(space, name, x, y, z, scale, scale);
  ZEK::TextRenderable* label = object->AddComponent<ZEK::TextRenderable>();
  label->SetName("TextRenderable");
  label->SetTextureName(kFontAtlasKey);
  label->SetText(text);
  // Only the colour channels are set; the label's alpha keeps its default.
  for (int i = 0; i < 3; ++i) label->tint[i] = rgb[i];
  return object;
}

float TextWidth(const std::string& text, float pixelHeight) {
  static ZEK::ZKGfxFont font;
  // The font is loaded once, on the first call, and the result is remembered: after a failed load
  // every later call answers 0 as well.
  static const bool loaded =
      ZEK::FileExists(ZEK::kGameFontPath) && ZEK::LoadFont(ZEK::kGameFontPixelSize, &font, nullptr);
  if (!loaded || text.empty()) return 0.0f;
  ZEK::Model mesh;
  ZEK::ComputeTextMesh(text.c_str(), &font, &mesh);
  // Both extents start at 0, so the width includes the gap from the text's start point: vertices
  // from 4 to 60 measure 60, not 56.
  float left = 0.0f, right = 0.0f;
  for (const ZEK::Vertex& v : mesh.vertices) {
    left = std::min(left, v.x);
    right = std::max(right, v.x);
  }
  // This is the same ratio AddText uses as its scale, so the answer matches the text it places. A
  // mesh 200 wide measures 100 at half the font's size.
  return (right - left) * pixelHeight / ZEK::kGameFontPixelSize;
}

ZEK::Renderable* AddRenderable(GameObject* object, const std::string& texture) {
  ZEK::Renderable* sprite = object->AddComponent<ZEK::Renderable>();
  sprite->SetName("Renderable");
  sprite->SetTextureName(texture);
  return sprite;
}

ZEK::ICollider* AddBox(GameObject* object, const std::string& collisionId, const Box& box) {
  auto* collider = object->AddComponent<ZEK::ICollider>();
  collider->SetName("Collider");
  collider->SetCollisionId(collisionId);
  collider->shape = ZEK::kShapeAABB;
  collider->isGhost = box.ghost;
  collider->isStatic = box.isStatic;
  collider->offsetPosX = box.offsetX;
  collider->offsetPosY = box.offsetY;
  // These are amounts added to the owner's scale, not a size of their own. A default Box therefore
  // gives a solid, static collider exactly covering the object.
  collider->offsetScaleX = box.growX;
  collider->offsetScaleY = box.growY;
  return collider;
}

GameObject* AddSprite(Space* space, const char* name, const std::string& texture, float x, float y, float z,
                      float width, float height) {
  // The size is carried by the transform's scale, so resize a sprite there and not on its
  // Renderable.
  GameObject* object = AddObject(space, name, x, y, z, width, height);
  AddRenderable(object, texture);
  return object;
}

GameObject* AddPicture(Space* space, const char* name, const std::string& texture, float alpha) {
  GameObject* object = AddSprite(space, name, texture, 0, 0, 0, kScreenWidth, kScreenHeight);
  object->GetComponent<ZEK::Renderable>()->tint[3] = alpha;
  return object;
}

bool WriteScene(const std::string& path) { return ZEK::Scene::Get()->WriteLevelFile(path); }

// The font atlas entry must stay spelled like kFontAtlasKey, which AddText uses as its texture
// name; otherwise texts would name a texture these lists lack.
const std::vector<std::string>& CommonResources() {
  static const std::vector<std::string> kCommon = {
      ".\\data\\Shaders\\VertexTransform.vert",
      ".\\data\\Shaders\\Line.frag",
      ".\\data\\Shaders\\TextureMap.frag",
      ".\\data\\Shaders\\VertexColor.frag",
      ".\\data\\Shaders\\Color.frag",
      ".\\data\\Shaders\\Line.shader",
      ".\\data\\Shaders\\TextureMap.shader",
      ".\\data\\Shaders\\VertexColor.shader",
      ".\\data\\Shaders\\Color.shader",
      ".\\data\\Fonts\\OpenSans-Regular.png",
      ".\\data\\Models\\Quad.model",
      ".\\data\\Shaders\\Font.frag",
      ".\\data\\Shaders\\Font.shader",
      ".\\data\\Images\\Default.png",
      ".\\data\\Images\\PointLight.png",
  };
  return kCommon;
}

bool WriteResourceList(const std::string& path, const std::vector<std::string>& extra) {
  json list = json::object();
  list["name"] = "";
  list["enabled"] = true;
  list["uid"] = ZEK::IBase::kNoId;
  // names refers into list, so the pushes below fill the document that is saved.
  json& names = list["LoadedNames"] = json::array();
  for (const std::string& p : CommonResources()) names.push_back(json{{"Path", p}});
  for (const std::string& p : extra) names.push_back(json{{"Path", p}});
  return ZEK::SaveJsonFile(path, list);
}

// Walks arrays and objects depth first, looking at values but not at object keys. For {"a":
// "hero.anim", "b": ["x.png"]} it adds .\data\Spine\hero.anim and .\data\Images\x.png. The set
// drops repeats, and out is added to, not cleared, so several trees can share one set.
void CollectResourceKeys(const json& tree, std::set<std::string>& out) {
  if (tree.is_string()) {
    const std::string& s = tree.get_ref<const std::string&>();
    for (const char* ext : {".png", ".jpg", ".mp3", ".wav", ".anim"}) {
      const std::string tail(ext);
      // The length test comes first because the unsigned subtraction would wrap for a string
      // shorter than the ending. The match is case-sensitive.
      if (s.size() < tail.size() || s.compare(s.size() - tail.size(), tail.size(), tail) != 0) continue;
      const bool skeleton = tail == ".anim";  // bare descriptors are looked up under the Spine folder
      // rfind from position 0 tests for a prefix, so a name that is already a full key goes in
      // unchanged.
      out.insert(s.rfind(".\\data\\", 0) == 0 ? s : skeleton ? ".\\data\\Spine\\" + s : ImageKey(s));
      return;
    }
  } else if (tree.is_structured()) {
    for (const json& child : tree) CollectResourceKeys(child, out);
  }
}

bool WriteLevelList(const std::string& path, const std::vector<std::string>& levels) {
  // Starting from an empty object lets a missing file count as an empty list; a file that loads
  // but is not an object is refused below.
  json list = json::object();
  if (ZEK::FileExists(path) && (!ZEK::LoadJsonFile(path, list) || !list.is_object())) {
    std::fprintf(stderr, "%s cannot be read; its levels are left as they are\n", path.c_str());
    return false;
  }
  // A path already listed is assigned again under the same key, so repeated runs do not grow the
  // list.
  for (const std::string& level : levels) list[level] = level;
  return ZEK::SaveJsonFile(path, list);
}

}  // namespace Tools::Level
