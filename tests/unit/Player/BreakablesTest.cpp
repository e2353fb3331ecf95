// Vessels and statues from the committed archetypes: the statues' crack stages and
// dust, the vessels' loot with the seeded random draws, the flail's one object a
// swing, the fade, and a collider removed outside the collision pass.
#include <algorithm>
#include <string>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Graphics/Components/ParticleSystem.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Player/Breakables.h"
#include "Game/Player/Pickup.h"
#include "Game/Player/PlayerController.h"
#include "GameFixture.h"

namespace GameTest {
namespace {

// Spawns vessels and statues from their archetypes, strikes them and watches what the blow does at
// once and what waits for a later frame. Hit sends the collision event straight to the object, so
// most tests need no overlap; the last one moves the sword into the vessel and lets the real pass
// find it. Pictures of statues, dust and the broken flag change within the hit, while loot and the
// collider's removal follow in the vessel's next update. The player is switched off and parked far
// below, and tests set its weapon fields by hand.
class BreakableWorld : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ZEK::RegisterCreators();
    // The archetypes must be loaded before the first Place, which spawns by archetype name.
    ZEK::ArchetypeManager::Get()->LoadArchetypeList();
    player = MakePlayer({.position = {0.0f, -900.0f, 1.0f}});
    player->enabled = false;  // its own frame belongs to the player's tests
    sword = AddCollider(MakeObject("sword", {0.0f, -900.0f, 1.0f}), "Attack");
  }
  // Gives null when nothing was spawned or the object has no Breakables, so callers assert on it
  // before a long test.
  static Breakables* Place(const char* archetype, float x = 0.0f, float y = 0.0f) {
    ZEK::GameObject* made = SpawnStarted(archetype, {x, y, 1.0f});
    return made ? made->GetComponent<Breakables>() : nullptr;
  }
  static std::string Picture(const Breakables* breakable) {
    return breakable->owner->GetComponent<ZEK::Renderable>()->GetTextureName();
  }
  // Objects queued for deletion can still be found by name until the queue is emptied, so they are
  // left out of the count.
  static int Count(const char* name) {
    std::vector<ZEK::GameObject*> found;
    Main()->FindObjects(name, found);
    return static_cast<int>(std::count_if(found.begin(), found.end(), [](auto* o) { return !o->pendingDestruction; }));
  }
  void Hit(const Breakables* breakable, ZEK::ICollider* with = nullptr) {
    // Without a collider of its own, a test strikes with the "Attack" collider made in SetUp.
    SendStartedTo(breakable->owner, with ? with : sword);
  }

  PlayerController* player = nullptr;
  ZEK::ICollider* sword = nullptr;
};

