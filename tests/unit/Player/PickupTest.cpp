// The pickups made from the committed archetypes: their launch draws, the flame's
// look, each drawn once, the flight to the player and the collection.
#include <algorithm>
#include <cmath>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Game/Player/Drops.h"
#include "Game/Player/Evrin.h"
#include "Game/Player/PlayerController.h"
#include "GameFixture.h"
#include "Platform/Spine/Animation.h"

namespace GameTest {
namespace {

// Spawns pickups from their archetypes and checks what they do until the player takes them. SetUp
// loads the archetypes and the flame's skeleton, and Spawn then hands a test the started component
// to watch. Time moves through RunFrames, while contacts are sent directly with SendStartedTo, so
// collection can be tested without flight. A collected pickup leaves play, so tests take an
// ObjectHandle beforehand and ask it, not the raw pointer, whether the pickup is still there.
class Pickups : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ZEK::RegisterCreators();  // the archetypes name their components by type
    ZEK::ArchetypeManager::Get()->LoadArchetypeList();
    // The importers are registered before the Load below, which has to turn an .anim file into a
    // resource.
    ZEK::RegisterAssetImporters();
    ZEK::ResourceManager::Get()->Load(".\\data\\Spine\\Evrin_flame.anim", true);
  }
  // Gives null both when the archetype could not be made and when the object has no Kind, so one
  // null check in the caller covers the two.
  template <class Kind>
  static Kind* Spawn(const char* archetype, const ZEK::Vector3& at) {
    ZEK::GameObject* made = SpawnStarted(archetype, at);
    return made ? made->GetComponent<Kind>() : nullptr;
  }
  // Reads the world position through the component's owner, so the component must belong to a
  // living object that has a transform.
  static ZEK::Vector3 At(const ZEK::IComp* component) {
    return component->owner->GetComponent<ZEK::TransformComp>()->world.translation;
  }
};

TEST_F(Pickups, TheFlameLaunchesWithSixDrawsAndKeepsItsColours) {
  MakePlayer({.position = {2000.0f, 0.0f, 1.0f}});
  // tint, flame speed, angle, speed, bob speed, bob amplitude
  ScriptRandom({32767, 0, 16384, 32767, 0, 32767});
  auto* evrin = Spawn<Evrin>("AnimatedEvrin", {0.0f, 0.0f, 1.0f});
  ASSERT_NE(evrin, nullptr);
  // Nothing left over means the launch took the six scripted draws. A draw of 0 gives the low end
  // of a range, 32767 the high end and 16384 about the middle.
  EXPECT_EQ(ScriptedDrawsLeft(), 0u);
  const float* tint = evrin->skeletonDrawer->tint;
  EXPECT_EQ(tint[0], 1.0f);
  EXPECT_EQ(tint[1], 1.0f) << "the flame keeps its own colours";
  EXPECT_EQ(tint[2], 1.0f);
  ASSERT_NE(evrin->animation->animationState, nullptr);
  spine::TrackEntry* flame = evrin->animation->animationState->getCurrent(0);
  ASSERT_NE(flame, nullptr);
  EXPECT_EQ(flame->getAnimation()->getName(), "Flame");
  // The second draw is 0, which gives the slowest flame speed, 0.9.
  EXPECT_FLOAT_EQ(flame->getTimeScale(), 0.9f);
  // The middle draw gives 35 + 55 = 90 degrees, straight up, so x is expected near 0 and y near
  // 460. The factor turns degrees into radians.
  const float angle = (35.0f + 0.5f * 110.0f) * 0.017453292f;  // the archetype's 35 to 145 degrees
  EXPECT_NEAR(evrin->velocity.x, std::cos(angle) * 460.0f, 0.5f);
  EXPECT_NEAR(evrin->velocity.y, std::sin(angle) * 460.0f, 0.5f);
  EXPECT_FLOAT_EQ(evrin->bobSpeed, 2.0f);
  EXPECT_FLOAT_EQ(evrin->bobAmplitude, 0.23f);
}

TEST_F(Pickups, EachPickupIsDrawnOnce) {
  MakePlayer();
  for (const char* archetype : {"AnimatedEvrin", "DropHeart", "DropArrow"}) {
    ZEK::GameObject* made = SpawnStarted(archetype, {300.0f, 0.0f, 1.0f});
    ASSERT_NE(made, nullptr) << archetype;
    // Counts the entries in the render lists that this object owns. A drawable entered in two
    // lists, or twice in one, would give 2. Null entries are skipped.
    int listed = 0;
    for (const auto& [space, list] : ZEK::Graphics::Get()->renderLists)
      for (const ZEK::Renderable* drawable : list) listed += drawable && drawable->owner == made;
    EXPECT_EQ(listed, 1) << archetype;
  }
}

