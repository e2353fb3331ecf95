// The level change: requested by game code, carried out at the start of the
// next play-mode update. The old level's system lists are emptied and its
// objects destroyed through their space, the new level is read, started,
// enabled, its lights moved into "Lights", and only then do its behaviours
// get their level start. Last, the heap the change freed goes back to the system.
#include "Engine/Audio/AudioManager.h"
#include "Engine/Core/Diagnostics.h"
#include "Engine/Core/GameHooks.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Window.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/ParticleSystem.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/TileMapSystem.h"
#include "Engine/Levels/LevelFlow.h"
#include "Engine/Logic/LogicSystem.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "Platform/Memory.h"

namespace ZEK::Levels {

namespace {

void TearDownSystems() {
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

void DestroyLevelObjects(GameEditor& editor) {
  // objectList may name objects deleted since it was built (game code destroys
  // objects through their spaces), so take the live tree instead.
  Scene* scene = Scene::Get();
  bool known = false;
  for (Space* space : scene->spaces) known = known || space == editor.currentSpace;
  editor.ListTree(known ? editor.currentSpace : nullptr);
  // Destroying takes each object out of the list, so walk a copy.
  const std::vector<GameObject*> doomed = editor.objectList;
  if (Space* first = scene->FirstSpace())
    for (GameObject* object : doomed) first->DestroyObject(object);
  editor.objectList.clear();
  editor.objectCount = 0;
}

// Every top-level object enabled and its lights queued, then moved into "Lights".
void EnableLevel(GameEditor& editor) {
  for (Space* space : Scene::Get()->GetSpaces()) {
    const std::vector<GameObject*> top = space->children;
    for (GameObject* object : top) {
      object->SetEnabled(true);
      object->QueueLights();
    }
  }
  MoveQueuedLights(editor);
}

void StartLoadedLevel(GameEditor& editor) {
  Scene* scene = Scene::Get();
  editor.currentSpace = scene->FirstSpace();
  editor.ListTree(editor.currentSpace);
  for (Space* space : scene->GetSpaces())
    for (GameObject* object : editor.objectList)
      if (object->space == space) space->RegisterObject(object);
  for (Space* space : scene->GetSpaces()) space->Start();
  FindFirstCamera(editor);
}

}  // namespace

void RequestLevelChange(GameEditor& editor, const std::string& path) {
  editor.changePending = true;
  editor.pendingLevelPath = path;
}

void ChangeLevel(GameEditor& editor, const std::string& path) {
  // What the old level and the loading free goes back to the system, from every thread's heap.
  const HeapReturnedWhileAlive returned;
  // The new level's pictures and sounds decode on worker threads while the old level goes.
  ResourceManager::Get()->PrepareLevelResources(FilePath(path.c_str()).name);
  TearDownSystems();
  editor.skipResourceList = false;
  editor.levelPath = path;
  DestroyLevelObjects(editor);
  LogicSystem::Get()->RemoveAll();
  Scene::Get()->Reset();
  LoadLevel(editor, path);
  StartLoadedLevel(editor);

  editor.skipResourceList = true;
  editor.playing = true;
  editor.selection = editor.clipboard = nullptr;
  editor.pickedObjects.clear();
  CollisionSystem::Get()->LoadCollisionTable(CollisionSystem::kTablePath);
  ViewportResizePending = RenderTargetResizePending = true;
  FindNamedCameras(editor);
  FollowGameCamera(editor);
  AudioManager::Get()->ResumeAll();
  EnableLevel(editor);
  LogicSystem::Get()->StartLevel();
}

void MoveQueuedLights(GameEditor& editor) {
  Scene* scene = Scene::Get();
  Space* lights = scene->FindSpace("Lights");
  Space* first = scene->FirstSpace();
  if (!lights && !editor.lightQueue.empty())
    LogLine("Level %s has lights but no space \"Lights\"; they stay where they are", editor.levelPath.c_str());
  Graphics* graphics = Graphics::Get();
  for (GameObject* object : lights ? editor.lightQueue : std::vector<GameObject*>()) {
    // Already there (queued twice, or placed in "Lights" by the file): drawn once is enough.
    if (object->parent == lights) continue;
    lights->AddChild(object);
    object->space = lights;
    lights->RegisterObject(object);
    graphics->AddRenderables(object, lights);
    if (first) {
      first->RemoveChild(object);
      if (IComp* sprite = object->FindComponent("Renderable")) graphics->RemoveRenderable(sprite, first);
    }
  }
  editor.lightQueue.clear();
}

}  // namespace ZEK::Levels
