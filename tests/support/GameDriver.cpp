/*
 * Runs the engine inside the calling process one frame at a time, feeds it made-up input, and
 * looks at the scene and files between frames. Start brings up SDL and the engine, swaps the
 * engine's focus, cursor and clock for the driver's own fields, and begins a TimedLevel, which
 * wraps the level state to time it and count its pixels. Frame is the one step that advances the
 * engine: runs, waits and pixel counts go through it, and it then releases whatever was pressed
 * for a single frame. Input calls queue events or set state, so the game sees them when a later
 * frame runs. Stop takes everything down again.
 */
#include "GameDriver.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Core/FRC.h"
#include "Engine/Core/IGameState.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/MainEngine.h"
#include "Engine/Core/Window.h"
#include "Engine/Editor/EditorLevel.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Json.h"
#include "Engine/Logic/Behavior.h"
#include "Engine/Logic/EventDispatcher.h"
#include "Engine/Logic/Events.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SingletonRegistry.h"
#include "Game/InstallGame.h"
#include "Game/Player/CameraController.h"
#include "Platform/GLWindow.h"
#include "Platform/KeyTable.h"
#include "Platform/Random.h"
#include "Platform/SdlInit.h"

namespace ZEKTest {

namespace {

// There is no video subsystem here, so a run without a window needs no display. Audio is left out
// because SDL_Init fails as a whole when one subsystem fails; Start asks for it separately and
// goes on without it.
constexpr Uint32 kCoreSubsystems = SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER;

// The first scancode of each virtual-key code, from the platform's own table.
SDL_Scancode ScancodeOf(int vk) {
  static const std::map<int, SDL_Scancode> table = [] {
    std::map<int, SDL_Scancode> made;
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
      const int key = ZEK::ScancodeToVirtualKey(code);
      // emplace keeps an entry that is already there, so when two scancodes share a virtual key
      // the lower scancode wins. A 0 means no virtual key and is skipped.
      if (key != 0) made.emplace(key, static_cast<SDL_Scancode>(code));
    }
    return made;
  }();
  const auto found = table.find(vk);
  return found == table.end() ? SDL_SCANCODE_UNKNOWN : found->second;
}

// Parents come before their children. The loop walks the live child list, so visit must not add or
// remove children.
void VisitTree(ZEK::GameObject* object, const std::function<void(ZEK::GameObject*)>& visit) {
  visit(object);
  for (ZEK::GameObject* child : object->children) VisitTree(child, visit);
}

// Depth first. An object awaiting destruction does not match, but its children are still searched.
ZEK::GameObject* FindInTree(ZEK::GameObject* root, const std::string& name) {
  if (root->GetName() == name && !root->pendingDestruction) return root;
  for (ZEK::GameObject* child : root->children)
    if (ZEK::GameObject* found = FindInTree(child, name)) return found;
  return nullptr;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

template <class Event>
void Deliver(ZEK::GameObject* object, ZEK::ICollider* other) {
  Event event(object, other);
  ZEK::EventDispatcher::Get()->Trigger(&event);
}

}  // namespace

// The program's game state, timed, and with its drawing counted when the driver asks.
class TimedLevel : public ZEK::IGameState {
 public:
  // The state writes into the driver's private times and counters through this reference, so the
  // driver must outlive the engine's run; its destructor calls Stop first for that reason.
  explicit TimedLevel(GameDriver& driver) : driver(driver) {}
  void Load() override { level.Load(); }
  void Initialize() override { level.Initialize(); }
  void Update() override {
    const auto start = std::chrono::steady_clock::now();
    level.Update();
    driver.times.update = Seconds(start);
  }
  void Render() override {
    const auto start = std::chrono::steady_clock::now();
    const bool count = driver.countPixels && ZEK::HasGLContext();
    GLuint query = 0;
    if (count) {
      glGenQueries(1, &query);
      // The query counts samples that pass the depth test, so the test is made to pass always and
      // overdraw counts too: two quads covering 100 by 100 single-sampled pixels give 20000, not
      // 10000.
      glDepthFunc(GL_ALWAYS);
      glBeginQuery(GL_SAMPLES_PASSED, query);
    }
    level.Render();
    if (count) {
      glEndQuery(GL_SAMPLES_PASSED);
      // A fixed value, not one saved before the count, so it has to agree with the depth function
      // the engine draws with.
      glDepthFunc(GL_LEQUAL);
      GLuint64 samples = 0;
      // Asking for the result blocks until the GPU has it, so the drawing time of a counted frame
      // includes that wait.
      glGetQueryObjectui64v(query, GL_QUERY_RESULT, &samples);
      glDeleteQueries(1, &query);
      driver.countedPixels = samples;
    }
    // This must come before the time is read: without it the GPU may still be working on commands
    // that were merely submitted.
    if (driver.options.finishDrawing && ZEK::HasGLContext()) glFinish();
    driver.times.drawing = Seconds(start);
  }
  void Free() override { level.Free(); }
  void Unload() override { level.Unload(); }

