// The game tests' fixture does what the run loop does: frames, input edges,
// deferred deletion, collision events to both objects, scripted draws; and
// the creator table names a class for every one of its 61 names.
#include "Engine/Core/Input.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Logic/Behavior.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Game/GameCreators.h"
#include "Game/Player/PlayerController.h"
#include "GameFixture.h"
#include "Platform/Random.h"

namespace GameTest {
namespace {

// Counts what reaches its object.
class Probe : public ZEK::Behavior {
 public:
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
  // Both objects of a contact receive events, so only one addressed to this owner is counted, and
  // the id stored is that of the collider it met.
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent* e) override {
    if (e->object == owner) started.push_back(e->other->collisionId);
  }
  int updates = 0, lateUpdates = 0;
  std::vector<std::string> started;
};

using Fixture = GameFixture;

TEST_F(Fixture, FramesRunBehavioursBodiesAndDeferredDeletion) {
  ZEK::GameObject* mover = MakeObject("Mover", {0, 0, 1}, {10, 10});
  ZEK::RigidBody* body = AddBody(mover);
  // The distance expected below, 60 * 3/60 = 3 units, holds only if a drag of 1 leaves the
  // velocity undiminished.
  body->drag = 1.0f;
  body->velocity = {60.0f, 0.0f};
  auto* probe = Add<Probe>(mover);
  ZEK::GameObject* doomed = MakeObject("Doomed");
  // Destroying only marks the object; the lookup right after still finds it, and the frames run
  // below remove it.
  ZEK::DestroyObject(doomed, Main());
  EXPECT_NE(Main()->FindObject("Doomed"), nullptr) << "still there until the next frame";

  RunFrames(3);
  EXPECT_EQ(probe->updates, 3);
  EXPECT_EQ(probe->lateUpdates, 3);
  EXPECT_NEAR(mover->GetComponent<ZEK::TransformComp>()->world.position.x, 3.0f, 1e-3f) << "60 units/s for 3/60 s";
  EXPECT_EQ(Main()->FindObject("Doomed"), nullptr);
}

TEST_F(Fixture, InputReadsPressedInItsFirstFrameThenHeld) {
  ZEK::Input* input = ZEK::Input::Get();
  // A key state is 2 in its first frame, 1 while held and 0 when up. Hold keeps D down, giving 2
  // then 1, while Press lasts a single frame, giving Space 2 then 0.
  Hold(kKeyD);
  Press(kKeySpace);
  RunFrames();
  EXPECT_EQ(input->keys[kKeyD], 2);
  EXPECT_EQ(input->keys[kKeySpace], 2);
  EXPECT_TRUE(input->anyKeyPressed);
  EXPECT_EQ(input->DigitalAxis("Horizontal"), 1.0f);
  RunFrames();
  EXPECT_EQ(input->keys[kKeyD], 1);
  EXPECT_EQ(input->keys[kKeySpace], 0);
  Release(kKeyD);
  PressPadButton(0);
  RunFrames();
  EXPECT_EQ(input->keys[kKeyD], 0);
  EXPECT_EQ(input->joyButtons[0], 2);
  EXPECT_TRUE(input->anyJoystickPressed);
}

TEST_F(Fixture, CollisionEventsReachBothObjects) {
  auto* a = Add<Probe>(MakeObject("A"));
  auto* b = Add<Probe>(MakeObject("B"));
  // The ids arrive crosswise: A owns the "Player" collider and so records "SkBone", and B the
  // reverse.
  SendStarted(AddCollider(a->owner, "Player"), AddCollider(b->owner, "SkBone"));
  EXPECT_EQ(a->started, std::vector<std::string>{"SkBone"});
  EXPECT_EQ(b->started, std::vector<std::string>{"Player"});
}

TEST_F(Fixture, ScriptedDrawsComeFirstThenTheSeededGenerator) {
  // Learns the generator's first value for this seed, then seeds again. The last draw of the test
  // must equal that value, which shows that scripted draws do not advance the generator.
  ZEK::SeedRandom15(7);
  const int seeded = ZEK::Random15();
  ZEK::SeedRandom15(7);
  // The third value is out of range on purpose: 40000 is clamped to 32767, whereas cutting it to
  // 15 bits would give 7232.
  ScriptRandom({0, 32767, 40000});
  EXPECT_EQ(ZEK::Random15(), 0);
  EXPECT_EQ(ZEK::Random15(), 32767);
  EXPECT_EQ(ZEK::Random15(), 32767) << "kept within 15 bits";
  EXPECT_EQ(ScriptedDrawsLeft(), 0u);
  EXPECT_EQ(ZEK::Random15(), seeded);
}

TEST_F(Fixture, ThePlayerStandsReadyWithItsComponentsAndWeapons) {
  PlayerController* player = MakePlayer();
  EXPECT_EQ(Main()->FindObject("Player"), player->owner);
  EXPECT_EQ(Collider(player)->collisionId, "Player");
  // Assertions rather than expectations guard the pointers that the following lines dereference.
  ASSERT_NE(player->body, nullptr);
  ASSERT_NE(player->skeleton, nullptr);
  EXPECT_NE(player->skeleton->skeleton, nullptr) << "the sample skeleton is loaded";
  ASSERT_NE(player->CarriedWeapon(), nullptr);
  EXPECT_EQ(player->CarriedWeapon()->GetName(), "Sword");
  // CarriedWeapon looks the weapon up by this index at each call, so changing the field is enough
  // to switch. Index 3 has no weapon and gives null, which callers have to expect.
  player->carriedWeapon = 2;
  EXPECT_EQ(player->CarriedWeapon()->GetDamage(), 5.0f);
  player->carriedWeapon = 3;
  EXPECT_EQ(player->CarriedWeapon(), nullptr);
}

TEST_F(Fixture, EveryNameOfTheCreatorTableMakesItsClass) {
  // The factory makes objects by name from what is registered, so this comes before the first
  // Create.
  ZEK::RegisterCreators();
  ZEK::Factory* factory = ZEK::Factory::Get();
  for (const char* name : ZEK::kCreatorOrder) {
    const std::string type = name;
    if (type == "Sword" || type == "Flail" || type == "Shield") continue;  // they write their files
    ZEK::IBase* made = factory->Create(name);
    ASSERT_NE(made, nullptr) << name;
    // Behavior reports IComp's record and Weapon IBase's; every other class its own name.
    const std::string expected = type == "Behavior" ? "IComp" : type == "Weapon" ? "IBase" : type;
    EXPECT_EQ(made->GetTypeNameOf(), expected) << name;
    // The caller owns what Create returns.
    delete made;
  }
  // The size also counts the three weapons skipped in the loop.
  EXPECT_EQ(ZEK::GameCreatorTable().size(), 61u);
}

}  // namespace
}  // namespace GameTest
