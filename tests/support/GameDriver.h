#pragma once
// The real game in this process, driven frame by frame: the engine with the
// game installed, started as the program entries start it (play mode in
// "Intro", or the editor's edit mode), on the data/ of the working directory
// (enter a scratch copy first, Scratch.h). Frames run at a fixed frame time
// with no sleep. Keys and mouse buttons go in as SDL events through the one
// event pump, the gamepad is an SDL virtual joystick, and the cursor is placed
// through Input's cursor source, so injected input takes the path real input
// takes. With `window` the engine opens its real window and GL context (an X
// server is needed); without, it runs with neither and draws nothing.
//
// Waits run frames until their condition holds or their frame budget is spent;
// then they answer false and Failure() says what was awaited, the level the
// game is in and the frames run. One driver at a time per process: it owns
// the engine from Start to its destructor, which shuts the engine down as the
// program's exit does (progress reset, level list and resource list written)
// and deletes every registry singleton. Objects and components it answers
// belong to the scene and are valid until the next frame.
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Game/Player/Progression.h"

typedef struct _SDL_Joystick SDL_Joystick;

namespace ZEK {
class Space;
}  // namespace ZEK

namespace ZEKTest {

struct DriverOptions {
  bool window = false;       // the real window and GL context (needs an X server)
  bool startPlaying = true;  // the game's start in "Intro"; false: the editor's edit mode
  double frameTime = 1.0 / 60.0;
  unsigned seed = 1;  // the 15-bit random function's seed after start-up
  // With a window: wait for the GPU at the end of each frame's drawing, so the drawing's
  // time holds the GPU's work (benchmarks).
  bool finishDrawing = false;
};

// Wall-clock seconds of the last frame: the whole of it, the game state's update, and its
// drawing (swap included, and the GPU's work with finishDrawing).
struct FrameTimes {
  double frame = 0.0;
  double update = 0.0;
  double drawing = 0.0;
};

// A weapon file's two values; damage is negative when the file cannot be read.
struct WeaponFile {
  double damage = -1.0;
  int upgrades = 0;
};

// One level change the game carried out: the level's name and the frame that loaded it.
struct LevelVisit {
  std::string level;
  long frame = 0;
};

class GameDriver {
 public:
  GameDriver() = default;
  ~GameDriver();
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  // Starts SDL and the engine and begins the run; false (with Failure()) when either fails.
  bool Start(const DriverOptions& options = {});
  // Shuts the engine down now, as the program's exit does; nothing when it is not running.
  void Stop();
  bool Running() const { return running; }

  // --- Frames ------------------------------------------------------------------
  // Runs frames; false once the program's loop has ended (Alt+F4, the window's running flag).
  bool RunFrames(int frames = 1);
  long Frames() const { return frames; }
  // Frames until the level of that name is loaded and no change is pending. False after
  // budget frames, when the level reached has no file, or when the loop ends.
  bool WaitForLevel(const std::string& name, int budget);
  // Frames until the level's loading screen is over (a generated level is built and the
  // screen has faded), so the player is in play; at once in a level without one.
  bool WaitForPlay(int budget);
  // Frames until done() holds (checked before each frame; each, when given, runs after the
  // check and before the frame, to act on the game); what names it in Failure().
  bool WaitUntil(const std::string& what, const std::function<bool()>& done, int budget,
                 const std::function<void()>& each = nullptr);
  const std::string& Failure() const { return failure; }
  // Sets Failure() to what, with the level and the frame, and answers false (for steps built on these).
  bool FailWith(const std::string& what);
  // Adds "; " and more to Failure() (what a step saw when its wait failed) and answers false.
  bool AddToFailure(const std::string& more);
  const FrameTimes& LastFrame() const { return times; }
  // Window only: runs one frame and answers how many pixels its drawing rasterised over all
  // passes and render targets (every fragment counted, none rejected by depth); 0 without GL.
  std::uint64_t CountFramePixels();
  // "Intro" at start, then every level the game changed to, in order.
  const std::vector<LevelVisit>& Levels() const { return visits; }