 private:
  GameDriver& driver;
  EditorLevel level;
};

GameDriver::~GameDriver() { Stop(); }

bool GameDriver::Start(const DriverOptions& given) {
  // A second Start during a run answers true and ignores the new options; they take effect only
  // after a Stop.
  if (running) return true;
  options = given;
  failure.clear();
  ZEK::InstallGame();
  const bool sdl = options.window ? ZEK::StartSDL() : SDL_Init(kCoreSubsystems) == 0;
  if (!sdl) {
    failure = std::string("SDL did not start: ") + SDL_GetError();
    return false;
  }
  if (!options.window) SDL_InitSubSystem(SDL_INIT_AUDIO);  // without sound the mixer still runs
  ZEK::MainEngine* engine = ZEK::MainEngine::Get();
  if (!(options.window ? engine->Initialize() : engine->InitializeWithoutWindow())) {
    failure = options.window ? "the engine did not start (no X server, or no OpenGL 3.3)" : "the engine did not start";
    // running is still false here, so a later Stop would do nothing; the half-started engine and
    // SDL are taken down on the spot.
    ZEK::SingletonRegistry::DestroyAll();
    SDL_Quit();
    return false;
  }
  // This callback and the ones below capture the driver itself, so they must not be called once it
  // is gone.
  engine->hasFocus = [this] { return focus; };
  ZEK::Input::Get()->cursorSource = [this](int& x, int& y) {
    x = cursorX;
    y = cursorY;
  };
  // Each frame starts at 0 on this clock; the limiter's sleep ends it at exactly one frame time.
  ZEK::FRC::Get()->SetClock([this] { return clockNow; }, [this](int) { clockNow = options.frameTime; });
  engine->Begin(new TimedLevel(*this), options.startPlaying);
  // Seeding comes after Begin, so random numbers drawn during start-up do not shift the sequence
  // the run sees.
  ZEK::SeedRandom15(options.seed);
  running = true;
  ended = false;
  frames = 0;
  visits = {{Level(), 0}};
  return true;
}

void GameDriver::Stop() {
  if (!running) return;
  running = false;
  ZEK::MainEngine* engine = ZEK::MainEngine::Get();
  // The run ends while the singletons still exist. SDL goes last, because the pad is closed and
  // detached through it.
  engine->End();
  engine->hasFocus = nullptr;
  // The handle is closed before its device is detached. Each has its own check, since a device can
  // be attached without having been opened.
  if (pad) SDL_JoystickClose(pad);
  if (padDevice >= 0) SDL_JoystickDetachVirtual(padDevice);
  pad = nullptr;
  padDevice = -1;
  ZEK::SingletonRegistry::DestroyAll();
  SDL_Quit();
}

// --- Frames --------------------------------------------------------------------

bool GameDriver::Frame() {
  if (!running || ended) return false;
  const ZEK::GameEditor* editor = ZEK::GameEditor::Peek();
  // Read before the frame, because the frame carries the change out and the pending flag no longer
  // tells of it afterwards.
  const bool changeDue = editor && editor->playing && editor->changePending;
  clockNow = 0.0;
  const auto start = std::chrono::steady_clock::now();
  if (!ZEK::MainEngine::Get()->Frame()) {
    // The frame that ends the loop is not counted, and later calls answer false until a new Start.
    ended = true;
    return false;
  }
  times.frame = Seconds(start);
  ++frames;
  // frames has already gone up, so a change carried out by the very first frame is recorded as
  // frame 1; 0 is kept for the starting level.
  if (changeDue) visits.push_back({Level(), frames});
  // The releases are queued after the frame, so the next frame is the first to see the key, button
  // or click go up.
  ReleasePressed();
  return true;
}

std::uint64_t GameDriver::CountFramePixels() {
  countPixels = true;
  // Cleared first, so a frame that does not run or has no GL context answers 0 and not the
  // previous count.
  countedPixels = 0;
  Frame();
  countPixels = false;
  return countedPixels;
}

bool GameDriver::RunFrames(int count) {
  for (int i = 0; i < count; ++i)
    if (!Frame()) return false;
  return true;
}

void GameDriver::Fail(const std::string& what, long since) {
  failure = what + " (frames " + std::to_string(since) + " to " + std::to_string(frames) + ", in level \"" + Level() +
            "\"" + (ended ? ", the program's loop has ended" : "") + ")";
}

bool GameDriver::FailWith(const std::string& what) {
  // Both ends of the range are the current frame, as in "frames 42 to 42".
  Fail(what, frames);
  return false;
}

bool GameDriver::AddToFailure(const std::string& more) {
  failure += "; " + more;
  return false;
}

bool GameDriver::WaitUntil(const std::string& what, const std::function<bool()>& done, int budget,
                           const std::function<void()>& each) {
  const long since = frames;
  // The condition is checked once more than frames are run. With a budget of 3 it is checked at i
  // = 0, 1, 2 and 3, three frames run, and the wait fails at i = 3 "after 3 frames". A condition
  // that already holds costs no frame.
  for (int i = 0; !done(); ++i) {
    // Skipped once the budget is spent, so each never acts on the game without an attempt at a
    // frame after it.
    if (i < budget && each) each();
    if (i >= budget || !Frame()) {
      Fail("timed out waiting for " + what + " after " + std::to_string(i) + " frames", since);
      return false;
    }
  }
  return true;
}

bool GameDriver::WaitForLevel(const std::string& name, int budget) {
  // Taken once for the whole wait; if it is null the condition cannot hold and the wait fails.
  const ZEK::GameEditor* editor = ZEK::GameEditor::Peek();
  const long since = frames;
  const bool reached = WaitUntil(
      "level \"" + name + "\"", [&] { return editor && Level() == name && !editor->changePending; }, budget);
  if (reached && !LevelFileExists(name)) {
    Fail("level \"" + name + "\" was loaded but data/Levels/" + name + ".json does not exist", since);
    return false;
  }
  return reached;
}

bool GameDriver::WaitForPlay(int budget) {
  // The gameplay camera runs the loading screen; a level without one has none.
  const auto loading = [this] {
    // Looked up again at every check, since a pointer from before a frame may no longer be valid.
    const auto* camera = Component<CameraController>("camera1");
    return camera && camera->loading;
  };
  return WaitUntil(
      "the end of the loading screen", [&] { return !loading(); }, budget);
}

// --- Input ---------------------------------------------------------------------

void GameDriver::PushKey(int vk, bool down) {
  // Fields not set below stay zero, the keycode among them, so the key is identified by its
  // scancode alone.
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = ScancodeOf(vk);
  SDL_PushEvent(&event);
}

void GameDriver::HoldKey(int vk) {
  // Cancels a release still due from PressKey; otherwise the key would go up after the next frame
  // in spite of being held.
  pressedKeys.erase(vk);
  PushKey(vk, true);
}

void GameDriver::ReleaseKey(int vk) {
  pressedKeys.erase(vk);
  PushKey(vk, false);
}

void GameDriver::PressKey(int vk) {
  PushKey(vk, true);
  pressedKeys.insert(vk);
}

void GameDriver::ReleaseAllKeys() {
  pressedKeys.clear();
  const ZEK::Input* input = ZEK::Input::Get();
  // Goes by the engine's key state, so keys held through any call are found. Alt sits in a slot of
  // its own and is turned back into its virtual key, which PushKey needs to find a scancode.
  for (int vk = 1; vk < ZEK::Input::kKeys; ++vk)
    if (input->keys[vk] != 0) PushKey(vk == ZEK::Window::kAltSlot ? ZEK::kVkMenu : vk, false);
}

void GameDriver::PushMouse(bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  // The event's position stays 0; the game gets the cursor through Input's cursor source.
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&event);
}