TEST_F(BreakableWorld, StatuesCrackHitByHitAndOnlyTheDummyNeverDoes) {
  struct Case {
    const char* statue;
    // The number of pictures is also the number of hits: three for the Minotaur statue, whose
    // third hit leaves the second crack picture in place.
    std::vector<std::string> pictures;  // after each hit; the last one stays
  };
  const Case cases[] = {
      {"StatueMino", {"Statue_Mino broken 1.png", "Statue_Mino broken 2.png", "Statue_Mino broken 2.png"}},
      {"StatueSpartan", {"Statue_Spartan broken 1.png", "Statue_Spartan broken 2.png"}},
      {"StatueZeus", {"Statue_Zeus broken.png", "Statue_Zeus broken.png"}},
      {"StatueArcher", {"Statue_Archer broken.png"}},
      {"DummySpartan", {"Statue_Spartan.png", "Statue_Spartan.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statue);
    Breakables* statue = Place(c.statue);
    ASSERT_NE(statue, nullptr);
    EXPECT_TRUE(statue->statue);
    for (std::size_t hit = 0; hit < c.pictures.size(); ++hit) {
      Hit(statue);
      // The picture is read before a frame runs, so the crack has to appear in the hit itself.
      EXPECT_EQ(Picture(statue), ".\\data\\Images\\" + c.pictures[hit]) << "hit " << hit + 1;
      RunFrames(1);
    }
    // The conversion to std::string makes this a comparison of text and not of pointers.
    EXPECT_EQ(statue->broken, std::string(c.statue) != "DummySpartan");
    EXPECT_FALSE(statue->lootPending) << "statues drop nothing";
    EXPECT_TRUE(statue->owner->GetComponent<ZEK::ICollider>()) << "statues stay";
    ZEK::DestroyObject(statue->owner, Main());
    // Deletion is deferred, so a frame clears this statue away before the next one is placed on
    // the same spot.
    RunFrames(1);
  }
}

TEST_F(BreakableWorld, StatueDustRisesAtItsFootAndTheArchersFurtherRight) {
  for (const auto& [name, shift] : {std::pair{"StatueArcher", 15.0f}, std::pair{"StatueZeus", 0.0f}}) {
    Breakables* statue = Place(name, 300.0f, 100.0f);
    Hit(statue);
    ZEK::GameObject* dust = statue->dust.Get();
    ASSERT_NE(dust, nullptr) << name;
    EXPECT_EQ(dust->name, "StatueDust");
    const ZEK::Vector3 at = dust->GetComponent<ZEK::TransformComp>()->world.translation;
    // The dust sits 20 left of the statue and 30 below it: 300 - 20 = 280 and 100 - 30 = 70, with
    // the archer's at 295.
    EXPECT_FLOAT_EQ(at.x, 280.0f + shift) << name;
    EXPECT_FLOAT_EQ(at.y, 70.0f) << name;
  }
}

// The roll: a = draw % 3 (2: nothing), n = draw % 7 + 3 currency pickups, r = draw % 100 + 1
// against the chances 50 (currency) and 20 (heart); the rest is a bolt.
TEST_F(BreakableWorld, AVesselsLootFollowsTheDraws) {
  struct Case {
    // The trace below prints the first two draws, so a case needs at least two even when the first
    // already ends the roll.
    std::vector<int> draws;
    int flames, hearts, bolts;
  };
  const Case cases[] = {
      {{2, 0}, 0, 0, 0},         // one break in three drops nothing
      {{0, 4, 49}, 7, 0, 0},     // r 50: currency
      {{1, 0, 50}, 0, 1, 0},     // r 51: a heart
      {{3, 6, 69}, 0, 1, 0},     // r 70: still a heart
      {{0, 13, 70}, 0, 0, 1},    // r 71: a bolt
      {{4, 2, 32767}, 0, 1, 0},  // a 1, r 68: the top draw
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "draws " << c.draws[0] << "," << c.draws[1]);
    TearDown();  // a fresh world: the flames of a drop draw every frame
    SetUp();
    Breakables* vessel = Place("Vessel", 200.0f, 50.0f);
    Hit(vessel);
    ASSERT_TRUE(vessel->broken);
    EXPECT_TRUE(vessel->lootPending);
    // Taken after the hit and before the roll, so the differences below hold just what the roll
    // dropped.
    const int flames = Count("AnimatedEvrin"), hearts = Count("DropHeart"), bolts = Count("DropArrow");
    // The roll is made in the vessel's update and not in the hit, so the draws are scripted
    // between the two. For {0, 4, 49} the update gets a = 0, n = 4 + 3 = 7 and r = 50, which drops
    // seven currency pickups.
    ScriptRandom(c.draws);
    RunFrames(1);
    EXPECT_FALSE(vessel->lootPending);
    EXPECT_EQ(Count("AnimatedEvrin") - flames, c.flames);
    EXPECT_EQ(Count("DropHeart") - hearts, c.hearts);
    EXPECT_EQ(Count("DropArrow") - bolts, c.bolts);
  }
}

TEST_F(BreakableWorld, AHeartOrBoltLandsBesideTheVessel) {
  Breakables* vessel = Place("Vessel", 200.0f, 50.0f);
  Hit(vessel);
  // The draws give a = 0 and r = 61, which lies above 50 and not above 70: a heart.
  ScriptRandom({0, 0, 60});
  RunFrames(1);
  ZEK::GameObject* heart = Main()->FindObject("DropHeart");
  ASSERT_NE(heart, nullptr);
  const ZEK::Vector3 at = heart->GetComponent<ZEK::TransformComp>()->world.translation;
  EXPECT_NEAR(at.x, 240.0f, 10.0f) << "40 right of the vessel, one frame into its launch";
  EXPECT_NEAR(at.y, 40.0f, 10.0f);
}

TEST_F(BreakableWorld, InTheTutorialVesselsBreakWithoutLoot) {
  // The level is named before the vessel is spawned, so its level start already runs in the
  // tutorial.
  SetLevel("FirstRoom");
  Breakables* vessel = Place("Vessel");
  Hit(vessel);
  EXPECT_TRUE(vessel->broken);
  EXPECT_FALSE(vessel->lootPending);
  // Elsewhere these draws would give r = 2 and so three currency pickups; here all three must be
  // left over.
  ScriptRandom({0, 0, 1});
  RunFrames(1);
  EXPECT_EQ(Count("AnimatedEvrin"), 0);
  EXPECT_EQ(ScriptedDrawsLeft(), 3u);
}

TEST_F(BreakableWorld, AFlailSwingBreaksOneVesselAndABoltLeavesTheSwingAlone) {
  Breakables* first = Place("Vessel", -200.0f);
  Breakables* second = Place("Vessel", 200.0f);
  // The flail is known by the player's carried weapon, not by the collider that strikes, which is
  // still the fixture's sword.
  player->carriedWeapon = kFlailIndex;
  Hit(first);
  Hit(second);
  EXPECT_TRUE(first->broken);
  // The first hit set flailHit, and while it is set further flail blows break nothing.
  EXPECT_FALSE(second->broken) << "one object a swing";
  EXPECT_TRUE(player->flailHit);
  // The player's own frame is switched off, so the test has to end the swing itself.
  player->flailHit = false;  // the swing ended
  ZEK::ICollider* bolt = AddCollider(MakeObject("Bolt", {0.0f, -900.0f, 1.0f}), "arrow");
  Hit(second, bolt);
  EXPECT_TRUE(second->broken) << "a bolt breaks it like a blow";
  EXPECT_FALSE(player->flailHit) << "and is no flail swing";
}

TEST_F(BreakableWorld, AShieldChargeBreaksAndAWalkDoesNot) {
  Breakables* vessel = Place("Vessel");
  // The partner is the player's own body, which counts as a blow only while shieldCharging is set.
  Hit(vessel, Collider(player));
  EXPECT_FALSE(vessel->broken);
  player->shieldCharging = true;
  Hit(vessel, Collider(player));
  EXPECT_TRUE(vessel->broken);
}

TEST_F(BreakableWorld, AShatteredVesselDustsThenFadesAway) {
  Breakables* vessel = Place("Vessel");
  const ZEK::ObjectHandle object(vessel->owner);
  Hit(vessel);
  // A copy of the handle, so the dust can be followed without going through the vessel.
  ZEK::ObjectHandle dust = vessel->dust;
  ASSERT_TRUE(dust.IsAlive());
  EXPECT_EQ(dust.Get()->name, "Dust");
  RunFrames(1);
  EXPECT_FALSE(dust.Component<ZEK::ParticleSystem>()->Looping) << "one puff";
  EXPECT_EQ(Picture(vessel), ".\\data\\Images\\brokenVessel.png");
  // With the frame before, this is 125 frames or about 2.08 s, just past the dust's two seconds.
  RunFrames(124);
  EXPECT_FALSE(dust.IsAlive()) << "gone after 2 s";
  EXPECT_LT(vessel->owner->GetComponent<ZEK::Renderable>()->tint[3], 1.0f) << "fading";
  // This is frame 170. A fade of two thirds of a second takes about 40 frames and had begun by
  // frame 125, so it is over.
  RunFrames(45);
  EXPECT_FALSE(object.IsAlive()) << "faded away in about two thirds of a second";
}

// The hit arrives from inside the collision pass: the collider leaves the tests at once and
// is removed at the vessel's next update; its destructor takes it out of every contact.
TEST_F(BreakableWorld, AVesselBrokenInTheCollisionPassRemovesItsColliderAfterIt) {
  Breakables* vessel = Place("Vessel", 0.0f, 0.0f);
  ZEK::ICollider* collider = vessel->owner->GetComponent<ZEK::ICollider>();
  // The sword now overlaps the vessel at the origin, and the event comes from the pass instead of
  // from Hit.
  sword->owner->GetComponent<ZEK::TransformComp>()->SetPosition({0.0f, -20.0f, 1.0f});
  RunFrames(1);  // the pass finds the blow
  ASSERT_TRUE(vessel->broken);
  EXPECT_EQ(vessel->owner->GetComponent<ZEK::ICollider>(), collider) << "not from inside the pass";
  EXPECT_FALSE(collider->IsEnabled()) << "but out of the tests";
  RunFrames(1);
  EXPECT_EQ(vessel->owner->GetComponent<ZEK::ICollider>(), nullptr);
  ZEK::CollisionSystem* system = ZEK::CollisionSystem::Get();
  // Both lists are searched, since a contact of the last frame could still hold the removed
  // collider in the previous one.
  for (const auto* contacts : {&system->CurrentContacts(), &system->PreviousContacts()})
    for (const ZEK::CollisionContact& contact : *contacts) {
      // The collider is deleted by now, so only its address is compared and nothing is read
      // through it.
      EXPECT_NE(static_cast<const void*>(contact.a), static_cast<const void*>(collider));
      EXPECT_NE(static_cast<const void*>(contact.b), static_cast<const void*>(collider));
    }
  // There is nothing to check afterwards: these frames let the pass run on with the collider gone.
  RunFrames(5);
}

}  // namespace
}  // namespace GameTest
