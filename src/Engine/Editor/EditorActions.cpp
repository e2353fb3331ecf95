// The menu bar's and the space list's actions, and the hierarchy drop.
#include "Engine/Editor/EditorActions.h"

#include <cmath>
#include <cstdio>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Audio/AudioManager.h"
#include "Engine/Core/Diagnostics.h"
#include "Engine/Core/GameHooks.h"
#include "Engine/Editor/EditorWindowState.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Editor/OpenFileDialog.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Json.h"
#include "Engine/Logic/LogicSystem.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/Files.h"
#include "Platform/MessageBox.h"

namespace ZEK {

namespace {

struct AssetFolder {
  const char* extension;
  const char* folder;
};

// Searched from the top for an equal extension, dot included. A new asset type needs a row here,
// or LoadAsset reports it as no asset type.
constexpr AssetFolder kAssetFolders[] = {
    {".png", ".\\data\\Images\\"}, {".jpg", ".\\data\\Images\\"},     {".wav", ".\\data\\Sounds\\"},
    {".mp3", ".\\data\\Sounds\\"}, {".shader", ".\\data\\Shaders\\"}, {".frag", ".\\data\\Shaders\\"},
    {".anim", ".\\data\\Spine\\"},
};

// Whether the level list file on disk names path; a missing or broken file names nothing.
bool ListFileNames(const std::string& path) {
  std::string text;
  json list;
  if (!ReadTextFile(GameEditor::kLevelListPath, text) || !ParseJson(text, list, GameEditor::kLevelListPath))
    return false;
  return FindKey(list, path) != nullptr;
}

// Looks in three places: the editor's list in memory, the list file on disk and the level file
// itself. A level missing from both lists still blocks its name if its file exists.
bool LevelExists(const GameEditor& editor, const std::string& path) {
  for (const std::string& entry : editor.levelList)
    if (entry == path) return true;
  return ListFileNames(path) || FileExists(path);
}

// Used before a level load or a change of space, so the lists can be filled again without entries
// left from before.
void ClearSystemLists() {
  PhysicsSystem::Get()->ClearBodies();
  CollisionSystem::Get()->ClearColliders();
  Graphics::Get()->ClearRenderLists();
}

bool InSpace(const GameObject* object, const Space* space) { return object && object->space == space; }

}  // namespace

// Drops the chosen folder and keeps name and extension: a Bat.png picked anywhere becomes
// ".\data\Images\Bat.png". An unlisted extension gives an empty string, which LoadAsset tests for.
std::string AssetResourcePath(const std::string& chosenPath) {
  const FilePath chosen(chosenPath.c_str());
  for (const AssetFolder& entry : kAssetFolders)
    if (chosen.extension == entry.extension) return entry.folder + chosen.name + chosen.extension;
  return {};
}

// A cancelled dialog returns false silently; the other outcomes each add one console line. The
// chosen file is not copied here: the path loaded is the one in the data folder, so the file has
// to be there already.
bool LoadAsset(GameEditor& editor) {
  FileDialogResult result;
  if (!OpenFileDialog(result, "Select New Asset", nullptr) || !result.HasPath()) return false;
  const std::string chosen = result.Take();
  const std::string resource = AssetResourcePath(chosen);
  std::vector<std::string>& console = editor.ui.consoleMessages;
  if (resource.empty()) {
    console.push_back("Resource " + chosen + " was not loaded: its file type is not an asset type");
    return false;
  }
  if (!ResourceManager::Get()->Load(resource.c_str(), true)) {
    console.push_back("Resource with name: " + resource + " could not be loaded");
    return false;
  }
  console.push_back("Resource with name: " + resource + " was loaded succesfully");
  return true;
}

// The name "Cave" becomes "data/Levels/Cave.json". The name is checked before it goes into a path,
// and the list and the name field change only after CreateLevel succeeds, so a failed attempt
// leaves the typed name for another try.
bool CreateNewLevel(GameEditor& editor) {
  const std::string name = editor.ui.newLevelName;
  if (!IsSafeFileName(name)) {
    editor.ui.consoleMessages.push_back("Level Error: a level name may not be empty or hold '/', '\\' or \"..\"");
    return false;
  }
  const std::string path = "data/Levels/" + name + ".json";
  if (LevelExists(editor, path)) {
    editor.ui.consoleMessages.push_back("Level Error: A level with that name already exists");
    ShowMessageBox("Level Error", "A level with that name already exists!", MessageBoxButtons::Ok);
    return false;
  }
  if (!editor.CreateLevel(path)) return false;
  editor.levelList.push_back(path);
  editor.ui.newLevelName = "New Level";
  return true;
}

// Tears the old level down, loads the new one, then rebuilds the editor's view of it. Pointers to
// old objects are dropped along the way, since those objects are destroyed here.
void LoadLevelForEditing(GameEditor& editor, const std::string& entry) {
  editor.skipResourceList = false;
  editor.levelPath = entry;
  ClearSystemLists();
  CallHook(GetGameHooks().clearButtons);
  for (Space* space : Scene::Get()->GetSpaces()) {
    // Loops over a copy of the child list, so a destroy that changes the space's own list cannot
    // upset the iteration.
    const std::vector<GameObject*> top = space->children;
    for (GameObject* object : top) space->DestroyObject(object);
  }
  editor.objectList.clear();
  editor.objectCount = 0;
  ForgetWindowObjects();
  LogicSystem::Get()->RemoveAll();
  Scene::Get()->Reset();
  editor.LoadLevel(entry);
  // Taken after the load, when the scene holds the new level's spaces, and before
  // RebuildObjectList, which works on the edited space.
  editor.currentSpace = Scene::Get()->FirstSpace();
  editor.selection = editor.clipboard = nullptr;
  editor.pickedObjects.clear();
  editor.RebuildObjectList();
}

// Switches from editing to playing in the loaded scene, without reading the level again.
void StartPlay(GameEditor& editor) {
  editor.skipResourceList = true;
  editor.playing = true;
  editor.selection = nullptr;
  editor.pickedObjects.clear();
  CollisionSystem::Get()->LoadCollisionTable(CollisionSystem::kTablePath);
  // Saved before the spaces are switched on and the behaviours started, so the file gets the level
  // as edited. A failed save is reported but does not stop play.
  if (!editor.SaveLevel(editor.levelPath))
    editor.ui.consoleMessages.push_back("Level " + editor.levelPath + " could not be saved");
  for (Space* space : Scene::Get()->GetSpaces()) {
    space->SetEnabled(true);
    space->SetVisible(true);
    space->QueueLights();
  }
  // The loop above has to finish first, as it queues the lights of each space that are moved here.
  Levels::MoveQueuedLights(editor);
  Levels::LinkLevelCameras();
  AudioManager::Get()->ResumeAll();
  // Comes last, so the behaviours start with spaces enabled, lights moved and cameras linked.
  LogicSystem::Get()->StartLevel();
}

// Makes another space of the loaded scene the edited one. A bad index returns before anything is
// cleared, so the current space stays usable.
bool LoadSpace(GameEditor& editor, int index) {
  const std::vector<Space*> spaces = Scene::Get()->GetSpaces();
  if (index < 0 || static_cast<std::size_t>(index) >= spaces.size()) return false;
  editor.zoom = 0.0f;
  ClearSystemLists();
  // The spaces start again below and their buttons join the list afresh.
  CallHook(GetGameHooks().clearButtons);
  ForgetWindowObjects();
  editor.currentSpace = spaces[static_cast<std::size_t>(index)];
  editor.RebuildObjectList();
  return true;
}

// Takes a space out of the scene and out of the lists that refer to it, then deletes it. The order
// matters: InSpace reads each object's space pointer, so the lists are filtered while those
// objects still exist.
bool DeleteSpace(GameEditor& editor, int index) {
  Scene* scene = Scene::Get();
  if (index < 0 || static_cast<std::size_t>(index) >= scene->spaces.size()) return false;
  // A copy, because the console line at the end needs the name after the space is deleted.
  const std::string name = scene->spaces[static_cast<std::size_t>(index)]->name;
  Space* space = scene->FindSpace(name.c_str());
  // The lookup goes by name, so with two spaces of one name it may return a different one than the
  // index meant. The last test therefore also refuses a space that merely shares the current
  // space's name.
  if (name == "Main" || !space || space == editor.currentSpace || space == Scene::Get()->FirstSpace() ||
      (editor.currentSpace && editor.currentSpace->name == name))
    return false;
  std::erase(scene->spaces, space);
  Graphics* graphics = Graphics::Get();
  graphics->renderLists.erase(space);
  graphics->cameraLists.erase(space);
  if (InSpace(editor.selection, space)) editor.selection = nullptr;
  if (InSpace(editor.clipboard, space)) editor.clipboard = nullptr;
  std::erase_if(editor.pickedObjects, [space](GameObject* o) { return InSpace(o, space); });
  std::erase_if(editor.objectList, [space](GameObject* o) { return InSpace(o, space); });
  std::erase_if(editor.lightQueue, [space](GameObject* o) { return InSpace(o, space); });
  // The count is stored apart from the list, so it has to be set again after the filtering.
  editor.objectCount = static_cast<int>(editor.objectList.size());
  ForgetWindowObjects();
  delete space;
  editor.ui.consoleMessages.push_back("Space " + name + " deleted");
  return true;
}

namespace {

// Descendants need the pointer as well: DeleteSpace finds the objects to forget by it, not by
// their place in the tree.
void SetSpaceOfTree(GameObject* object, Space* space) {
  object->space = space;
  for (GameObject* child : object->children) SetSpaceOfTree(child, space);
}

}  // namespace

// Returns null with the archetype list still open when nothing could be made; on success the list
// closes.
GameObject* InstantiateArchetype(GameEditor& editor, const std::string& name) {
  GameObject* object = ArchetypeManager::Get()->Instantiate(editor.currentSpace, name);
  if (!object) return nullptr;
  SetSpaceOfTree(object, editor.currentSpace);
  TransformComp* transform = object->GetComponent<TransformComp>();
  Vector2 placedAt{std::nanf(""), std::nanf("")};  // a copy that was not moved matches no place
  if (transform && editor.editorTransform) {
    const Vector3& at = editor.editorTransform->local.translation;
    // The local place is held twice, in position and in translation, and both get the same point
    // so that they agree.
    transform->local.position = {at.x, at.y};
    transform->local.translation.x = at.x;
    transform->local.translation.y = at.y;
    placedAt = {at.x, at.y};
  }
  // Noted with the same floats that were just written to the transform, which lets a later save
  // recognise an unmoved copy by exact comparison.
  editor.archetypeCopies.Made(object, name, editor.currentSpace ? editor.currentSpace->name : "", placedAt);
  editor.AppendTreeToObjectList(object);
  object->Start();
  editor.ui.archetypeListOpen = false;
  return object;
}

bool SaveSelectionAsArchetype(GameEditor& editor) {
  GameObject* selection = editor.selection;
  if (!selection) return false;
  const std::string name = selection->name;
  // Two corrections work together: WhileWritten turns live flags back on during the write, and the
  // callback then corrects the JSON of a placed copy. The second does nothing for an object that
  // was not placed from this archetype.
  const bool saved = editor.editModeFlags.WhileWritten([&] {
    return ArchetypeManager::Get()->SaveArchetype(
        name, selection, [&](json& out) { editor.archetypeCopies.RestoreFile(selection, name, out); });
  });
  editor.ui.consoleMessages.push_back(
      saved ? "Archetype " + name + " saved"
            : "Archetype Error: " + name + " was not saved (names may not be empty or hold '/', '\\' or \"..\")");
  return saved;
}

bool ReparentObject(GameObject* dragged, GameObject* target) {
  if (!dragged || !target) return false;
  // Walks from target up to the root. With A over B over C, dropping A on C visits C, B and A and
  // is refused, since it would make A its own ancestor. Dropping an object on itself is refused at
  // the first step.
  for (const GameObject* up = target; up; up = up->parent)
    if (up == dragged) return false;
  target->AddChild(dragged);
  // Started again now that the parent has changed.
  if (TransformComp* transform = dragged->GetComponent<TransformComp>()) transform->Start();
  return true;
}

// Fills why on refusal and leaves it untouched on success.
bool ValidTileMapSize(int width, int height, int rows, int columns, std::string& why) {
  if (rows < 1 || columns < 1) {
    why = "rows and columns must be 1 or more";
    return false;
  }
  // A width of 5 with 10 columns would leave half a unit per cell, so it is refused; 10 with 10
  // just passes.
  if (width < columns || height < rows) {
    why = "the scale must give every cell at least one unit";
    return false;
  }
  // Multiplied as long long, because 50000 by 50000 is 2500000000, more than a 32-bit int can
  // hold.
  if (static_cast<long long>(rows) * columns > kMaxTileMapCells) {
    why = "at most " + std::to_string(kMaxTileMapCells) + " cells";
    return false;
  }
  return true;
}

namespace {

// A map whose grid is refused has no owner yet, so it is deleted here and the caller gets null.
TileMap* MakeTileMap(const EditorUI& ui) {
  TileMap* map = Factory::Get()->Create<TileMap>();
  if (!map->SetGrid(ui.tileMapRows, ui.tileMapColumns, ui.tileMapScale[0], ui.tileMapScale[1])) {
    delete map;
    return nullptr;
  }
  return map;
}

// A child map starts at its parent's world position, other maps at the editor camera's point.
// Without a transform to read, the result is a default Vector3.
Vector3 MapPosition(const GameEditor& editor, GameObject* parent) {
  const TransformComp* at = parent ? parent->GetComponent<TransformComp>() : editor.editorTransform;
  if (!at) return {};
  return parent ? Vector3{at->world.position.x, at->world.position.y, 0.0f}
                : Vector3{at->local.translation.x, at->local.translation.y, 0.0f};
}

}  // namespace

// Sizes are checked and the map is made before the object that will hold it, so the early returns
// leave no half-built object in the scene.
bool CreateTileMapObject(GameEditor& editor) {
  EditorUI& ui = editor.ui;
  std::string why;
  if (!ValidTileMapSize(ui.tileMapScale[0], ui.tileMapScale[1], ui.tileMapRows, ui.tileMapColumns, why)) {
    ui.consoleMessages.push_back("TileMap Error: " + why);
    return false;
  }
  if (!editor.currentSpace) return false;
  TileMap* map = MakeTileMap(ui);
  if (!map) {
    ui.consoleMessages.push_back("TileMap Error: the grid was refused");
    return false;
  }
  GameObject* object = Factory::Get()->Create<GameObject>();
  TransformComp* transform = object->AddComponent<TransformComp>();
  // Attached by hand because the map already exists, whereas AddComponent makes the transform
  // itself.
  map->owner = object;
  object->components.push_back(map);
  object->SetName("TileMap");
  map->SetName("TileMap");
  EditorWindowState& state = WindowState();
  // A pending child map whose selection is gone goes into the current space.
  GameObject* parent = state.childTileMapPending ? editor.selection : nullptr;
  // Cleared once used, so the next map is an ordinary one again. The failures above return earlier
  // and leave the request pending.
  state.childTileMapPending = false;
  GameObject* holder = parent ? parent : editor.currentSpace;
  holder->AddChild(object);
  // A parent without a space of its own falls back to the current one, so the object's space is
  // set either way.
  object->space = parent && parent->space ? parent->space : editor.currentSpace;
  object->Start();
  transform->SetName("Transform");
  transform->SetPosition(MapPosition(editor, parent));
  transform->SetScale({static_cast<float>(ui.tileMapScale[0]), static_cast<float>(ui.tileMapScale[1])});
  transform->SetRotation(0.0f);
  editor.objectList.push_back(object);
  editor.currentSpace->RegisterObject(object);
  // Puts the form back to 1000 by 1000 units with 10 rows and 10 columns, which is 100 units per
  // cell.
  ui.tileMapScale[0] = ui.tileMapScale[1] = 1000;
  ui.tileMapRows = ui.tileMapColumns = 10;
  return true;
}

}  // namespace ZEK
