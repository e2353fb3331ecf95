// Level files: the level list, loading, saving and making a level, and the
// default shader programs every loaded level relinks.
#include "Engine/Core/Diagnostics.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Window.h"
#include "Engine/Editor/EditorWindowState.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Json.h"
#include "Engine/Levels/LevelFlow.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "Platform/Files.h"

namespace ZEK {

namespace {

constexpr const char* kShaderFolder = ".\\data\\Shaders\\";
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

// Reads a file the caller may lack: false without a word when it is missing, false with
// one console line when it is there but not JSON.
bool ReadOptionalJson(const std::string& path, json& out, bool& unreadable) {
  unreadable = false;
  std::string text;
  if (!ReadTextFile(path, text)) return false;
  if (ParseJson(text, out, path)) return true;
  unreadable = true;
  return false;
}

// A level that has no resource list yet (one the editor opened before it was ever
// saved) gets what a new level gets, so the objects made in it have their images
// and the list written at exit names them.
void LoadLevelResourceList(const std::string& levelName) {
  ResourceManager* manager = ResourceManager::Get();
  if (manager->LoadLevelResources(levelName) || FileExists(ResourceManager::LevelListPath(levelName))) return;
  for (const char* path : kDefaultResources) manager->Load(path, false);
}

}  // namespace

bool IsSafeFileName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

void LoadDefaultShaders() {
  Graphics* graphics = Graphics::Get();
  ResourceManager* resources = ResourceManager::Get();
  graphics->currentVertexShader = resources->GetResource<Shader>(std::string(kShaderFolder) + "VertexTransform.vert");
  for (const char* name : kDefaultProgramNames) {
    graphics->currentFragmentShader = resources->GetResource<Shader>(std::string(kShaderFolder) + name + ".frag");
    resources->Load((std::string(kShaderFolder) + name + ".shader").c_str(), true);
  }
}

namespace Levels {

void LoadLevelList(GameEditor& editor) {
  editor.levelList.clear();
  json list;
  if (!ReadOptionalJson(GameEditor::kLevelListPath, list, editor.levelListUnreadable)) return;
  if (!list.is_object()) {
    LogLine("Level list %s is not a JSON object; it is ignored and left unchanged", GameEditor::kLevelListPath);
    editor.levelListUnreadable = true;
    return;
  }
  for (const auto& [key, value] : list.items()) editor.levelList.push_back(key);
}

void SaveLevelList(const GameEditor& editor) {
  if (editor.levelListUnreadable) {
    LogLine("Level list %s could not be read; it is left unchanged", GameEditor::kLevelListPath);
    return;
  }
  json list = json::object();
  for (const std::string& entry : editor.levelList) list[entry] = entry;
  SaveJsonFile(GameEditor::kLevelListPath, list);
}

void LoadLevel(GameEditor& editor, const std::string& path) {
  // The scene was emptied before this call: nothing the editor pointed at is left.
  editor.clipboard = editor.selection = nullptr;
  editor.pickedObjects.clear();
  ForgetWindowObjects();
  json level;
  bool unreadable = false;
  const bool read = ReadOptionalJson(path, level, unreadable);
  if (read && !level.is_object()) {
    LogLine("Level %s is not a JSON object; loading an empty level", path.c_str());
    unreadable = true;
  }
  editor.unreadableLevel = unreadable ? path : std::string();
  if (!editor.skipResourceList) {
    LoadLevelResourceList(FilePath(path.c_str()).name);
    LoadDefaultShaders();
  }
  if (read && !unreadable) Scene::Get()->FromJson(level);
  LinkLevelCameras();
  FindFirstCamera(editor);
  ViewportResizePending = RenderTargetResizePending = true;
  FindNamedCameras(editor);
}

bool SaveLevel(GameEditor& editor, const std::string& listEntry) {
  bool written = false;
  if (!editor.unreadableLevel.empty() && editor.unreadableLevel == editor.levelPath) {
    LogLine("Level %s could not be read when it was loaded; it is not overwritten", editor.levelPath.c_str());
  } else {
    written = editor.editModeFlags.WhileWritten([&] { return Scene::Get()->WriteLevelFile(editor.levelPath); });
  }
  for (const std::string& entry : editor.levelList) {
    if (entry == listEntry) {
      editor.levelPath = entry;
      break;
    }
  }
  return written;
}

bool CreateLevel(GameEditor& editor, const std::string& path) {
  std::vector<std::string>& console = editor.ui.consoleMessages;
  const std::string name = FilePath(path.c_str()).name;
  const std::string failed = "Level with name" + name + " could not be created";
  if (!IsSafeFileName(name) || path.find("..") != std::string::npos) {
    console.push_back(failed + ": the name may not be empty or hold '/', '\\' or \"..\"");
    return false;
  }
  if (FileExists(path)) {
    console.push_back(failed + ": " + path + " exists already");
    return false;
  }
  std::string text;
  json parsed;
  if (!ReadTextFile(GameEditor::kTemplatePath, text) || !ParseJson(text, parsed, GameEditor::kTemplatePath)) {
    LogLine("The level template %s is missing or not valid JSON", GameEditor::kTemplatePath);
    console.push_back(failed + ": the template " + GameEditor::kTemplatePath + " is missing or broken");
    return false;
  }
  json resources = json::object();
  editor.IBase::ToJson(resources);
  json& names = resources["LoadedNames"] = json::array();
  for (const char* resource : kDefaultResources) names.push_back(json{{"Path", resource}});
  // The list the loader will look for, whatever the level file's extension.
  const std::string listPath = ResourceManager::LevelListPath(name);
  if (!WriteFileAtomic(path, text) || !SaveJsonFile(listPath, resources)) {
    console.push_back(failed);
    return false;
  }
  console.push_back("Level with name" + name + " created");
  return true;
}

}  // namespace Levels
}  // namespace ZEK
