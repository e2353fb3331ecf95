/*
 * Brings the engine up, runs its frames and takes it down again. The two initializers differ only
 * in their window and graphics steps and meet in StartAfterGraphics. Begin stores the state in
 * running and prepares the level through StartRun, Frame passes that state to RunFrame, and End
 * hands it to Shutdown, which deletes it. Most small functions at the top wrap one singleton call,
 * so the start-up and shutdown sequences read as ordered lists of steps.
 */
#include "Engine/Core/MainEngine.h"

#include <imgui.h>

#include <string>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Audio/AudioManager.h"
#include "Engine/Core/Diagnostics.h"
#include "Engine/Core/EventPump.h"
#include "Engine/Core/FRC.h"
#include "Engine/Core/FocusRules.h"
#include "Engine/Core/GameHooks.h"
#include "Engine/Core/IGameState.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/PlayStep.h"
#include "Engine/Core/Window.h"
#include "Engine/Editor/GUI.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/ParticleSystem.h"
#include "Engine/Graphics/DebugLines.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/TileMapSystem.h"
#include "Engine/Logic/EventDispatcher.h"
#include "Engine/Logic/LogicSystem.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/CollisionTests.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/SingletonRegistry.h"
#include "Engine/SpineComponents/SpineAsset.h"
#include "Platform/Files.h"
#include "Platform/GLWindow.h"
#include "Platform/KeyTable.h"
#include "Platform/MessageBox.h"