void GameDriver::Click() {
  PushMouse(true);
  clickPending = true;
}

void GameDriver::HoldMouse(bool down) {
  // Drops the release a Click left due, which would otherwise end the hold after one frame.
  clickPending = false;
  PushMouse(down);
}

void GameDriver::MoveCursorToPixel(int x, int y) {
  cursorX = x;
  cursorY = y;
}

bool GameDriver::MoveCursorOver(const ZEK::GameObject* object) {
  if (!object || !object->space) return false;
  const auto* transform = object->GetComponent<ZEK::TransformComp>();
  ZEK::Graphics::CameraList& cameras = ZEK::Graphics::Get()->GetCameraList(object->space);
  if (!transform || cameras.empty() || !cameras.front()) return false;
  const ZEK::Camera* camera = cameras.front();
  // ScreenToWorld turned round: the camera-to-world matrix's 2 by 2 part inverted.
  const ZEK::Matrix4& m = camera->cameraToWorld;
  const float dx = transform->world.position.x - m(0, 3), dy = transform->world.position.y - m(1, 3);
  const float det = m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0);
  // A zero determinant means the camera matrix cannot be inverted, and a zero view size would
  // divide by zero below.
  if (det == 0.0f || camera->viewrectX == 0.0f || camera->viewrectY == 0.0f) return false;
  const float e = (m(1, 1) * dx - m(0, 1) * dy) / det, f = (m(0, 0) * dy - m(1, 0) * dx) / det;
  const ZEK::Window* window = ZEK::Window::Get();
  const float w = static_cast<float>(window->clientWidth), h = static_cast<float>(window->clientHeight);
  // e and f are offsets from the view's centre in camera units, f pointing up. With an 800 by 600
  // client area, a 400 by 300 view, e = 100 and f = 50, x is 400 + 200 = 600 and y is 300 - 100 =
  // 200. The pixel may lie outside the window; the answer is still true.
  MoveCursorToPixel(static_cast<int>(w / 2 + e * w / camera->viewrectX),
                    static_cast<int>(h / 2 - f * h / camera->viewrectY));
  return true;
}

