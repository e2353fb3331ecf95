// The collision pass: policies, resolution, velocity exchange and the events,
// including colliders that go away while they stand in a contact.
#include <cmath>
#include <functional>

#include "PhysicsFixture.h"
#include "Platform/Files.h"

namespace PhysicsTest {
namespace {

using Kinds = std::vector<std::string>;

TEST_F(PhysicsWorld, DetectPolicyReportsBothWaysAndNeverSeparates) {
  // The entry names Wall first while the player's collider is made first, so the policy has to be
  // found whichever side comes first. Both boxes are 4 wide with centres 2 apart, so they overlap
  // by 2 and would be separated if the pair resolved.
  ASSERT_TRUE(
      WriteFileAtomic("detect_table.json", R"({"table": [{"first": "Wall", "second": "Player", "policy": 1}]})"));
  system->LoadCollisionTable("detect_table.json");
  GameObject* player = Make({.x = 0, .group = "Player", .body = true});
  GameObject* wall = Make({.x = 2, .group = "Wall", .body = true});
  Body(player)->velocity = Vector2{5, 0};

  system->Update();
  // The size is asserted before the entries are indexed, and both are read before Take, which
  // clears the list. Each contact sends two events, one to each side, naming the other side's
  // collider.
  ASSERT_EQ(log.events.size(), 2u);
  EXPECT_EQ(log.events[0].object, player);
  EXPECT_EQ(log.events[0].other, Collider(wall));
  EXPECT_EQ(log.events[1].object, wall);
  EXPECT_EQ(log.events[1].other, Collider(player));
  EXPECT_EQ(log.Take(), (Kinds{"started", "started"}));
  // Nothing separated the pair, so the same overlap is found again and counts as a continued
  // contact, not a new one.
  system->Update();
  EXPECT_EQ(log.Take(), (Kinds{"persisted", "persisted"}));
  EXPECT_EQ(X(player), 0.0f);
  EXPECT_EQ(X(wall), 2.0f);
  EXPECT_EQ(Body(player)->velocity.x, 5.0f);
}

TEST_F(PhysicsWorld, GhostGivesStartedPersistedExitWithoutMotion) {
  GameObject* ghost = Make({.x = 0, .ghost = true});
  GameObject* other = Make({.x = 1, .body = true});
  Body(other)->velocity = Vector2{-3, 0};
  system->Update();
  EXPECT_EQ(log.Take(), (Kinds{"started", "started"}));
  for (int frame = 0; frame < 3; ++frame) {
    system->Update();
    EXPECT_EQ(log.Take(), (Kinds{"persisted", "persisted"}));
  }
  EXPECT_EQ(X(ghost), 0.0f);
  EXPECT_EQ(X(other), 1.0f);
  EXPECT_EQ(Body(other)->velocity.x, -3.0f);
  // Two boxes 4 wide reach each other up to a centre distance of 4, so 10 clearly ends the
  // contact. The exit is sent once, and the pass after it is silent.
  Transform(other)->SetPosition(Vector3{10, 0, 0});
  system->Update();
  EXPECT_EQ(log.Take(), (Kinds{"exit", "exit"}));
  system->Update();
  EXPECT_TRUE(log.Take().empty());
}

// The centres are 2 apart and the half widths add up to 4, so the depth is 2 along x, against 10
// along y; the shallower axis is used. With no body on either side the depth is not shared: a goes
// from 0 to -2 and b from 2 to 4, which leaves them 6 apart, further than the 4 needed to touch.
TEST_F(PhysicsWorld, BodilessPairMovesEachSideByTheFullDepth) {
  GameObject* a = Make({.x = 0, .w = 4, .h = 10});
  GameObject* b = Make({.x = 2, .w = 4, .h = 10});
  system->Update();
  EXPECT_FLOAT_EQ(X(a), -2.0f);
  EXPECT_FLOAT_EQ(X(b), 4.0f);
  // The collider boxes must have followed the transforms within the same pass, because later
  // sweeps test the boxes.
  EXPECT_FLOAT_EQ(Collider(b)->box.world.position.x - Collider(a)->box.world.position.x, 6.0f);
  EXPECT_EQ(log.Take(), (Kinds{"started", "started"})) << "recorded in the first sweep, before separation";
}

TEST_F(PhysicsWorld, StaticSideNeverMoves) {
  GameObject* mover = Make({.x = 0, .w = 4, .h = 10, .body = true});
  GameObject* wall = Make({.x = 3, .w = 4, .h = 10, .isStatic = true});
  // The depth is 4 - 3 = 1 along x, so only the x part of the velocity closes the gap; the 2 along
  // y is tangential and must survive.
  Body(mover)->velocity = Vector2{7, 2};
  system->Update();
  EXPECT_FLOAT_EQ(X(wall), 3.0f);
  EXPECT_FLOAT_EQ(X(mover), -1.0f) << "one side has a body: the mover takes the full depth";
  EXPECT_FLOAT_EQ(Body(mover)->velocity.x, 0.0f) << "all closing speed is lost against a bodiless side";
  EXPECT_FLOAT_EQ(Body(mover)->velocity.y, 2.0f);
}

// Depths are compared after the fraction is cut off: 0.5 and -0.5 both become 0 and count as the
// same, though they lie 1.0 apart, while 1.0 and 0.9 become 1 and 0 and differ. The depth decides
// only about velocity; the positions are separated in both cases.
TEST_F(PhysicsWorld, VelocityIsExchangedOnlyOnTheSameWholeDepth) {
  struct DepthCase {
    float za, zb;
    bool exchanged;
  };
  for (const DepthCase& k : {DepthCase{0.5f, -0.5f, true}, DepthCase{1.0f, 0.9f, false}}) {
    SCOPED_TRACE(testing::Message() << k.za << " vs " << k.zb);
    GameObject* a = Make({.x = 0, .z = k.za, .w = 4, .h = 10, .body = true});
    GameObject* b = Make({.x = 3, .z = k.zb, .w = 4, .h = 10, .body = true});
    Body(a)->velocity = Vector2{10, 0};
    system->Update();
    // Equal inverse masses: each share of 0.5 enters squared.
    EXPECT_FLOAT_EQ(Body(a)->velocity.x, k.exchanged ? 7.5f : 10.0f);
    // The closing speed is 10, so 0.5 * 0.5 * 10 = 2.5 passes from a to b: 10 - 2.5 = 7.5 on one
    // side and 0 + 2.5 = 2.5 on the other.
    EXPECT_FLOAT_EQ(Body(b)->velocity.x, k.exchanged ? 2.5f : 0.0f);
    EXPECT_LT(X(a), 0.0f) << "pushed apart either way";
    // Without this the next case's boxes would also collide with the ones left over from this
    // case.
    objects.clear();
  }
}

TEST_F(PhysicsWorld, TwoImmovableBodiesStayPut) {
  GameObject* a = Make({.x = 0, .body = true});
  GameObject* b = Make({.x = 1, .body = true});
  // The inverse masses add up to zero, so sharing the depth or the impulse by their sum would
  // divide by zero. The pair has to be left alone, and the isfinite check below catches a NaN or
  // infinity that slipped into the velocity.
  Body(a)->inverseMass = Body(b)->inverseMass = 0.0f;
  Body(a)->velocity = Vector2{4, 0};
  system->Update();
  EXPECT_EQ(X(a), 0.0f);
  EXPECT_EQ(X(b), 1.0f);
  EXPECT_EQ(Body(a)->velocity.x, 4.0f);
  EXPECT_TRUE(std::isfinite(Body(b)->velocity.x));
}

TEST_F(PhysicsWorld, DeactivatingAnObjectGivesExitInTheNextPass) {
  GameObject* a = Make({.x = 0, .ghost = true});
  GameObject* b = Make({.x = 1});
  system->Update();
  EXPECT_EQ(log.Take(), (Kinds{"started", "started"}));
  b->SetActive(false);
  system->Update();
  // The deactivated object still exists, so it gets its own exit as well, in the same order as the
  // started events; a deleted collider, by contrast, gets none.
  ASSERT_EQ(log.events.size(), 2u);
  EXPECT_EQ(log.events[0].object, a);
  EXPECT_EQ(log.events[1].object, b);
  EXPECT_EQ(log.Take(), (Kinds{"exit", "exit"}));
}

// However a collider is switched off, its pairs end at the next pass; switched
// on again, they start. Unnamed colliders are switched by their active flag.
TEST_F(PhysicsWorld, SwitchedCollidersLeaveAndRejoinThePass) {
  struct SwitchCase {
    const char* how;
    bool named;
    std::function<void(GameObject*, bool)> set;
  };
  // The last case writes the enabled field directly, so no setter runs and the pass itself has to
  // notice the change. Switching on again goes through SetEnabled in that case.
  const SwitchCase cases[] = {
      {"object", true, [](GameObject* o, bool on) { o->SetActive(on); }},
      {"unnamed object", false, [](GameObject* o, bool on) { o->SetActive(on); }},
      {"collider", true, [](GameObject* o, bool on) { Collider(o)->SetEnabled(on); }},
      {"written off, switched on", true,
       [](GameObject* o, bool on) {
         if (on)
           Collider(o)->SetEnabled(true);
         else
           Collider(o)->enabled = false;
       }},
  };
  for (const SwitchCase& k : cases) {
    SCOPED_TRACE(k.how);
    Make({.x = 0, .ghost = true});
    GameObject* b = Make({.x = 1});
    if (!k.named) Collider(b)->SetName("");
    system->Update();
    EXPECT_EQ(log.Take(), (Kinds{"started", "started"}));
    k.set(b, false);
    system->Update();
    EXPECT_EQ(log.Take(), (Kinds{"exit", "exit"}));
    // A second pass while switched off shows that the exit is not repeated.
    system->Update();
    EXPECT_TRUE(log.Take().empty());
    k.set(b, true);
    system->Update();
    EXPECT_EQ(log.Take(), (Kinds{"started", "started"}));
    // The old pair and whatever its destruction may log are dropped, so that each case starts with
    // an empty world and an empty log.
    objects.clear();
    log.Take();
  }
}

TEST_F(PhysicsWorld, ZeroIterationsReportEveryContactAsExit) {
  Make({.x = 0, .ghost = true});
  Make({.x = 1});
  system->Update();
  log.Take();
  // With no sweep the pass finds no contacts, so the one remembered from the previous pass counts
  // as ended although the boxes still overlap.
  system->iterations = 0;
  system->Update();
  EXPECT_EQ(log.Take(), (Kinds{"exit", "exit"}));
}

// All three boxes overlap each other, which makes three pairs and up to six events. The bolt's
// first event deletes its collider, so the target's half of that pair and both halves of the
// bolt's pair with the third object must be dropped. That leaves 1 + 2 = 3 events.
TEST_F(PhysicsWorld, ColliderDestroyedInItsOwnHandlerIsNeverReachedAgain) {
  GameObject* bolt = Make({.x = 0, .group = "arrow", .ghost = true});
  GameObject* target = Make({.x = 1});
  Make({.x = 1.5f, .ghost = true});  // a second contact of the target that carries on
  // Once the handler has run this pointer dangles; it may be compared from then on but not
  // dereferenced.
  ICollider* boltCollider = Collider(bolt);
  log.onEvent = [&](const LoggedEvent& e) {
    if (e.object == bolt && e.kind == "started") bolt->RemoveComponent(boltCollider);  // deleted at once
  };
  system->Update();
  for (const LoggedEvent& e : log.events) EXPECT_NE(e.other, boltCollider);
  EXPECT_EQ(log.events.front().object, bolt);
  EXPECT_EQ(log.events.size(), 3u) << "the bolt's own event, then both sides of the contact that carries on";
  for (const CollisionContact& c : system->CurrentContacts()) {
    EXPECT_NE(c.a, boltCollider);
    EXPECT_NE(c.b, boltCollider);
  }
  log.Take();
  // The handler refers to locals of this test, while the log is a fixture member that outlives the
  // test body.
  log.onEvent = nullptr;
  system->Update();
  for (const LoggedEvent& e : log.events) EXPECT_NE(e.other, boltCollider) << e.kind;
  (void)target;
}

TEST_F(PhysicsWorld, DestroyedObjectsAndClearedListsLeaveNoContacts) {
  Make({.x = 0, .ghost = true});
  Make({.x = 1});
  system->Update();
  ASSERT_EQ(system->CurrentContacts().size(), 1u);
  objects.pop_back();  // deleted between frames
  // The contact must vanish as soon as the collider is deleted, not at the next pass, or callers
  // would read a dangling pointer in between.
  EXPECT_TRUE(system->CurrentContacts().empty());
  system->Update();
  // The log was not taken after the first pass, so these two are its started events; the second
  // pass added nothing.
  EXPECT_EQ(log.Take(), (Kinds{"started", "started"})) << "no exit naming the deleted collider";

  Make({.x = 1});
  system->Update();
  log.Take();
  system->ClearColliders();  // a level change
  EXPECT_TRUE(system->CurrentContacts().empty());
  // The objects die after the list was cleared, so their colliders must cope with being gone from
  // it already.
  objects.clear();
  system->Update();
  EXPECT_TRUE(log.Take().empty());
}

TEST_F(PhysicsWorld, UntestableShapesAndMissingTransformsAreSkipped) {
  GameObject* odd = Make({.x = 0});
  Collider(odd)->shape = 8;  // no test for this pair
  Make({.x = 1});
  GameObject* bare = Make({.x = 0, .body = true, .transform = false});
  // No transform feeds this box, so size and position are set by hand.
  Collider(bare)->box.SetScale(Vector2{4, 4});
  Collider(bare)->box.SetPosition(Vector3{-2, 0, 0});
  system->Update();
  Body(bare)->Update();
  // The boxes stand at -2 and 1, so the depth is 4 - 3 = 1. Only this side has a body, so it takes
  // all of it: -2 - 1 = -3. The body's own Update has run as well and must tolerate the missing
  // transform.
  EXPECT_EQ(Collider(bare)->box.world.position.x, -3.0f) << "the box alone moves, by the full depth";
  for (const CollisionContact& c : system->CurrentContacts()) {
    EXPECT_NE(c.a, Collider(odd));
    EXPECT_NE(c.b, Collider(odd));
  }
}

TEST_F(PhysicsWorld, TableFileRules) {
  // The pair A and B comes twice in opposite order, so the second entry overwrites the first for
  // both directions. The entry with a number as its name and the bare string are passed over
  // without ending the load, since the last entry still counts; its true reads as 1.
  ASSERT_TRUE(WriteFileAtomic("rules.json", R"({"table": [
      {"first": "A", "second": "B", "policy": 0},
      {"first": "B", "second": "A", "policy": 1.9},
      {"first": 5, "second": "C", "policy": 0},
      "not an entry",
      {"first": "C", "second": "C", "policy": true, "note": "ignored"}]})"));
  system->LoadCollisionTable("rules.json");
  EXPECT_EQ(system->GetPolicy("A", "B"), 1) << "a later entry replaces, a float is cut";
  EXPECT_EQ(system->GetPolicy("B", "A"), 1);
  EXPECT_EQ(system->GetPolicy("C", "C"), 1);
  EXPECT_EQ(system->GetPolicy("A", "Z"), 2) << "a missing pair resolves";
  system->LoadCollisionTable("no_such_table.json");
  ASSERT_TRUE(WriteFileAtomic("broken.json", "{\"table\": ["));
  system->LoadCollisionTable("broken.json");
  EXPECT_EQ(system->GetPolicy("A", "B"), 1) << "unreadable files keep the table";
}

TEST_F(PhysicsWorld, IgnoredPairIsNeitherTestedNorReported) {
  // The boxes overlap by 3 and have no bodies, so under the default policy both would move and
  // report.
  system->SetPolicy("Player", "Attack", 0);
  GameObject* a = Make({.x = 0, .group = "Player"});
  Make({.x = 1, .group = "Attack"});
  system->Update();
  EXPECT_TRUE(log.Take().empty());
  EXPECT_EQ(X(a), 0.0f);
}

// The pass must report exactly what the pair tests report, touching included.
TEST_F(PhysicsWorld, TouchingShapesAreRecordedByThePass) {
  struct TouchCase {
    ObjectSpec a, b;
  };
  // Each pair touches exactly: circles of radius 1 with centres 2 apart, a half width of 2 plus a
  // radius of 1 at distance 3, and two half heights of 1 at distance 2. One side is a ghost, so no
  // separation disturbs the contact.
  const TouchCase cases[] = {
      {{.x = 0, .w = 2, .h = 2, .shape = kShapeCircle, .ghost = true}, {.x = 2, .w = 2, .h = 2, .shape = kShapeCircle}},
      {{.x = 0, .w = 4, .h = 2, .shape = kShapeAABB, .ghost = true}, {.x = 3, .w = 2, .h = 2, .shape = kShapeCircle}},
      {{.x = 0, .w = 2, .h = 2, .shape = kShapeOBB, .ghost = true},
       {.x = 0, .y = 2, .w = 2, .h = 2, .shape = kShapeOBB}},
  };
  for (const TouchCase& k : cases) {
    Make(k.a);
    Make(k.b);
    system->Update();
    EXPECT_EQ(system->CurrentContacts().size(), 1u);
    objects.clear();
  }
}

// A resolution that puts a box back where it was may still turn -0 into +0,
// and a later pair in the same sweep must see the box as placed: here the +0
// that the middle circle gets from the touching one decides the sign of the
// normal towards the overlapping one.
TEST_F(PhysicsWorld, PairsSeeTheBoxAsPlacedToTheSignOfAZero) {
  auto circle = [this](float x, float y) {
    GameObject* o = Make({.x = x, .y = y, .w = 2, .h = 2, .shape = kShapeCircle});
    Collider(o)->offsetPosX = -0.0f;  // keeps a -0 centre through the box refresh
    return o;
  };
  GameObject* middle = circle(-0.0f, 0.0f);
  circle(-2.0f, 0.0f);  // touching: the middle one moves by -0 and lands on +0
  circle(-0.0f, 1.5f);  // overlapping
  // One sweep is enough, as the sign has to carry over from one pair to the next inside it.
  system->iterations = 1;
  system->Update();
  ASSERT_EQ(system->CurrentContacts().size(), 2u);
  const CollisionContact& last = system->CurrentContacts()[1];
  EXPECT_EQ(last.a, Collider(middle));
  // The first difference is -0 and the second +0. They compare equal, so only signbit can tell
  // them apart.
  EXPECT_TRUE(std::signbit(last.normal.x));  // (-0) - (+0), not (-0) - (-0)
  EXPECT_FALSE(std::signbit(Collider(middle)->box.world.position.x));
}

TEST_F(PhysicsWorld, ShippedTableLoads) {
  system->LoadCollisionTable(CollisionSystem::kTablePath);
  // A missing pair gives 2, so this 0 is the check that shows an entry was read; the 2 below would
  // also come from a table without that pair.
  EXPECT_EQ(system->GetPolicy("Player", "Attack"), 0);
  EXPECT_EQ(system->GetPolicy("Player", "Wall"), 2);
}

}  // namespace
}  // namespace PhysicsTest