  // --- Input -------------------------------------------------------------------
  // Keys by virtual-key code ('A', 32 space, 27 Escape, 16 Shift, 115 F4).
  void HoldKey(int vk);
  void ReleaseKey(int vk);
  // Down for the next frame only.
  void PressKey(int vk);
  void ReleaseAllKeys();
  // The left mouse button: down for the next frame only, or held until released.
  void Click();
  void HoldMouse(bool down);
  // The cursor in client pixels from the top-left corner, y down, from the next frame on.
  void MoveCursorToPixel(int x, int y);
  // The cursor over the object's world position as the first camera of its space shows it
  // (the camera the menu buttons of that space are hovered through); false without one.
  bool MoveCursorOver(const ZEK::GameObject* object);
  // The gamepad, in the raw layout (buttons 0-9, axes 0-5, hat bits 1 up 2 right 4 down 8 left):
  // attached on first use as an SDL virtual joystick and opened by the engine in the next frame.
  void HoldPadButton(int button);
  void ReleasePadButton(int button);
  void PressPadButton(int button);
  void SetPadAxis(int axis, int value);
  void SetPadHat(int bits);
  // Focus as the run loop reads it (held from the start).
  void SetFocus(bool focused) { focus = focused; }

  // --- The scene ---------------------------------------------------------------
  std::string Level() const;
  ZEK::Space* FindSpace(const std::string& name) const;
  // The first object of that name in any space (scene order), or in the named space.
  ZEK::GameObject* Find(const std::string& name) const;
  ZEK::GameObject* Find(const std::string& space, const std::string& name) const;
  // Every object in play, in scene order, whose component list holds a component of that type.
  std::vector<ZEK::GameObject*> FindWith(const std::string& typeName) const;
  // The first component of that exact type name on the named object, or null.
  ZEK::IComp* Component(const std::string& object, const std::string& typeName) const;
  template <class T>
  T* Component(const std::string& object) const;
  // What a weapon's strike box touching target raises: a collision start on target about a
  // collider of that "Collision ID" ("Attack", "arrow", "Shield"), then its exit.
  void HitWith(ZEK::GameObject* target, const std::string& collisionId);

  // The object set down at onto's world position (its own depth kept), at rest; false when
  // either is null or has no transform. A player set on a door passes it at the next
  // collision pass.
  static bool SetOnto(ZEK::GameObject* object, const ZEK::GameObject* onto);

  // count objects of the archetypes (taken in turn) on a ring of the given radii around the
  // object of that name in the first space, made as game code makes them (InstantiateAt, then
  // every behaviour's level start at once). Answers how many were made.
  int PlaceAround(const std::string& object, const std::vector<std::string>& archetypes, int count,
                  float radiusX = 420.0f, float radiusY = 260.0f);

  // --- Files -------------------------------------------------------------------
  static Progress ReadProgress();
  static nlohmann::json ReadProgressFile();
  // "Sword", "Flail" or "Shield".
  static WeaponFile ReadWeapon(const std::string& name);
  static bool LevelFileExists(const std::string& name);

  // --- Pictures (window only) ----------------------------------------------------
  // The window as the X server shows it now, as a PNG (ImageMagick's import, found by its
  // title with xdotool); false without a window or when nothing was written.
  bool SaveScreenshot(const std::string& path) const;

 private:
  bool Frame();
  void PushKey(int vk, bool down);
  void PushMouse(bool down);
  SDL_Joystick* Pad();
  void ReleasePressed();
  void Fail(const std::string& what, long since);

  DriverOptions options;
  bool running = false;
  bool ended = false;
  bool focus = true;
  long frames = 0;
  double clockNow = 0.0;
  int cursorX = 0, cursorY = 0;
  std::set<int> pressedKeys;
  std::set<int> pressedPadButtons;
  bool clickPending = false;
  int padDevice = -1;
  SDL_Joystick* pad = nullptr;
  std::vector<LevelVisit> visits;
  std::string failure;
  FrameTimes times;
  bool countPixels = false;
  std::uint64_t countedPixels = 0;
  friend class TimedLevel;
};

// The bytes of every file under folder (recursively), by path; empty when it does not exist.
// What a run must leave as it found it is compared through it.
std::map<std::string, std::string> FilesUnder(const std::string& folder);

template <class T>
T* GameDriver::Component(const std::string& object) const {
  ZEK::GameObject* found = Find(object);
  return found ? found->GetComponent<T>() : nullptr;
}

}  // namespace ZEKTest
