// GameEditor's core: construction, start-up, the per-frame update, the frame
// drawing and shutdown. Levels, pause and object commands live beside it.
#include "Engine/Editor/GameEditor.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <ctime>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Core/Diagnostics.h"
#include "Engine/Core/FRC.h"
#include "Engine/Core/GameHooks.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Window.h"
#include "Engine/Editor/ComponentSelector.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Light.h"
#include "Engine/Graphics/Components/ParticleSystem.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/Graphics/DebugLines.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/GraphicsOps.h"
#include "Engine/Json.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/Files.h"
#include "Platform/GLWindow.h"
#include "Platform/KeyTable.h"
#include "Platform/Random.h"

namespace ZEK {

namespace {

// Runs the editor's life from start-up to shutdown and its per-frame work. Initialize resets the
// state, builds the editor's own camera object and loads the level; after that Update advances
// either the game or the editing tools, and Render draws the matching view. One shared instance
// backs the hooks that the constructor gives to the scene, archetype and graphics code, and the
// destructor takes them back. In edit mode the windows run before picking and the handles, because
// they report whether the pointer is theirs.
GameEditor* instance = nullptr;

constexpr float kBackground[4] = {0.13f, 0.13f, 0.13f, 1.0f};
constexpr const char* kFontTexture = ".\\data\\Fonts\\OpenSans-Regular.png";
constexpr const char* kQuadModel = ".\\data\\Models\\Quad.model";
constexpr int kVkDelete = 46;

// Exact, case-sensitive comparison with the result of GetCurrentLevelName.
bool IsMenuLevel(const std::string& level) { return level == "MainMenu" || level == "DeathMenu" || level == "WinMenu"; }

// True while a widget is held or a text field is being edited, when mouse and keys belong to
// ImGui. The context is tested first because IsAnyItemActive reads it.
bool ImGuiWidgetActive() { return ImGui::GetCurrentContext() && ImGui::IsAnyItemActive(); }

// The windows need an open ImGui frame; without a GUI (tests, a failed start) edit mode runs without them.
bool ImGuiFrameOpen() {
  const ImGuiContext* context = ImGui::GetCurrentContext();
  return context && context->WithinFrameScope;
}

}  // namespace

GameEditor* GameEditor::Get() {
  // instance stays null until the constructor returns, which is why the hooks installed there test
  // it on each call.
  if (!instance) instance = new GameEditor();
  return instance;
}

// For callers that must not bring an editor into being; null when there is none.
GameEditor* GameEditor::Peek() { return instance; }

void GameEditor::Destroy() {
  // The pointer is cleared after the delete, not before: the destructor compares it with this and
  // would otherwise leave the hooks installed.
  delete instance;
  instance = nullptr;
}

GameEditor::GameEditor() {
  // The hooks capture nothing and look instance up when called, so they hold no pointer to this
  // object.
  SetLightQueueHook([](GameObject* object) {
    if (instance && object) instance->lightQueue.push_back(object);
  });
  Space::SetDestroyHook([](GameObject* object) {
    if (instance) instance->ForgetTree(object);
  });
  // "Save archetype" reads the instances of the edited space again; their new children are listed.
  ArchetypeManager* archetypes = ArchetypeManager::Get();
  archetypes->currentSpace = [] { return instance ? instance->currentSpace : nullptr; };
  archetypes->onChildAttached = [](GameObject* child) {
    if (instance) instance->AppendTreeToObjectList(child);
  };
  Graphics* graphics = Graphics::Get();
  graphics->isPlaying = [] { return instance && instance->playing; };
  graphics->isMapExpanded = [] { return CallHook(GetGameHooks().mapExpanded); };
}

GameEditor::~GameEditor() {
  // Also takes the font out of TextRenderable if it is registered there, so no text is left with a
  // freed font.
  ReplaceFont(nullptr);
  delete editorObject;
  // Only the shared instance may remove the hooks; another editor's end must leave them in place.
  if (instance != this) return;
  instance = nullptr;
  SetLightQueueHook(nullptr);
  Space::SetDestroyHook(nullptr);
  ArchetypeManager::Get()->currentSpace = nullptr;
  ArchetypeManager::Get()->onChildAttached = nullptr;
  // Peek can return null, so the callbacks are cleared only if there is still a Graphics.
  if (Graphics* graphics = Graphics::Peek()) {
    graphics->isPlaying = nullptr;
    graphics->isMapExpanded = nullptr;
  }
}

std::string GameEditor::GetCurrentLevelName() const { return FilePath(levelPath.c_str()).name; }

// The level flow does the work (Engine/Levels/LevelFlow.h).
void GameEditor::LoadLevel(const std::string& path) { Levels::LoadLevel(*this, path); }
bool GameEditor::SaveLevel(const std::string& listEntry) { return Levels::SaveLevel(*this, listEntry); }
bool GameEditor::CreateLevel(const std::string& path) { return Levels::CreateLevel(*this, path); }
void GameEditor::RequestLevelChange(const std::string& path) { Levels::RequestLevelChange(*this, path); }
void GameEditor::ChangeLevel(const std::string& path) { Levels::ChangeLevel(*this, path); }
void GameEditor::SetPaused(bool pause) { Levels::SetPaused(*this, pause); }

// ---------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------

void GameEditor::Reset() {
  currentSpace = nullptr;
  // The editor object belongs to no space, so nothing else would ever delete it.
  if (editorObject) {
    // Taken out of the list before the delete, so that objectList keeps no pointer to freed
    // memory.
    std::erase(objectList, editorObject);
    delete editorObject;
  }
  editorObject = nullptr;
  editorCamera = nullptr;
  editorTransform = nullptr;
  firstCamera = nullptr;
  clipboard = nullptr;
  selection = nullptr;
  componentSelectorOpen = createWindowOpen = allObjectsOpen = false;
  gizmos = scaleMode = rotateMode = pointerOverWindow = false;
  // Moving is the mode at the start; the other two were switched off just above.
  translateMode = true;
  // Zoom is subtracted from the viewport's width, so zero shows one world unit per viewport unit.
  zoom = 0.0f;
  // A fresh value drops the console lines, closes the windows on request and restores the button
  // colours.
  ui = EditorUI();
  Levels::LoadLevelList(*this);

  // If no font is set or registered yet, both pointers are null and compare equal, so the first
  // font is registered too.
  ReplaceFont(new ZKGfxFont());
  BakeGameFont(font);  // a missing font file leaves it empty and the atlas file alone
  ResourceManager* resources = ResourceManager::Get();
  resources->Load(kFontTexture, true);
  resources->Load(kQuadModel, true);
}

void GameEditor::ReplaceFont(ZKGfxFont* next) {
  // Texts loaded from levels take the registered font; a freed one is never left registered.
  if (TextRenderable::GetGameFont() == font) TextRenderable::SetGameFont(next);
  // The registration above must be moved before this, since it compares against the old pointer.
  // Deleting null is harmless, so repeated calls with null are fine.
  delete font;
  font = next;
}

void GameEditor::Initialize() {
  Reset();
  Window* window = Window::Get();
  window->SetClientSize(1920, 1080);
  window->SetFullscreen(true);
  // Comes before LoadLevel, so the creators are registered by the time a level's objects are read.
  RegisterCreators();
  FillComponentNames(*this);
  ApplyEditorTheme();

  editorObject = CreateEmptyObject();
  editorTransform = editorObject->GetComponent<TransformComp>();
  // The same height that a double-click in the hierarchy gives the camera.
  editorTransform->SetPosition({0.0f, 0.0f, 20.0f});
  editorTransform->SetScale({1.0f, 1.0f});
  editorTransform->SetRotation(0.0f);
  editorCamera = editorObject->AddComponent<Camera>();
  // The camera gets its transform before UpdateMatrices, which then has a position to work from.
  editorCamera->SetTransform(editorTransform);
  editorCamera->UpdateMatrices();
  for (int i = 0; i < 4; ++i) editorCamera->ClearColor[i] = kBackground[i];

  LoadLevel(levelPath);
  // Read after LoadLevel, which may leave the scene without any space; the editor then has no
  // current one.
  currentSpace = Scene::Get()->spaces.empty() ? nullptr : Scene::Get()->spaces.front();
  RebuildObjectList();
  // The clock seeds the generator, so runs started in different seconds draw different sequences.
  SeedRandom15(static_cast<unsigned>(std::time(nullptr)));
}

// ---------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------

void GameEditor::Update() {
  // Must precede UpdateEdit, whose windows set the flag again when the left button is down over
  // them.
  pointerOverWindow = false;
  if (playing)
    UpdatePlay();
  else
    UpdateEdit();
  // Counted before the pause test, so the number stays current while the game is paused.
  objectCount = static_cast<int>(objectList.size());
  // Pause stops particles and spaces only; the play or edit step above has already run, so menus
  // still respond.
  if (paused) return;
  EmitParticles(ParticleList());
  UpdateParticleSystems(ParticleList(), FRC::Get()->frameTime);
  for (Space* space : Scene::Get()->GetSpaces()) space->Update();
}

void GameEditor::UpdatePlay() {
  // SDL keeps a hidden cursor hidden, so show it wherever the menus want the mouse.
  const GameHooks& hooks = GetGameHooks();
  // The hook is asked only on a menu level or in a pause; during ordinary play the cursor stays
  // hidden.
  const bool menuCursor = (IsMenuLevel(GetCurrentLevelName()) || paused) && CallHook(hooks.buttonsWantMouse);
  ShowSystemCursor(menuCursor);
  Levels::FollowGameCamera(*this);
  if (changePending) {
    // Cleared before the change, so a request made while the new level loads is kept for the next
    // update.
    changePending = false;
    ChangeLevel(pendingLevelPath);
  }
  // In scene order, not the camera map's order of addresses: selection must not vary between runs.
  Graphics* graphics = Graphics::Get();
  for (Space* space : Scene::Get()->GetSpaces()) {
    // A lookup with find adds no empty entry for a space without cameras. Only the first camera of
    // each space reaches the button hook.
    auto cameras = graphics->cameraLists.find(space);
    if (cameras != graphics->cameraLists.end() && !cameras->second.empty())
      CallHook(hooks.updateButtons, cameras->second.front());
  }
  CallHook(hooks.updateGeneratedRooms, FRC::Get()->frameTime);
}

void GameEditor::UpdateEdit() {
  ShowSystemCursor(true);
  // Runs ahead of the windows, so they already show an object that a shortcut created, deleted or
  // selected in this frame.
  HandleShortcuts();
  if (ImGuiFrameOpen()) {
    ui.DrawMenuBar();
    ui.DrawHierarchy();
    ui.DrawInspector();
    ui.DrawTools();
    ui.DrawConsole();
  }
  // Stands before the early returns, so the camera's view is kept up to date even while a window
  // has the pointer.
  UpdateEditorCamera();
  // Keeps a click on a panel from also picking or dragging what lies behind it.
  if (pointerOverWindow) return;
  if (selection && !ImGuiWidgetActive())
    if (TileMap* map = selection->GetComponent<TileMap>()) map->EditWithMouse(editorCamera);
  if (ImGuiWidgetActive()) return;
  // Picking comes before the handles, so they work on the object this click has just selected.
  PickObject();
  TranslateGizmo();
  RotateGizmo();
  ScaleGizmo();
}

void GameEditor::UpdateEditorCamera() {
  if (!editorCamera) return;
  Input* input = Input::Get();
  // Control is excluded so that a shortcut such as Ctrl+S does not also move the camera. The step
  // is 5 units per update at full axis, whatever the frame time.
  if (!ImGuiWidgetActive() && input->keys[kVkControl] == 0)
    editorCamera->Move(5.0f * input->DigitalAxis("Horizontal"), 5.0f * input->DigitalAxis("Vertical"));
  const float width = editorCamera->ViewportRight, height = editorCamera->ViewportTop;
  // A view of zero or negative width would flip or break the matrices: keep one unit at least.
  if (width - zoom < 1.0f) zoom = width - 1.0f;
  float viewX = width - zoom;
  // Written as a negated test so that a NaN, which fails every comparison, also ends up as 1.
  if (!(viewX >= 1.0f)) viewX = 1.0f;
  editorCamera->viewrectX = viewX;
  // Keeps the viewport's proportions: at 1920 by 1080 with a zoom of 320 the view is 1600 by 900.
  // A width of zero would divide by zero, so the view is then square.
  editorCamera->viewrectY = width != 0.0f ? viewX * height / width : viewX;
  editorCamera->UpdateMatrices();
}

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

void GameEditor::QueueEditorOutlines() {
  if (!playing && firstCamera && firstCamera->GetTransform()) {
    const TransformComp* t = firstCamera->GetTransform();
    DrawOrientedRect(t->world.position.x, t->world.position.y, firstCamera->viewrectX, firstCamera->viewrectY,
                     t->local.rotation, 0, 1, 1, 1);
  }
  if (selection && !selection->GetComponent<Camera>()) {
    if (const TransformComp* t = selection->GetComponent<TransformComp>())
      DrawOrientedRect(t->world.position.x, t->world.position.y, t->world.scale.x, t->world.scale.y, t->world.rotation,
                       1, 1, 1, 1);
  }
  CollisionSystem* collisions = CollisionSystem::Existing();
  // Collision shapes are queued only in play mode and with debugDraw on.
  if (collisions && collisions->debugDraw && playing) collisions->DrawDebug();
}

void GameEditor::Render() {
  // Only queues lines; RenderPlay or RenderEdit draws them with FlushDebugLines once the scene is
  // on screen.
  QueueEditorOutlines();
  if (!GraphicsReady()) return;
  Window* window = Window::Get();
  const int width = window->clientWidth, height = window->clientHeight;
  BeginFrame(width, height, kBackground);
  if (playing)
    RenderPlay();
  else
    RenderEdit(width, height);
}

void GameEditor::RenderPlay() {
  ClearColourAndDepth();
  Graphics* graphics = Graphics::Get();
  // Carried from camera to camera while the spaces are drawn, so it must start each frame as
  // false.
  graphics->previousCameraHadTarget = false;
  for (Space* space : Scene::Get()->GetSpaces()) graphics->RenderSpace(space);
  // Without this the scene's depth values would hide lines that lie behind objects.
  ClearDepth();
  FlushDebugLines(firstCamera);
}

void GameEditor::RenderEdit(int width, int height) {
  // There is no editor camera between Reset and the end of Initialize.
  if (!editorCamera) return;
  Graphics::Get()->RenderCamera(editorCamera, currentSpace);
  ClearDepth();
  FlushDebugLines(editorCamera);
  // Set after drawing, so a changed window size counts from the next frame; UpdateEditorCamera
  // derives its view from the viewport's edges.
  editorCamera->SetViewport(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

// ---------------------------------------------------------------------------
// Shutdown
// ---------------------------------------------------------------------------

void GameEditor::Free() {
  // The destructor makes the same call again, which then finds no font to delete.
  ReplaceFont(nullptr);
  // A level that has no file (the editor's start on a missing level) has no list to keep.
  if (FileExists(levelPath)) ResourceManager::Get()->SaveLevelResources(GetCurrentLevelName());
  // The list of levels is written even when the current level has no file.
  Levels::SaveLevelList(*this);
}

// ---------------------------------------------------------------------------
// Shortcuts
// ---------------------------------------------------------------------------

void GameEditor::HandleShortcuts() {
  Input* input = Input::Get();
  const bool ctrl = input->keys[kVkControl] != 0;
  // State 2 marks a fresh press, so a command runs once per press; Control and Space are tested
  // against 0 because they count while held.
  auto pressed = [&](int key) { return input->keys[key] == 2; };
  // Space and Delete also mean something inside a text field, so those two commands wait until no
  // widget is active. The Control shortcuts do not.
  const bool widget = ImGuiWidgetActive();
  if (ctrl && pressed('S')) {
    ui.consoleMessages.push_back(SaveLevel(levelPath) ? "Project saved (*^-^*)" : "Project could not be saved");
  }
  if (ctrl && pressed('N')) CreateObject();
  if (ctrl && pressed('M') && selection) CreateChildObject(selection);
  if (!widget && !ctrl && input->keys[' '] != 0 && !pickedObjects.empty()) {
    const int count = static_cast<int>(pickedObjects.size());
    if (input->wheel > 0 || input->wheel < 0) {
      // Steps through the objects under the last click and wraps at both ends: with three of them,
      // up from 2 gives 0 and down from 0 gives 2. The first test also catches an index left over
      // from a longer list.
      pickedIndex += input->wheel > 0 ? 1 : -1;
      if (pickedIndex >= count) pickedIndex = 0;
      if (pickedIndex < 0) pickedIndex = count - 1;
      selection = pickedObjects[pickedIndex];
    }
  }
  if (!widget && pressed(kVkDelete) && selection) DeleteSelectedObject();
  // A larger zoom narrows the view, so wheel up moves closer, 25 units a step. UpdateEditorCamera
  // applies the limit later in the same update.
  if (ctrl && input->wheel > 0) zoom += 25.0f;
  if (ctrl && input->wheel < 0) zoom -= 25.0f;
  // Keeps a pointer to the object, not a copy of it, so the clipboard must be cleared when that
  // object is destroyed.
  if (ctrl && pressed('C') && selection) clipboard = selection;
  if (ctrl && pressed('V') && clipboard) Paste();
  if (ctrl && pressed(' ')) allObjectsOpen = !allObjectsOpen;
  // Drawn from here rather than with the other windows, so it needs its own test for an open ImGui
  // frame.
  if (allObjectsOpen && ImGuiFrameOpen()) ui.DrawAllObjects();
}

}  // namespace ZEK