SDL_Joystick* GameDriver::Pad() {
  if (pad) return pad;
  // A bare joystick: its own indices are the raw layout the game reads.
  padDevice = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, ZEK::kPadAxes, ZEK::kPadButtons, 1);
  if (padDevice < 0) return nullptr;
  pad = SDL_JoystickOpen(padDevice);
  if (pad) {
    // -32768 is the low end of an axis. Left at 0, the middle, the triggers would read as half
    // pulled.
    for (int trigger : {2, 5}) SDL_JoystickSetVirtualAxis(pad, trigger, -32768);  // triggers at rest
  }
  return pad;
}

void GameDriver::HoldPadButton(int button) {
  pressedPadButtons.erase(button);
  if (SDL_Joystick* joystick = Pad()) SDL_JoystickSetVirtualButton(joystick, button, 1);
}

void GameDriver::ReleasePadButton(int button) {
  pressedPadButtons.erase(button);
  if (SDL_Joystick* joystick = Pad()) SDL_JoystickSetVirtualButton(joystick, button, 0);
}

void GameDriver::PressPadButton(int button) {
  // HoldPadButton erases the button from the set, so the insert has to follow it.
  HoldPadButton(button);
  pressedPadButtons.insert(button);
}

void GameDriver::SetPadAxis(int axis, int value) {
  // value has to fit -32768 to 32767; 32768 would wrap round to -32768.
  if (SDL_Joystick* joystick = Pad()) SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(value));
}