namespace ZEK {
namespace {

const char* const kTitle = "Evrin Of Karvos";
const char* const kEditorFont = "data/Fonts/OpenSans-Regular.ttf";

// ---------------------------------------------------------------------------
// Steps of systems that are wired in later. Each says what it will call.
// ---------------------------------------------------------------------------

bool EditorPlaying() { return GameEditor::Get()->playing; }
bool EditorPaused() { return GameEditor::Get()->paused; }
void PauseGame() { GameEditor::Get()->SetPaused(true); }
std::string CurrentLevelName() { return GameEditor::Get()->GetCurrentLevelName(); }
// The game starts in play mode; the editor program leaves playing at false and opens in edit mode.
void SetStartLevel(bool startPlaying) {
  // Runs between the state's Load and Initialize, so Initialize already sees the chosen level and
  // play mode.
  GameEditor* editor = GameEditor::Get();
  if (startPlaying) {
    editor->levelPath = "data/Levels/Intro.json";
    editor->playing = true;
  }
  editor->skipResourceList = false;
}

bool StartGraphics() { return Graphics::Get()->Initialize(); }
void StartGUI() { GUI::Get(); }
void CreateGUIDeviceObjects() { GUI::CreateDeviceObjects(); }
bool StartLogic() { return LogicSystem::Get()->Initialize(); }
void CreateMainSpace() {
  Scene* scene = Scene::Get();
  // The assert only reports: after Ignore the code goes on and adds the space anyway.
  ZEK_ASSERT(scene->GetSpaces().empty(), "ZEK::Scene: Creating main space when it already exists!");
  scene->AddSpace("Main");
}
bool StartCollision() { return CollisionSystem::Get()->Initialize(); }
bool StartPhysics() { return PhysicsSystem::Get()->Initialize(); }
void CreateEditor() { GameEditor::Get(); }
void CreateEventDispatcher() { EventDispatcher::Get(); }
void CreateTileMapSystem() { TileMapSystem::Get(); }
void VsyncOff() {
  Graphics* graphics = Graphics::Get();
  // The swap interval is touched only when the vsync flag was on, so a second call does nothing.
  if (!graphics->vsync) return;
  graphics->vsync = false;
  SetSwapInterval(0);
}

void StartAudio() { AudioManager::Get()->Start(); }
void SetUpCollision() { SetUpCollisionSystem(); }
void LoadArchetypes() { ArchetypeManager::Get()->LoadArchetypeList(); }
void StartLevelBehaviors() { LogicSystem::Get()->StartLevel(); }
void UpdateAudio() { AudioManager::Get()->Update(); }
void NewGUIFrame() { GUI::Get()->NewFrame(); }

void SaveArchetypes() { ArchetypeManager::Get()->SaveArchetypeList(); }
void DeleteCollisionSystem() { CollisionSystem::Destroy(); }
void StopAudio() { AudioManager::Get()->Release(); }
void FreeTileMaps() { TileMapSystem::Destroy(); }
void FreeParticles() { FreeParticleList(); }
void DeleteEditor() { GameEditor::Destroy(); }
// The shared skeletons hold textures too, so they go while the GL context still exists; the
// debug lines hold a program wrapper and a GL buffer, so they go first (a later start makes them again).
void DeleteResources() {
  FreeDebugLines();
  ReleaseSpineAssets();
  ResourceManager::Get()->Shutdown();
}

void PauseVoices() { AudioManager::Get()->PauseForFocus(); }
void ResumeVoices() { AudioManager::Get()->ResumeAfterFocus(); }
// The named space; FocusRules::kFirstSpace names the scene's first one.
Space* FocusSpace(const std::string& name) {
  Scene* scene = Scene::Get();
  if (name != FocusRules::kFirstSpace) return scene->FindSpace(name.c_str());
  auto spaces = scene->GetSpaces();
  // Null, for a scene without spaces, reads as inactive in SpaceActive and is skipped by
  // SetSpaceActive.
  return spaces.empty() ? nullptr : spaces.front();
}
bool SpaceActive(const std::string& name) {
  Space* space = FocusSpace(name);
  return space && space->enabled;
}
void SetSpaceActive(const std::string& name, bool active) {
  if (Space* space = FocusSpace(name)) space->SetActive(active);
}

// ---------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------

void CreateImGuiContext() {
  // Must come first in both initializers, because ImGui::GetIO needs a current context here and
  // again in FillImGuiKeyMap.
  ImGui::CreateContext();
  // The library aborts on a missing font file, so look first.
  if (FileExists(kEditorFont))
    ImGui::GetIO().Fonts->AddFontFromFileTTF(kEditorFont, 17.0f);
  else
    LogLine("Editor font %s not found; using ImGui's own", kEditorFont);
}

// The window's start-up fields, with or without the platform window behind them.
void SetUpWindowFields() {
  Window* window = Window::Get();
  window->x = window->y = 10;
  window->SetClientSize(1280, 720);
  window->running = true;
  // Copied after SetClientSize, so the windowed size starts out equal to the client size.
  window->windowedWidth = static_cast<float>(window->clientWidth);
  window->windowedHeight = static_cast<float>(window->clientHeight);
}

bool CreateMainWindow() {
  if (!CreateGLWindow(kTitle, 0, 0, 1280, 720)) {
    ShowMessageBox("Windows Desktop Guided Tour", "Call to CreateWindow failed!", MessageBoxButtons::Ok);
    // Besides the false return, the cleared flag makes RunFrame end the loop at its first check.
    Window::Get()->running = false;
    return false;
  }
  SetUpWindowFields();
  return true;
}

// Graphics without a context: the shader importers and the debug-line set-up, no GL objects.
void StartGraphicsWithoutContext() {
  Graphics::Get()->RegisterShaderImporters();
  InitDebugLines();
}

void FillImGuiKeyMap() {
  ImGuiIO& io = ImGui::GetIO();
  // The numbers are Windows virtual-key codes. Enter and keypad Enter share code 13, so ImGui
  // cannot tell them apart.
  const std::pair<ImGuiKey, int> keys[] = {
      {ImGuiKey_Tab, 9},        {ImGuiKey_LeftArrow, 37}, {ImGuiKey_RightArrow, 39}, {ImGuiKey_UpArrow, 38},
      {ImGuiKey_DownArrow, 40}, {ImGuiKey_PageUp, 33},    {ImGuiKey_PageDown, 34},   {ImGuiKey_Home, 36},
      {ImGuiKey_End, 35},       {ImGuiKey_Insert, 45},    {ImGuiKey_Delete, 46},     {ImGuiKey_Backspace, 8},
      {ImGuiKey_Space, 32},     {ImGuiKey_Enter, 13},     {ImGuiKey_Escape, 27},     {ImGuiKey_KeyPadEnter, 13},
      {ImGuiKey_A, 65},         {ImGuiKey_C, 67},         {ImGuiKey_V, 86},          {ImGuiKey_X, 88},
      {ImGuiKey_Y, 89},         {ImGuiKey_Z, 90},
  };
  for (auto [key, code] : keys) io.KeyMap[key] = code;
}

void CreateEngineObjects() {
  CreateEditor();
  CreateEventDispatcher();
  CreateTileMapSystem();
  // Comes last, so the editor, the event dispatcher and the tile map system exist before the game
  // makes its buttons.
  CallHook(GetGameHooks().createButtons);
}

void LimitFrameRate() {
  FRC* frc = FRC::Get();
  frc->limiter = true;
  frc->maxFrameRate = 60.0;
  // Stored separately from maxFrameRate, so the two must be changed together; 1/60 is about 16.7
  // ms a frame.
  frc->targetFrameTime = 1.0 / 60.0;
}

// ---------------------------------------------------------------------------
// The loop
// ---------------------------------------------------------------------------

FocusRules focusRules;

void UpdateFocus(const std::function<bool()>& hasFocus) {
  FocusHooks hooks;
  hooks.pauseVoices = PauseVoices;
  hooks.resumeVoices = ResumeVoices;
  hooks.pauseGame = PauseGame;
  hooks.gamePaused = EditorPaused;
  hooks.spaceActive = SpaceActive;
  hooks.setSpaceActive = SetSpaceActive;
  // The hook's answer, when one is set, replaces the platform query entirely. The level name is
  // read anew each frame because "Intro" is exempt from the focus rules.
  focusRules.Update(hasFocus ? hasFocus() : WindowHasFocus(), CurrentLevelName(), hooks);
}

void ResetFrameCounters() {
  FRC* frc = FRC::Get();
  frc->frameRate = frc->maxFrameRate;
  // Seeds dt for the first frame, which has no measured frame before it: at 60 frames a second it
  // is about 0.0167. maxFrameRate must not be zero.
  frc->frameTime = frc->targetFrameTime = 1.0 / frc->maxFrameRate;
  frc->frameCount = 0;
}

// The states of the previous frame's Input::Update.
bool AltF4Pressed() {
  const Input* input = Input::Get();
  // Alt may be held for any time, but F4 must have just gone down. Holding F4 first and then
  // adding Alt does not quit.
  return input->keys[Window::kAltSlot] != 0 && input->keys[kVkF4] == 2;
}

void SetTitle() {
  Window* window = Window::Get();
  // Rewritten at the start of every frame, so a title set elsewhere lasts only until the next one.
  window->title = kTitle;
  SetWindowTitle(window->title);
}

// One frame; false when the loop ends.
bool RunFrame(IGameState* state, const std::function<bool()>& hasFocus) {
  // Both exits come before the focus step, so a frame that gets past them runs through to
  // EndFrame.
  if (!Window::Get()->running) return false;
  SetTitle();
  if (AltF4Pressed()) return false;
  // Comes before the audio and state updates, so on a focus loss voices and game are paused before
  // those steps of the same frame.
  UpdateFocus(hasFocus);
  UpdateAudio();
  // Taken after the title, focus and audio steps, which therefore lie outside the span from
  // frameStart to EndFrame.
  FRC::Get()->frameStart = FRC::Get()->Now();
  // Input::Update pumps again before stepping the edge states, so events from both pumps count in
  // this frame.
  PumpEvents();
  Input::Get()->Update();
  NewGUIFrame();
  state->Update();
  // Play mode is read after state->Update, so a switch made there takes effect in this frame.
  // Pause is passed as a function, which lets the step ask for it when needed.
  RunPlayStep(EditorPlaying(), EditorPaused);
  state->Render();
  FRC::Get()->EndFrame();
  return true;
}

// The order matters: the level is chosen before the state initializes, and the frame counters are
// reset after the archetypes are loaded. Level behaviours start here only in play mode, and the
// progress reset follows them, just before the first frame.
void StartRun(IGameState* state, bool startPlaying) {
  StartAudio();
  state->Load();
  SetStartLevel(startPlaying);
  state->Initialize();
  SetUpCollision();
  LoadArchetypes();
  ResetFrameCounters();
  if (EditorPlaying()) StartLevelBehaviors();
  CallHook(GetGameHooks().resetProgress);
}

// Tears down in dependency order. Archetypes are saved before anything is destroyed, the state is
// freed before the editor goes, and resources are released while the GL window still exists. The
// state object is deleted only after its Unload has run.
void Shutdown(IGameState* state) {
  CallHook(GetGameHooks().resetProgress);
  SaveArchetypes();
  DeleteCollisionSystem();
  StopAudio();
  FreeTileMaps();
  FreeParticles();
  CallHook(GetGameHooks().freeButtons);
  state->Free();
  DeleteEditor();
  DeleteResources();
  state->Unload();
  DestroyGLWindow();
  Window::Destroy();
  delete state;
  // Ours since Initialize made it; a later start in the same process makes a new one.
  if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
}

}  // namespace

MainEngine* MainEngine::Get() { return RegistrySingleton<MainEngine>(); }

namespace {

// What follows the window and the graphics in both start-ups.
bool StartAfterGraphics() {
  StartGUI();
  FillImGuiKeyMap();
  CreateGUIDeviceObjects();
  // Only logic, collision and physics can stop this part of the start-up; the other steps return
  // no result.
  if (!StartLogic()) return false;
  CreateMainSpace();
  if (!StartCollision() || !StartPhysics()) return false;
  CreateEngineObjects();
  // Set before vsync is switched off, so the limiter is already in place to pace the frames.
  LimitFrameRate();
  VsyncOff();
  return true;
}

}  // namespace

// The window comes before the graphics, which need its GL context, and the first failing step
// skips everything after it.
bool MainEngine::Initialize() {
  CreateImGuiContext();
  if (!CreateMainWindow()) return false;
  if (!Input::Get()->Initialize()) return false;
  if (!FRC::Get()->Initialize()) return false;
  if (!StartGraphics()) return false;
  return StartAfterGraphics();
}

bool MainEngine::InitializeWithoutWindow() {
  CreateImGuiContext();
  SetUpWindowFields();
  if (!Input::Get()->Initialize()) return false;
  if (!FRC::Get()->Initialize()) return false;
  // Takes the place of StartGraphics and cannot fail, so no result is checked.
  StartGraphicsWithoutContext();
  return StartAfterGraphics();
}

void MainEngine::Run(IGameState* state, bool startPlaying) {
  // A null state returns before Begin, so neither the loop nor End runs.
  if (!state) return;
  Begin(state, startPlaying);
  while (Frame()) {
  }
  End();
}

void MainEngine::Begin(IGameState* state, bool startPlaying) {
  ZEK_ASSERT(!running, "ZEK::MainEngine: Begin while a state is running!");
  // A state refused because another is running is not taken over: it is neither stored nor
  // deleted, and stays with the caller.
  if (!state || running) return;
  running = state;
  // A fresh object forgets a focus loss and the switched-off spaces of an earlier run.
  focusRules = FocusRules();
  StartRun(state, startPlaying);
}

// A false answer does not shut anything down; the state stays alive until End is called.
bool MainEngine::Frame() { return running && RunFrame(running, hasFocus); }

void MainEngine::End() {
  if (!running) return;
  IGameState* state = running;
  // Cleared before Shutdown deletes the state, so a later Frame answers false and a second End
  // does nothing.
  running = nullptr;
  Shutdown(state);
}

}  // namespace ZEK
