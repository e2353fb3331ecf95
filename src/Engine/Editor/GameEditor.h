#pragma once
// GameEditor runs the levels and the in-game editor. In play mode it carries
// out requested level changes between frames, keeps the light camera on the
// game camera and pauses the game by switching named spaces (the level flow,
// src/Engine/Levels/LevelFlow.h, does the work; the members of the same names
// delegate to it); in edit mode it runs the editor's shortcuts, windows and
// camera. A static-pointer singleton (Get creates it, Destroy deletes it).
//
// It owns the game font and its own strings and arrays, none of the objects it
// points at. Pointers into the level (objectList, selection, clipboard,
// pickedObjects, the named cameras) are dropped at every level load, since the
// scene that held them is gone. Files: a level, level list or template that is
// missing or malformed gives one console line and the program goes on as for
// a missing file; a level list or level that failed to load is never
// overwritten; every file is written atomically.
#include <string>
#include <vector>

#include "Engine/Editor/ArchetypeCopies.h"
#include "Engine/Editor/EditModeFlags.h"
#include "Engine/Editor/EditorUI.h"
#include "Engine/IBase.h"
#include "Engine/Levels/LevelFlow.h"
#include "Engine/Math/Vector3.h"

namespace ZEK {

class Camera;
class GameObject;
class Space;
class TransformComp;
struct ZKGfxFont;

class GameEditor : public IBase {
 public:
  static constexpr const char* kLevelListPath = "data/Levels/Main/saved_levels.json";
  static constexpr const char* kTemplatePath = "data/Levels/DefaultLevel.json";

  static GameEditor* Get();
  static GameEditor* Peek();  // null when not created
  static void Destroy();

  GameEditor();
  ~GameEditor() override;
  GameEditor(const GameEditor&) = delete;
  GameEditor& operator=(const GameEditor&) = delete;

  void Reset();
  void Initialize();
  void Update();
  void Render();
  void Free();
  void HandleShortcuts();
  // The base name of levelPath: "data/Levels/Intro.json" gives "Intro".
  std::string GetCurrentLevelName() const;

  // Levels: delegated to the level flow (Engine/Levels/LevelFlow.h).
  void LoadLevel(const std::string& path);
  // Writes the scene to levelPath; false when nothing was written.
  bool SaveLevel(const std::string& listEntry);
  // Writes a new level from the template and its default resource list; false when
  // nothing was written. Neither loads the level nor lists it.
  bool CreateLevel(const std::string& path);
  void RequestLevelChange(const std::string& path);
  void ChangeLevel(const std::string& path);

  // Pause, delegated to the level flow. Nothing without a space "Pause".
  void SetPaused(bool pause);

  // Objects (GameEditorObjects.cpp).
  GameObject* CreateEmptyObject();
  GameObject* CreateObject();
  GameObject* CreateChildObject(GameObject* parent);
  GameObject* CreateCameraObject();
  GameObject* CreateLightObject();
  GameObject* CreateParticleObject();
  GameObject* CreateTextObject();
  void DeleteSelectedObject();
  // Takes object and its tree out of the object list and the editor's pointers and
  // off its parent; the caller destroys it.
  void RemoveFromHierarchy(GameObject* object);
  // The editor camera's point on the level plane (z 0); where new objects appear.
  Vector3 CameraPoint() const;
  // Appends a new object to the object list, registering its name in the current space if asked.
  void ListCreated(GameObject* object, bool registerName);
  void PickObject();
  void TranslateGizmo();
  void RotateGizmo();
  void ScaleGizmo();
  void RebuildObjectList();
  void AppendChildrenToObjectList(GameObject* object);
  // Appends object and its whole tree to objectList, breadth first.
  void AppendTreeToObjectList(GameObject* object);
  // Takes object and its tree out of objectList and the editor's pointers (the space's
  // destroy hook: nothing the editor lists is ever read after it left play).
  void ForgetTree(const GameObject* object);
  // Drops the editor's own pointers to object (selection, clipboard, picks) before it goes.
  void ForgetObject(const GameObject* object);

  int objectCount = 0;
  std::vector<GameObject*> objectList;
  bool paused = false;
  ZKGfxFont* font = nullptr;
  std::vector<GameObject*> lightQueue;
  int musicVolume = 50;
  int effectsVolume = 50;
  bool musicMuted = false;
  bool effectsMuted = false;
  bool allMuted = false;
  std::vector<std::string> componentNames;
  std::vector<GameObject*> pickedObjects;
  int pickedIndex = 0;
  Space* currentSpace = nullptr;
  GameObject* editorObject = nullptr;
  Camera* editorCamera = nullptr;
  TransformComp* editorTransform = nullptr;
  float zoom = 0.0f;
  Camera* firstCamera = nullptr;
  std::string levelPath = "data/Levels/Forge.json";
  bool componentSelectorOpen = false;
  bool createWindowOpen = false;
  bool allObjectsOpen = false;
  bool changePending = false;
  std::string pendingLevelPath;
  GameObject* clipboard = nullptr;
  GameObject* selection = nullptr;
  Camera* gameCamera = nullptr;
  Camera* lightCamera = nullptr;
  Camera* screenQuadCamera = nullptr;
  bool gizmos = false;
  bool skipResourceList = false;
  bool translateMode = true;
  bool scaleMode = false;
  bool rotateMode = false;
  bool pointerOverWindow = false;
  bool playing = false;
  EditorUI ui;
  // The enabled flags edit mode switched off, written back as read by every save.
  EditModeFlags editModeFlags;
  // The archetype list's copies, whose placement "Save archetype" does not write.
  ArchetypeCopies archetypeCopies;
  std::vector<std::string> levelList;

  // objectList = the tree of space, breadth first (empty for null).
  void ListTree(Space* space);

  // Kept by the level flow: the level list was there but unreadable, so it is never
  // written back; the level file at unreadableLevel was there but unreadable, so
  // SaveLevel leaves it alone.
  bool levelListUnreadable = false;
  std::string unreadableLevel;

 private:
  // Frees the game font and takes next, which text components read from then on.
  void ReplaceFont(ZKGfxFont* next);
  void UpdatePlay();
  void UpdateEdit();
  void UpdateEditorCamera();
  void Paste();
  void RenderPlay();
  void RenderEdit(int width, int height);
  void QueueEditorOutlines();
};

}  // namespace ZEK