void GameDriver::SetPadHat(int bits) {
  // Hat 0 is the single hat Pad attaches. Bits add up, so up and right together are 1 + 2 = 3.
  if (SDL_Joystick* joystick = Pad()) SDL_JoystickSetVirtualHat(joystick, 0, static_cast<Uint8>(bits));
}

void GameDriver::ReleasePressed() {
  // PushKey and not ReleaseKey, which would erase from the set while this loop walks it. The pad
  // loop below likewise uses pad directly, so that cleaning up never attaches one.
  for (int vk : pressedKeys) PushKey(vk, false);
  pressedKeys.clear();
  for (int button : pressedPadButtons)
    if (pad) SDL_JoystickSetVirtualButton(pad, button, 0);
  pressedPadButtons.clear();
  if (clickPending) PushMouse(false);
  clickPending = false;
}

// --- The scene -----------------------------------------------------------------

std::string GameDriver::Level() const {
  const ZEK::GameEditor* editor = ZEK::GameEditor::Peek();
  return editor ? editor->GetCurrentLevelName() : std::string();
}

ZEK::Space* GameDriver::FindSpace(const std::string& name) const { return ZEK::Scene::Get()->FindSpace(name.c_str()); }

ZEK::GameObject* GameDriver::Find(const std::string& name) const {
  // The space is the root of its own tree, so a space of that name can be the answer too.
  for (ZEK::Space* space : ZEK::Scene::Get()->GetSpaces())
    if (ZEK::GameObject* found = FindInTree(space, name)) return found;
  return nullptr;
}

ZEK::GameObject* GameDriver::Find(const std::string& spaceName, const std::string& name) const {
  ZEK::Space* space = FindSpace(spaceName);
  return space ? FindInTree(space, name) : nullptr;
}

std::vector<ZEK::GameObject*> GameDriver::FindWith(const std::string& typeName) const {
  std::vector<ZEK::GameObject*> found;
  for (ZEK::Space* space : ZEK::Scene::Get()->GetSpaces())
    VisitTree(space, [&](ZEK::GameObject* object) {
      // The space roots its own tree and is left out here, unlike in Find.
      if (object != space && !object->pendingDestruction && object->FindComponent(typeName.c_str()))
        found.push_back(object);
    });
  return found;
}

ZEK::IComp* GameDriver::Component(const std::string& object, const std::string& typeName) const {
  ZEK::GameObject* found = Find(object);
  return found ? found->FindComponent(typeName.c_str()) : nullptr;
}

// No physics pass is involved: a temporary box is placed on the target and the events are
// triggered directly, all before this returns. A null target, one without a transform, or a scene
// without a space raises nothing.
void GameDriver::HitWith(ZEK::GameObject* target, const std::string& collisionId) {
  ZEK::Space* first = ZEK::Scene::Get()->FirstSpace();
  const auto* at = target ? target->GetComponent<ZEK::TransformComp>() : nullptr;
  if (!first || !at) return;
  auto* box = new ZEK::GameObject();
  box->SetName("Harness strike box");
  box->space = first;
  first->AddChild(box);
  auto* transform = box->AddComponent<ZEK::TransformComp>();
  // Called by hand, since no frame runs between making the box and using it.
  transform->Start();
  transform->SetPosition({at->world.position.x, at->world.position.y, at->world.translation.z});
  auto* collider = box->AddComponent<ZEK::ICollider>();
  collider->SetName("Collider");
  collider->SetCollisionId(collisionId);
  ZEK::ICollider* own = target->GetComponent<ZEK::ICollider>();
  Deliver<ZEK::OnCollisionStartedEvent>(target, collider);
  // The box is told about the target's collider in turn, which is possible only when the target
  // has one.
  if (own) Deliver<ZEK::OnCollisionStartedEvent>(box, own);
  Deliver<ZEK::OnCollisionExitEvent>(target, collider);
  if (own) Deliver<ZEK::OnCollisionExitEvent>(box, own);
  first->DestroyObject(box);
}