TEST_F(Pickups, APickupArcsPausesAndThenHomesInWhenNearOrHovers) {
  MakePlayer({.position = {150.0f, 0.0f, 1.0f}});
  auto* near = Spawn<Drops>("DropHeart", {0.0f, 0.0f, 1.0f});
  auto* far = Spawn<Drops>("DropArrow", {-900.0f, 0.0f, 1.0f});
  ASSERT_TRUE(near && far);
  near->speedMin = near->speedMax = near->gravity = 0.0f;  // launched in place, to watch the phases
  // Spawn has already launched the heart at the archetype's speed. This second start launches it
  // again with the zero speeds set above.
  near->OnLevelStart();
  // Taken while the heart is alive, because near must not be read once the player has collected
  // it.
  const ZEK::ObjectHandle nearObject(near->owner);
  // At 60 frames a second, 26 frames are 0.433 s. The next 5 reach 0.517 s, short of the 0.55 s at
  // which arc and pause are over, and 3 more reach 0.567 s, when homing has begun.
  RunFrames(26);  // within the 0.45 s arc
  EXPECT_FALSE(near->homing);
  EXPECT_LT(far->velocity.y, 0.0f) << "the arc falls back";
  RunFrames(5);  // within its 0.1 s pause
  EXPECT_FALSE(near->homing) << "the pause leaves the pickup alone";
  RunFrames(3);
  ASSERT_TRUE(nearObject.IsAlive());
  EXPECT_TRUE(near->homing);
  const ZEK::Vector2 v = near->body->velocity;  // the homing speed, after one step of the body's drag
  // The player stands 150 units to the right at the same height, so the pull lies entirely along
  // x.
  EXPECT_NEAR(v.x, 700.0f * near->body->drag, 1.0f);
  EXPECT_NEAR(v.y, 0.0f, 1.0f);
  RunFrames(30);
  EXPECT_FALSE(nearObject.IsAlive()) << "collected on reaching the player";
  EXPECT_FALSE(far->homing) << "out of reach it hovers";
  // The reference for the hover: x must stay here during the next 60 frames while y swings by more
  // than half a unit.
  const ZEK::Vector3 hovering = At(far);  // its glide out of the arc has died out
  float low = hovering.y, high = hovering.y;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    low = std::min(low, At(far).y);
    high = std::max(high, At(far).y);
  }
  EXPECT_NEAR(At(far).x, hovering.x, 0.5f);
  EXPECT_GT(high - low, 0.5f) << "it bobs up and down";
}

// Two contacts in one pass (the player's body and its shield both carry "Player") collect once.
TEST_F(Pickups, APickupIsCollectedOnceEvenWhenTouchedTwice) {
  PlayerController* player = MakePlayer();
  const int before = player->currency;
  // Measures one pickup's worth by adding it directly. The counter therefore already holds one
  // step before the flame is touched, and the expected total is two steps; a second collection
  // would make it three.
  player->AddEvrin(1.0f);
  const int step = player->currency - before;  // what one pickup adds to the counter
  auto* evrin = Spawn<Evrin>("AnimatedEvrin", {0.0f, 0.0f, 1.0f});
  ASSERT_NE(evrin, nullptr);
  const ZEK::ObjectHandle pickup(evrin->owner);
  SendStartedTo(evrin->owner, Collider(player));
  SendStartedTo(evrin->owner, Collider(player));
  EXPECT_EQ(player->currency, before + 2 * step);
  // Read before another frame runs: the handle already reports the pickup gone, yet the test still
  // reads the component through its pointer.
  EXPECT_TRUE(evrin->collected);
  EXPECT_FALSE(pickup.IsAlive()) << "taken out of play at once";
  RunFrames(1);
}

TEST_F(Pickups, InTheTutorialAPickupVanishesWithoutEffect) {
  // Set before the player and the pickups are made, so that they start in the tutorial level.
  SetLevel("FirstRoom");
  PlayerController* player = MakePlayer();
  const int currency = player->currency, arrows = player->arrows, health = player->health;
  for (const char* archetype : {"AnimatedEvrin", "DropHeart", "DropArrow"}) {
    ZEK::GameObject* made = SpawnStarted(archetype, {0.0f, 0.0f, 1.0f});
    const ZEK::ObjectHandle pickup(made);
    SendStartedTo(made, Collider(player));
    EXPECT_FALSE(pickup.IsAlive()) << archetype;
  }
  EXPECT_EQ(player->currency, currency);
  EXPECT_EQ(player->arrows, arrows);
  EXPECT_EQ(player->health, health);
}

TEST_F(Pickups, PausingFreezesTheFlameAndItsFlight) {
  // Far from the flame, so that neither homing nor collection interferes with the flight being
  // frozen.
  MakePlayer({.position = {2000.0f, 0.0f, 1.0f}});
  auto* evrin = Spawn<Evrin>("AnimatedEvrin", {0.0f, 0.0f, 1.0f});
  RunFrames(40);
  const ZEK::Vector3 at = At(evrin);
  const float age = evrin->age;
  ZEK::GameEditor::Get()->paused = true;
  RunFrames(20);
  EXPECT_EQ(evrin->animation->timeScale, 0.0f);
  EXPECT_EQ(evrin->age, age);
  EXPECT_EQ(At(evrin).y, at.y);
  ZEK::GameEditor::Get()->paused = false;
  RunFrames(1);
  // The flame's speed is drawn here, not scripted. Its lowest value is 0.9, so anything above 0.85
  // shows that the animation runs again.
  EXPECT_GT(evrin->animation->timeScale, 0.85f);
}

}  // namespace
}  // namespace GameTest
