// Level loading, saving, creation, the level list and the level change.

#include "Engine/Audio/AudioManager.h"
#include "Engine/Core/Diagnostics.h"
#include "Engine/Core/GameHooks.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Window.h"
#include "Engine/Editor/EditorWindowState.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/ParticleSystem.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/TileMapSystem.h"
#include "Engine/Json.h"
#include "Engine/Logic/LogicSystem.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/Files.h"

namespace ZEK {

namespace {

// Carries a level from file to running scene and back, and keeps the list of level names. A level
// change clears the engine systems, destroys the old objects, resets the scene, reads the new
// file, then rebuilds the object list before objects are registered, started and enabled. The
// steps share objectList, currentSpace and the camera pointers, so their order matters: the first
// camera is searched for in objectList, and lights move to their own space after the walk that
// queues them. Files that could not be parsed are remembered, so that saving leaves them alone.
constexpr const char* kShaderFolder = ".\\data\\Shaders\\";
// Each name stands for two files in the shader folder, a fragment shader and a program: "Line"
// gives Line.frag and Line.shader.
constexpr const char* kDefaultProgramNames[] = {"Line", "TextureMap", "VertexColor", "Color", "Font"};

// What a new level loads: the built-in shaders, the quad and the two default images.
constexpr const char* kDefaultResources[] = {
    ".\\data\\Models\\Quad.model",         ".\\data\\Shaders\\VertexTransform.vert",
    ".\\data\\Shaders\\Line.frag",         ".\\data\\Shaders\\TextureMap.frag",
    ".\\data\\Shaders\\VertexColor.frag",  ".\\data\\Shaders\\Color.frag",
    ".\\data\\Images\\Default.png",        ".\\data\\Shaders\\VertexColor.shader",
    ".\\data\\Models\\Quad.model",         ".\\data\\Shaders\\Line.shader",
    ".\\data\\Shaders\\TextureMap.shader", ".\\data\\Shaders\\Color.shader",
    ".\\data\\Shaders\\Font.shader",       ".\\data\\Shaders\\Font.frag",
    ".\\data\\Images\\PointLight.png",
};

// Null when the scene has no spaces, so callers have to test the result.
Space* FirstSpace() {
  Scene* scene = Scene::Get();
  return scene->spaces.empty() ? nullptr : scene->spaces.front();
}

Camera* CameraOf(GameObject* object) { return object ? object->GetComponent<Camera>() : nullptr; }

// A null spaceName means the scene's first space. A missing space, a missing object and an object
// without a Camera all end in null.
Camera* NamedCamera(const char* spaceName, const char* objectName) {
  Space* space = spaceName ? Scene::Get()->FindSpace(spaceName) : FirstSpace();
  return space ? CameraOf(space->FindObject(objectName)) : nullptr;
}

// Reads a file the caller may lack: false without a word when it is missing, false with
// one console line when it is there but not JSON.
bool ReadOptionalJson(const std::string& path, json& out, bool& unreadable) {
  // Reset first because the caller may pass a lasting flag such as levelListUnreadable: a file
  // that is now missing must not keep the mark of an earlier bad read.
  unreadable = false;
  std::string text;
  if (!ReadTextFile(path, text)) return false;
  if (ParseJson(text, out, path)) return true;
  unreadable = true;
  return false;
}

}  // namespace

// Refuses an empty name, both kinds of slash and two dots in a row, even inside a name: "a..b"
// fails while "a.b" passes.
bool IsSafeFileName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

void LoadDefaultShaders() {
  Graphics* graphics = Graphics::Get();
  ResourceManager* resources = ResourceManager::Get();
  // The vertex shader is set once and shared by the programs loaded below.
  graphics->currentVertexShader = resources->GetResource<Shader>(std::string(kShaderFolder) + "VertexTransform.vert");
  for (const char* name : kDefaultProgramNames) {
    // The fragment shader is made current before the program of the same name is loaded, so
    // Line.shader loads while Line.frag is current. After the loop the one for "Font" stays
    // current.
    graphics->currentFragmentShader = resources->GetResource<Shader>(std::string(kShaderFolder) + name + ".frag");
    resources->Load((std::string(kShaderFolder) + name + ".shader").c_str(), true);
  }
}

// ---------------------------------------------------------------------------
// The level list
// ---------------------------------------------------------------------------

void GameEditor::LoadLevelList() {
  levelList.clear();
  json list;
  if (!ReadOptionalJson(kLevelListPath, list, levelListUnreadable)) return;
  // Valid JSON of another kind, such as an array, has no level names as keys. It is marked
  // unreadable like a broken file, which keeps SaveLevelList from replacing it.
  if (!list.is_object()) {
    LogLine("Level list %s is not a JSON object; it is ignored and left unchanged", kLevelListPath);
    levelListUnreadable = true;
    return;
  }
  // Only the keys count; the values are ignored.
  for (const auto& [key, value] : list.items()) levelList.push_back(key);
}

void GameEditor::SaveLevelList() const {
  if (levelListUnreadable) {
    LogLine("Level list %s could not be read; it is left unchanged", kLevelListPath);
    return;
  }
  json list = json::object();
  // Each entry is written as both key and value, so a name listed twice ends up in the file once.
  for (const std::string& entry : levelList) list[entry] = entry;
  SaveJsonFile(kLevelListPath, list);
}

// ---------------------------------------------------------------------------
// Load, save, create
// ---------------------------------------------------------------------------

// A level that has no resource list yet (one the editor opened before it was ever
// saved) gets what a new level gets, so the objects made in it have their images
// and the list written at exit names them.
namespace {
void LoadLevelResourceList(const std::string& levelName) {
  ResourceManager* manager = ResourceManager::Get();
  // The defaults are for a level with no list file. A list that exists but failed to load also
  // returns here, without defaults being mixed in.
  if (manager->LoadLevelResources(levelName) || FileExists(ResourceManager::LevelListPath(levelName))) return;
  for (const char* path : kDefaultResources) manager->Load(path, false);
}
}  // namespace

void GameEditor::LoadLevel(const std::string& path) {
  // The scene was emptied before this call: nothing the editor pointed at is left.
  clipboard = selection = nullptr;
  pickedObjects.clear();
  ForgetWindowObjects();
  json level;
  bool unreadable = false;
  const bool read = ReadOptionalJson(path, level, unreadable);
  // A file that parsed but holds, say, an array is treated like one that did not parse: nothing
  // reaches the scene, and the path is remembered below.
  if (read && !level.is_object()) {
    LogLine("Level %s is not a JSON object; loading an empty level", path.c_str());
    unreadable = true;
  }
  // Cleared for a good or a missing file, so SaveLevel may write a level that does not exist yet,
  // while a damaged one is kept.
  unreadableLevel = unreadable ? path : std::string();
  if (!skipResourceList) {
    LoadLevelResourceList(FilePath(path.c_str()).name);
    LoadDefaultShaders();
  }
  if (read && !unreadable) Scene::Get()->FromJson(level);
  LinkLevelCameras();
  // This searches objectList, which is not rebuilt here. During ChangeLevel the list is still
  // empty, so firstCamera becomes null and is found by the second call there.
  FindFirstCamera();
  ViewportResizePending = RenderTargetResizePending = true;
  FindNamedCameras();
}

void GameEditor::LinkLevelCameras() {
  Graphics* graphics = Graphics::Get();
  for (Space* space : Scene::Get()->GetSpaces()) {
    // Only direct children of a space are looked at; a camera deeper in the tree is not added to
    // the graphics here.
    for (GameObject* object : space->children) {
      Camera* camera = CameraOf(object);
      if (!camera) continue;
      // The transform is attached before the matrices are computed, since the camera's placement
      // comes from it.
      camera->SetTransform(object->GetComponent<TransformComp>());
      camera->UpdateMatrices();
      graphics->AddCamera(camera, space);
    }
  }
}

// Takes the first camera in objectList order. The list is breadth first, so a camera near the root
// wins over a nested one. With no camera in the list the pointer stays null.
void GameEditor::FindFirstCamera() {
  firstCamera = nullptr;
  for (GameObject* object : objectList) {
    Camera* camera = CameraOf(object);
    if (!camera) continue;
    firstCamera = camera;
    if (TransformComp* transform = object->GetComponent<TransformComp>()) {
      camera->SetTransform(transform);
      camera->UpdateMatrices();
    }
    return;
  }
}

void GameEditor::FindNamedCameras() {
  lightCamera = NamedCamera("Lights", "LightCam");
  gameCamera = NamedCamera(nullptr, "camera1");
  screenQuadCamera = NamedCamera("ScreenQuad", "ScreenQuad Camera");
}

bool GameEditor::SaveLevel(const std::string& listEntry) {
  bool written = false;
  // The refusal holds only while levelPath is the file that failed to load; saving under another
  // path is allowed.
  if (!unreadableLevel.empty() && unreadableLevel == levelPath) {
    LogLine("Level %s could not be read when it was loaded; it is not overwritten", levelPath.c_str());
  } else {
    written = Scene::Get()->WriteLevelFile(levelPath);
  }
  // listEntry plays no part in the write above. It becomes levelPath afterwards if it is in the
  // level list.
  for (const std::string& entry : levelList) {
    if (entry == listEntry) {
      levelPath = entry;
      break;
    }
  }
  return written;
}

bool GameEditor::CreateLevel(const std::string& path) {
  const std::string name = FilePath(path.c_str()).name;
  const std::string failed = "Level with name" + name + " could not be created";
  // The path is tested as well as the name, because ".." may sit in a folder part that the name
  // does not contain.
  if (!IsSafeFileName(name) || path.find("..") != std::string::npos) {
    ui.consoleMessages.push_back(failed + ": the name may not be empty or hold '/', '\\' or \"..\"");
    return false;
  }
  if (FileExists(path)) {
    ui.consoleMessages.push_back(failed + ": " + path + " exists already");
    return false;
  }
  std::string text;
  json parsed;
  // The parsed value is not used further: parsing only proves the template valid, and its text is
  // copied unchanged. Nothing has been written up to here, so a failed check leaves no files
  // behind.
  if (!ReadTextFile(kTemplatePath, text) || !ParseJson(text, parsed, kTemplatePath)) {
    LogLine("The level template %s is missing or not valid JSON", kTemplatePath);
    ui.consoleMessages.push_back(failed + ": the template " + kTemplatePath + " is missing or broken");
    return false;
  }
  json resources = json::object();
  // The qualified call runs the base class version, not an override.
  IBase::ToJson(resources);
  json& names = resources["LoadedNames"] = json::array();
  for (const char* resource : kDefaultResources) names.push_back(json{{"Path", resource}});
  // The list the loader will look for, whatever the level file's extension.
  const std::string listPath = ResourceManager::LevelListPath(name);
  // The level is written first; if that fails, the resource list is not attempted.
  if (!WriteFileAtomic(path, text) || !SaveJsonFile(listPath, resources)) {
    ui.consoleMessages.push_back(failed);
    return false;
  }
  ui.consoleMessages.push_back("Level with name" + name + " created");
  return true;
}

// ---------------------------------------------------------------------------
// The level change
// ---------------------------------------------------------------------------

void GameEditor::RequestLevelChange(const std::string& path) {
  // Only notes the wish, so the objects of the running level stay valid for the caller. A second
  // request before the change is carried out replaces the first path.
  changePending = true;
  pendingLevelPath = path;
}

// Runs before the level's objects are destroyed, so the systems let go of their entries while the
// objects still exist.
void GameEditor::TearDownSystems() {
  PhysicsSystem::Get()->ClearBodies();
  CollisionSystem::Get()->ClearColliders();
  AudioManager::Get()->StopAll();
  LogicSystem::Get()->RemoveAll();
  TileMapSystem::Get()->Clear();
  ParticleList().clear();
  Graphics::Get()->ClearRenderLists();
  const GameHooks& hooks = GetGameHooks();
  CallHook(hooks.clearButtons);
  CallHook(hooks.clearGeneratedRooms);
}

void GameEditor::ListTree(Space* space) {
  objectList.clear();
  if (space) objectList = space->children;
  objectCount = static_cast<int>(objectList.size());
  // The size is read again on each turn because the list grows during the loop. With roots A and
  // B, where A has child C and C has child D, the list goes A B, then A B C, then A B C D.
  for (std::size_t i = 0; i < objectList.size(); ++i) AppendChildrenToObjectList(objectList[i]);
}

void GameEditor::DestroyLevelObjects() {
  // objectList may name objects deleted since it was built (game code destroys
  // objects through their spaces), so take the live tree instead.
  const std::vector<Space*> spaces = Scene::Get()->GetSpaces();
  bool known = false;
  // currentSpace may no longer exist, so its address is compared with the live spaces before
  // ListTree reads through it.
  for (Space* space : spaces) known = known || space == currentSpace;
  ListTree(known ? currentSpace : nullptr);
  Space* first = spaces.empty() ? nullptr : spaces.front();
  for (GameObject* object : objectList)
    if (first) first->DestroyObject(object);
  objectList.clear();
  objectCount = 0;
}

void GameEditor::EnableLevel() {
  for (Space* space : Scene::Get()->GetSpaces()) {
    // A copy, so the walk stays valid if a call below changes the space's children.
    const std::vector<GameObject*> top = space->children;
    for (GameObject* object : top) {
      object->SetEnabled(true);
      object->QueueLights();
    }
  }
  // Waits until the walk is over, because moving a light takes it out of the first space's
  // children.
  MoveQueuedLights();
}

void GameEditor::ChangeLevel(const std::string& path) {
  TearDownSystems();
  // Lets LoadLevel load the resource list and default shaders for this level. It is set again
  // further down, so a LoadLevel call outside a level change skips them.
  skipResourceList = false;
  levelPath = path;
  DestroyLevelObjects();
  LogicSystem::Get()->RemoveAll();
  Scene::Get()->Reset();
  LoadLevel(path);

  Scene* scene = Scene::Get();
  // The old pointer belonged to the scene just reset, so it is replaced before the list is built
  // from it.
  currentSpace = FirstSpace();
  ListTree(currentSpace);
  for (Space* space : scene->GetSpaces())
    for (GameObject* object : objectList)
      if (object->space == space) space->RegisterObject(object);
  // Starts after the whole list is registered, so a starting object can look up others by name.
  for (Space* space : scene->GetSpaces()) space->Start();
  FindFirstCamera();
  skipResourceList = true;
  playing = true;
  selection = clipboard = nullptr;
  pickedObjects.clear();
  CollisionSystem::Get()->LoadCollisionTable(CollisionSystem::kTablePath);
  ViewportResizePending = RenderTargetResizePending = true;
  FindNamedCameras();
  FollowGameCamera();
  AudioManager::Get()->ResumeAll();
  EnableLevel();
  LogicSystem::Get()->StartLevel();
}

void GameEditor::MoveQueuedLights() {
  Space* lights = Scene::Get()->FindSpace("Lights");
  Space* first = FirstSpace();
  if (!lights && !lightQueue.empty())
    LogLine("Level %s has lights but no space \"Lights\"; they stay where they are", levelPath.c_str());
  Graphics* graphics = Graphics::Get();
  // The loop runs over a copy of the queue, or over nothing when there is no "Lights" space. The
  // queue is emptied below in both cases.
  for (GameObject* object : lights ? lightQueue : std::vector<GameObject*>()) {
    // Already there (queued twice, or placed in "Lights" by the file): drawn once is enough.
    if (object->parent == lights) continue;
    lights->AddChild(object);
    object->space = lights;
    lights->RegisterObject(object);
    graphics->AddRenderables(object, lights);
    if (first) {
      first->RemoveChild(object);
      // The sprite now belongs to the "Lights" space; left in the first space's render list too,
      // it would be drawn twice.
      if (IComp* sprite = object->FindComponent("Renderable")) graphics->RemoveRenderable(sprite, first);
    }
  }
  lightQueue.clear();
}

}  // namespace ZEK