namespace {

void StartBehaviours(ZEK::GameObject* object) {
  for (ZEK::IComp* component : object->components)
    if (auto* behaviour = dynamic_cast<ZEK::Behavior*>(component)) behaviour->OnLevelStart();
  for (ZEK::GameObject* child : object->children) StartBehaviours(child);
}

}  // namespace

bool GameDriver::SetOnto(ZEK::GameObject* object, const ZEK::GameObject* onto) {
  auto* at = onto ? onto->GetComponent<ZEK::TransformComp>() : nullptr;
  auto* transform = object ? object->GetComponent<ZEK::TransformComp>() : nullptr;
  if (!at || !transform) return false;
  transform->SetPosition({at->world.position.x, at->world.position.y, transform->world.translation.z});
  // Without this the body would carry its old velocity away from the new place.
  if (auto* body = object->GetComponent<ZEK::RigidBody>()) body->velocity = {0.0f, 0.0f};
  return true;
}

int GameDriver::PlaceAround(const std::string& objectName, const std::vector<std::string>& archetypes, int count,
                            float radiusX, float radiusY) {
  ZEK::Space* first = ZEK::Scene::Get()->FirstSpace();
  ZEK::GameObject* centre = first ? first->FindObject(objectName.c_str()) : nullptr;
  const auto* at = centre ? centre->GetComponent<ZEK::TransformComp>() : nullptr;
  if (!at || archetypes.empty()) return 0;
  int made = 0;
  for (int i = 0; i < count; ++i) {
    // With a count of 4 and the default radii, the first lands at x + 420, the second at y + 260,
    // the third at x - 420 and the fourth at y - 260.
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    const ZEK::Vector3 place{at->world.position.x + radiusX * std::cos(angle),
                             at->world.position.y + radiusY * std::sin(angle), at->world.translation.z};
    // Two archetypes and a count of 5 give first, second, first, second, first.
    const std::string& archetype = archetypes[static_cast<std::size_t>(i) % archetypes.size()];
    ZEK::GameObject* placed = ZEK::ArchetypeManager::Get()->InstantiateAt(first, place, archetype);
    // An archetype that cannot be made leaves a gap in the ring and is not counted.
    if (!placed) continue;
    StartBehaviours(placed);
    ++made;
  }
  return made;
}

// --- Files ---------------------------------------------------------------------

Progress GameDriver::ReadProgress() {
  Progress progress;
  LoadProgress(progress);
  return progress;
}

nlohmann::json GameDriver::ReadProgressFile() { return LoadProgression(); }

WeaponFile GameDriver::ReadWeapon(const std::string& name) {
  ZEK::json values;
  WeaponFile weapon;
  // A file that does not load or is not a JSON object gives the defaults, so damage stays -1.
  if (!ZEK::LoadJsonFile("data/Weapons/" + name + ".json", values) || !values.is_object()) return weapon;
  weapon.damage = ZEK::ReadDouble(values, "Damage", -1.0);
  weapon.upgrades = ZEK::ReadInt(values, "Upgrade_number", 0);
  return weapon;
}

std::map<std::string, std::string> FilesUnder(const std::string& folder) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  // With an error code a missing folder ends the loop at once instead of throwing; an error
  // further on ends it with the files read so far.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    // Binary, so that line endings are not translated and two readings compare byte for byte.
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The key starts with folder as it was given, so two results compare only when both used the
    // same spelling.
    files[it->path().string()] = bytes.str();
  }
  return files;
}

bool GameDriver::LevelFileExists(const std::string& name) {
  return std::filesystem::is_regular_file("data/Levels/" + name + ".json");
}

// --- Pictures ------------------------------------------------------------------

bool GameDriver::SaveScreenshot(const std::string& path) const {
  if (!running || !ZEK::HasGLContext()) return false;
  // What the X server shows of the window (GL's front buffer reads black on software GL under Xvfb).
  const std::string command =
      "import -window \"$(xdotool search --name '^Evrin Of Karvos$' | head -n 1)\" '" + path + "' > /dev/null 2>&1";
  // The status is that of import; a failed window search shows only as an empty window argument to
  // it.
  return std::system(command.c_str()) == 0 && std::filesystem::exists(path);
}

}  // namespace ZEKTest
