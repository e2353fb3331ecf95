#pragma once
// The boss's tests' world: the game fixture with a boss built as the level's
// archetype builds it (transform at the 420 scale, body, "Boss" collider,
// emitter, BossBehavior), optionally inside a room, a HUD with the "BossHealth"
// bar, and the real player. A test starts the boss with StartBoss, which runs
// its level start as the adopting room does and skips the one-frame intro.
#include <algorithm>
#include <string>

#include "Engine/Audio/Emitter.h"
#include "Engine/Core/FRC.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Enemies/BossBehavior.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Player/PlayerController.h"
#include "GameFixture.h"

namespace GameTest {

class BossFixture : public GameFixture {
 protected:
  static constexpr float kScale = 420.0f;
  static constexpr float kBarWidth = 920.0f;

  // An empty world again, for the next case of a table.
  void Fresh() {
    TearDown();
    SetUp();
  }

  // The boss at position; inside a room object "BossRoom" at the origin when inRoom.
  BossBehavior* MakeBoss(const ZEK::Vector3& position = {0.0f, 0.0f, 0.0f}, bool inRoom = false) {
    ZEK::GameObject* parent = inRoom ? MakeRoom() : nullptr;
    ZEK::GameObject* object =
        parent ? MakeChild(parent, "Boss", position, {kScale, kScale}) : MakeObject("Boss", position, {kScale, kScale});
    AddBody(object);
    ZEK::ICollider* collider = AddCollider(object, "Default");
    collider->offsetScaleX = -200.0f;
    collider->offsetScaleY = -120.0f;
    Add<Emitter>(object)->SetName("Emitter");
    auto* boss = Add<BossBehavior>(object);
    boss->SetName("BossBehavior");
    return boss;
  }

  // A room whose enemy list holds nothing yet (the room's own start is the generator's).
  ZEK::GameObject* MakeRoom() {
    ZEK::GameObject* room = MakeObject("BossRoom", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f});
    Add<Generator::DefaultRooms>(room);
    return room;
  }

  // What the adopting room does: level start, enabled, on the room's list; the intro passed.
  void StartBoss(BossBehavior* boss) {
    boss->OnLevelStart();
    boss->SetEnabled(true);
    if (auto* room = Room(boss)) room->enemies.push_back(ZEK::ObjectHandle(boss->owner));
    boss->introDone = true;
  }

  static Generator::DefaultRooms* Room(const BossBehavior* boss) {
    return boss->startRoom.Component<Generator::DefaultRooms>();
  }
  // The room's list holds the object of handle (which may be gone by now).
  static bool Listed(const Generator::DefaultRooms* room, const ZEK::ObjectHandle& handle) {
    return std::find(room->enemies.begin(), room->enemies.end(), handle) != room->enemies.end();
  }

  // "HUD" with the boss bar full at (0, 500), kBarWidth wide.
  ZEK::TransformComp* MakeBar() {
    ZEK::GameObject* bar = MakeObject("BossHealth", {0.0f, 500.0f, 2.0f}, {kBarWidth, 28.0f}, AddSpace("HUD"));
    return bar->GetComponent<ZEK::TransformComp>();
  }

  // The player without a skeleton, carrying weapon (0 sword 5, 1 flail 15, 2 shield 5).
  PlayerController* MakeArmedPlayer(const ZEK::Vector3& position, int weapon = kSwordIndex) {
    PlayerSpec spec;
    spec.position = position;
    spec.skeleton = "";
    PlayerController* player = MakePlayer(spec);
    player->carriedWeapon = weapon;
    return player;
  }

  // A hitbox of the player's kind ("Attack", "arrow", "Shield") touching the boss.
  void Strike(BossBehavior* boss, const std::string& id) {
    ZEK::GameObject* hitbox = MakeObject(id + "Box", {5000.0f, 5000.0f, 1.0f}, {10.0f, 10.0f});
    SendStartedTo(boss->owner, AddCollider(hitbox, id, true));
  }

  // One frame of frameTime seconds for the boss alone.
  static void TickBoss(BossBehavior* boss, double frameTime) {
    ZEK::FRC::Get()->frameTime = frameTime;
    boss->Update();
    ZEK::FRC::Get()->frameTime = kFrameTime;
  }

  // Starts the boss and lets it chase a player out of reach. Hits land then: the states that
  // ask for another state every frame (idle, decide) would talk the machine out of the hit.
  void StartChasing(BossBehavior* boss) {
    StartBoss(boss);
    ASSERT_TRUE(RunUntil(boss, BossBehavior::kChase, 3));
  }

  // Frames until the boss's machine is in state, at most limit; false when it never got there.
  bool RunUntil(const BossBehavior* boss, int state, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (boss->machine.CurrentId() == state) return true;
      RunFrames();
    }
    return boss->machine.CurrentId() == state;
  }

  static ZEK::Vector3 WorldOf(const ZEK::GameObject* object) {
    return object->GetComponent<ZEK::TransformComp>()->world.translation;
  }
  static ZEK::Vector2 ScaleOf(const ZEK::GameObject* object) {
    return object->GetComponent<ZEK::TransformComp>()->world.scale;
  }
};

}  // namespace GameTest
