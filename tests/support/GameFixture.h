#pragma once
// The game tests' world. Every test starts from an empty scene ("Main" only),
// fresh engine lists, the run loop's collision set-up and table, a playing
// level manager in the level named kDefaultLevel, new-game progress, the
// committed weapon files, cleared generator and forge state, the seeded random
// function, no input, and a fixed frame time of 1/60 s with no sleep. A test
// builds what it needs in a few lines and then drives frames:
//
//   PlayerController* player = MakePlayer();
//   ZEK::GameObject* bone = MakeObject("Bone", {40, 0, 1}, {20, 20});
//   SendStarted(Collider(player), AddCollider(bone, "SkBone"));
//   Hold(kKeyD);
//   RunFrames(30);
//
// The objects it makes belong to their space (the scene deletes them between
// tests); the fixture owns nothing else. Input is driven through Hold, Release
// and Press (the fixture writes the raw states and runs the edge step each
// frame, so a press reads 2 in its first frame and 1 while held).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Engine/IBase.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Space.h"

class PlayerController;

namespace ZEK {
class ICollider;
class RigidBody;
}  // namespace ZEK

namespace GameTest {

// The virtual-key codes tests press most.
constexpr int kKeySpace = 32, kKeyEscape = 27, kKeyShift = 16, kKeyTab = 9;
constexpr int kKeyA = 'A', kKeyD = 'D', kKeyE = 'E', kKeyS = 'S', kKeyW = 'W';

// The frame time every system reads (FRC), and its measured rate.
void SetFixedFrameTime(double dt);
// One play frame as the run loop plays it, without input, drawing or sleep: the level
// manager's update, every enabled behaviour's update, every late update, then, unless
// paused, bodies and collisions.
void PlayFrame(double dt);

// A component's JSON form, as level and archetype files are written against it.
struct JsonContract {
  const char* type;                         // the name level files give it ("_type")
  bool baseKeys;                            // it writes "name", "enabled" and "uid" before its own keys
  ZEK::json own;                            // its own keys, with their values at construction
  std::vector<std::string> writeOnly = {};  // keys it writes but does not read back
};

// The player MakePlayer builds.
struct PlayerSpec {
  ZEK::Vector3 position{0.0f, 0.0f, 1.0f};
  ZEK::Vector2 scale{100.0f, 150.0f};
  // The descriptor under ".\data\Spine\" its SkeletonAnimComp reads; empty for none.
  std::string skeleton = "Sample_char.anim";
  // Sword, flail and shield made (each reading its weapon file), as its level start does.
  bool weapons = true;
};

class GameFixture : public testing::Test {
 protected:
  static constexpr double kFrameTime = 1.0 / 60.0;
  static constexpr const char* kDefaultLevel = "GameTest";

  void SetUp() override;
  void TearDown() override;

  // --- Scene ---------------------------------------------------------------
  static ZEK::Space* Main();
  // The space of that name, added at the end of the scene's order when missing
  // ("HUD", "MiniMap", "Lights", "Loading Screen", "Pause", ...).
  static ZEK::Space* AddSpace(const char* name);
  // A top-level object of space (Main when null), registered by name, with a started
  // TransformComp "Transform" at the world position and scale.
  static ZEK::GameObject* MakeObject(const std::string& name, const ZEK::Vector3& position = {},
                                     const ZEK::Vector2& scale = {1.0f, 1.0f}, ZEK::Space* space = nullptr);
  // A child of parent (same space), registered by name, with a started "Transform".
  static ZEK::GameObject* MakeChild(ZEK::GameObject* parent, const std::string& name, const ZEK::Vector3& position = {},
                                    const ZEK::Vector2& scale = {1.0f, 1.0f});
  // A started "Collider" (an axis-aligned box of the object's scale) with that "Collision ID".
  static ZEK::ICollider* AddCollider(ZEK::GameObject* object, const std::string& collisionId, bool ghost = false,
                                     bool isStatic = false);
  // A started "RigidBody" without gravity.
  static ZEK::RigidBody* AddBody(ZEK::GameObject* object);
  // A new T on object, initialised and started; its OnLevelStart is not run.
  template <class T>
  static T* Add(ZEK::GameObject* object);
  // The object's collider (first ICollider), or null.
  static ZEK::ICollider* Collider(const ZEK::GameObject* object);
  static ZEK::ICollider* Collider(const ZEK::IComp* component);

  // The real PlayerController on "Player" of Main, beside a started TransformComp, RigidBody,
  // ICollider ("Player"), Emitter, SkeletonAnimComp and SkeletonRenderable; its own-component
  // fields (transform, body, emitter, skeleton, player record) and weapons are set. Its
  // OnLevelStart is not run: a test that wants it calls StartLevel or player->OnLevelStart().
  PlayerController* MakePlayer(const PlayerSpec& spec = {});

  // The level the level manager reports (GameEditor::GetCurrentLevelName): "Gen2", "Forge", ...
  static void SetLevel(const std::string& name);
  // OnLevelStart of every behaviour, in LogicSystem order, as a level load ends.
  static void StartLevel();

  // --- Frames ----------------------------------------------------------------
  // frames play frames at kFrameTime: input step, the level manager's update (level change,
  // buttons, generated rooms, deletions, transforms), every enabled behaviour's update, every
  // late update, then, unless paused, bodies and collisions.
  void RunFrames(int frames = 1);

  // --- Input -----------------------------------------------------------------
  // A key (virtual-key code) held from the next frame on, until Release.
  void Hold(int key);
  void Release(int key);
  // A key down for the next frame only.
  void Press(int key);
  // The same for gamepad buttons 0 to 9 and the hat (0 up, 1 down, 2 left, 3 right).
  void HoldPadButton(int button);
  void ReleasePadButton(int button);
  void PressPadButton(int button);
  void PressHat(int direction);
  // The left mouse button down for the next frame only.
  void Click();
  // The cursor (pixels from the client-area centre, y up) from the next frame on.
  void MoveCursor(float x, float y);

  // --- Random draws ------------------------------------------------------------
  // Random15 answers these draws in order; once they are used up, the seeded generator again.
  void ScriptRandom(std::vector<int> draws);
  // How many scripted draws are still unused.
  std::size_t ScriptedDrawsLeft() const;

  // --- Collision events ------------------------------------------------------
  // What the collision pass raises for a pair: the event to a's object about b, then to b's
  // object about a, delivered at once to every behaviour.
  static void SendStarted(ZEK::ICollider* a, ZEK::ICollider* b);
  static void SendPersisted(ZEK::ICollider* a, ZEK::ICollider* b);
  static void SendExit(ZEK::ICollider* a, ZEK::ICollider* b);
  // One side only: the event to object about other.
  static void SendStartedTo(ZEK::GameObject* object, ZEK::ICollider* other);

  // --- JSON forms --------------------------------------------------------------
  // Checks a component type against its contract: made by name through the registered
  // creators, it writes exactly those keys and values; reading an empty object or a value
  // that is no object changes nothing; every key it reads comes back as it was read.
  static void ExpectJsonContract(const JsonContract& contract);

 private:
  void StepInput();

  std::set<int> heldKeys, pressedKeys;
  std::set<int> heldPadButtons, pressedPadButtons;
  std::set<int> pressedHats;
  bool clickPending = false;
  ZEK::Vector2 cursor;
  std::vector<int> scriptedDraws;
  std::size_t nextDraw = 0;
};

template <class T>
T* GameFixture::Add(ZEK::GameObject* object) {
  T* component = object->AddComponent<T>();
  component->Initialize();
  component->Start();
  return component;
}

}  // namespace GameTest
