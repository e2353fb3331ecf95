#include "LevelBuilder.h"

#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Json.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/Files.h"

namespace Tools::Level {

using ZEK::GameObject;
using ZEK::json;
using ZEK::Space;

std::string ImageKey(const std::string& file) { return ".\\data\\Images\\" + file; }
std::string SoundKey(const std::string& file) { return ".\\data\\Sounds\\" + file; }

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

GameObject* AddGameCamera(Space* space) {
  GameObject* object = AddObject(space, "camera1", 0, 0, 20, 1, 1);
  ZEK::Camera* camera = object->AddComponent<ZEK::Camera>();
  camera->SetName("Camera");
  camera->SetTransform(object->GetComponent<ZEK::TransformComp>());
  camera->SetViewport(0, 0, kScreenWidth, kScreenHeight);
  for (float& c : camera->ClearColor) c = 0.0f;
  camera->ClearColor[3] = 1.0f;
  return object;
}

GameObject* AddSprite(Space* space, const char* name, const std::string& texture, float x, float y, float z,
                      float width, float height) {
  GameObject* object = AddObject(space, name, x, y, z, width, height);
  ZEK::Renderable* sprite = object->AddComponent<ZEK::Renderable>();
  sprite->SetName("Renderable");
  sprite->SetTextureName(texture);
  return object;
}

GameObject* AddPicture(Space* space, const char* name, const std::string& texture, float alpha) {
  GameObject* object = AddSprite(space, name, texture, 0, 0, 0, kScreenWidth, kScreenHeight);
  object->GetComponent<ZEK::Renderable>()->tint[3] = alpha;
  return object;
}

bool WriteScene(const std::string& path) { return ZEK::Scene::Get()->WriteLevelFile(path); }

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
  json& names = list["LoadedNames"] = json::array();
  for (const std::string& p : CommonResources()) names.push_back(json{{"Path", p}});
  for (const std::string& p : extra) names.push_back(json{{"Path", p}});
  return ZEK::SaveJsonFile(path, list);
}

bool WriteLevelList(const std::string& path, const std::vector<std::string>& levels) {
  json list = json::object();
  for (const std::string& level : levels) list[level] = level;
  return ZEK::SaveJsonFile(path, list);
}

// Without indentation: the game reads an archetype's file each time it makes an object of
// it, and whitespace is most of an indented file.
bool WriteArchetype(const std::string& dataFolder, const std::string& name, const GameObject& object) {
  json out = json::object();
  object.ToJson(out);
  return ZEK::SaveJsonText(dataFolder + "/Archetypes/" + name + ".json", out.dump() + "\n");
}

namespace {

// The file's JSON, or null when it does not exist; false when it exists but cannot be read.
bool ReadExisting(const std::string& path, json& out) {
  out = nullptr;
  if (!ZEK::FileExists(path)) return true;
  return ZEK::LoadJsonFile(path, out);
}

}  // namespace

bool ListArchetypes(const std::string& dataFolder, const std::vector<std::string>& names) {
  const std::string path = dataFolder + "/Archetypes/Main/saved_archetypes.json";
  json index;
  if (!ReadExisting(path, index) || !(index.is_object() || index.is_null())) return false;
  if (index.is_null()) index = json::object();
  for (const std::string& name : names) index[name] = "data/Archetypes/" + name + ".json";
  return ZEK::SaveJsonFile(path, index);
}

// The table keeps its rows and their keys in the order the file has them.
bool AddCollisionRows(const std::string& dataFolder, const std::vector<CollisionRow>& rows) {
  using ordered = nlohmann::ordered_json;
  const std::string path = dataFolder + "/CollisionTable/CollisionTable.json";
  ordered table = ordered{{"table", ordered::array()}};
  std::string file;
  if (ZEK::FileExists(path) &&
      (!ZEK::ReadTextFile(path, file) || (table = ordered::parse(file, nullptr, false)).is_discarded()))
    return false;
  if (!table.is_object() || !table.contains("table") || !table["table"].is_array()) return false;
  ordered& list = table["table"];
  const auto text = [](const ordered& entry, const char* key) {
    const auto found = entry.is_object() ? entry.find(key) : entry.end();
    return entry.is_object() && found != entry.end() && found->is_string() ? found->get<std::string>() : "";
  };
  for (const CollisionRow& row : rows) {
    bool listed = false;
    for (const ordered& entry : list) {
      const std::string a = text(entry, "first"), b = text(entry, "second");
      listed = listed || (a == row.first && b == row.second) || (a == row.second && b == row.first);
    }
    if (!listed) list.push_back(ordered{{"first", row.first}, {"second", row.second}, {"policy", row.policy}});
  }
  return ZEK::SaveJsonText(path, table.dump(4, ' ', false, ordered::error_handler_t::replace) + "\n");
}

}  // namespace Tools::Level
