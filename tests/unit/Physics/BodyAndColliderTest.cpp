// Rigid-body integration and the collider component: start, refresh, JSON and
// the editor panel's id field.
#include <imgui.h>

#include <string>

#include "Engine/Core/FRC.h"
#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

// The first step starts with no acceleration, so the velocity stays 0 and gravity is only
// gathered, as -98, for the next step.
TEST_F(PhysicsWorld, GravityActsFromTheSecondStep) {
  GameObject* o = Make({.x = 0, .y = 0, .body = true});
  RigidBody* b = Body(o);
  b->hasGravity = true;
  // A drag of 1 leaves the velocity unscaled, so the expected numbers come from gravity alone.
  b->drag = 1.0f;
  b->Integrate(0.5f);
  EXPECT_EQ(b->velocity.y, 0.0f);
  EXPECT_EQ(b->acceleration.y, -98.0f);
  FRC::Get()->frameTime = 0.5;
  b->Update();  // inverse mass 1: the gathered acceleration counts twice
  // The gathered -98 counted twice gives -196, and half a second of it gives a velocity of -98.
  // The position then moves by that new velocity, not the old one: -98 * 0.5 = -49.
  EXPECT_FLOAT_EQ(b->velocity.y, -196.0f * 0.5f);
  EXPECT_FLOAT_EQ(Y(o), -196.0f * 0.5f * 0.5f);
  EXPECT_FLOAT_EQ(b->previousPosition.y, 0.0f);
}

// Each case differs from an ordinary moving body in one field, so a failure points at the check
// for that field.
TEST_F(PhysicsWorld, StepsThatLeaveTheBodyAlone) {
  struct StepCase {
    const char* name;
    float inverseMass;
    bool isStatic, enabled, active;
  };
  for (const StepCase& k : {StepCase{"immovable", 0.0f, false, true, true}, StepCase{"static", 1, true, true, true},
                            StepCase{"disabled", 1, false, false, true}, StepCase{"inactive", 1, false, true, false}}) {
    SCOPED_TRACE(k.name);
    GameObject* o = Make({.x = 3, .body = true});
    RigidBody* b = Body(o);
    b->inverseMass = k.inverseMass;
    b->isStatic = k.isStatic;
    b->enabled = k.enabled;
    b->active = k.active;
    b->velocity = Vector2{2, 3};
    b->acceleration = Vector2{1, 1};
    // This differs from the object's x of 3, so a skipped step that still recorded the position
    // would be noticed.
    b->previousPosition = Vector2{-7, -7};
    FRC::Get()->frameTime = 0.1;
    b->Update();
    EXPECT_EQ(X(o), 3.0f);
    EXPECT_EQ(b->velocity.x, 2.0f);
    EXPECT_EQ(b->acceleration.x, 1.0f);
    EXPECT_EQ(b->previousPosition.x, -7.0f);
    objects.clear();
  }
}

// Drag is a factor per step and does not scale with time: 10 becomes 9.9 even over zero seconds,
// while the position stays.
TEST_F(PhysicsWorld, ZeroStepStillAppliesDrag) {
  GameObject* o = Make({.x = 1, .body = true});
  Body(o)->velocity = Vector2{10, 0};
  Body(o)->Integrate(0.0f);
  EXPECT_EQ(X(o), 1.0f);
  EXPECT_FLOAT_EQ(Body(o)->velocity.x, 9.9f);
}

TEST_F(PhysicsWorld, BodiesAndCollidersAreListedOnceAndLeaveWhenDestroyed) {
  GameObject* o = Make({.x = 0, .body = true});
  Body(o)->Start();
  Collider(o)->Start();
  EXPECT_EQ(PhysicsSystem::Get()->bodies.size(), 1u);
  EXPECT_EQ(system->DynamicColliders().size(), 1u);
  // Writing the flag does not move the collider between the lists; the RefileCollider call after
  // it does.
  Collider(o)->isStatic = true;
  system->RefileCollider(Collider(o));
  EXPECT_TRUE(system->DynamicColliders().empty());
  EXPECT_EQ(system->StaticColliders().size(), 1u);
  // Destruction has to find the collider in the static list, although it was first filed as
  // dynamic.
  objects.clear();
  EXPECT_TRUE(PhysicsSystem::Get()->bodies.empty());
  EXPECT_TRUE(system->StaticColliders().empty());
}

TEST_F(PhysicsWorld, BodyWithoutTransformIsSkipped) {
  GameObject* o = Make({.body = true, .transform = false});
  RigidBody* b = Body(o);
  b->velocity = Vector2{1, 1};
  b->acceleration = Vector2{2, 2};
  FRC::Get()->frameTime = 0.1;
  RunPhysicsStep();
  // Exact equality also rules out drag, which would have changed the velocity without any
  // movement.
  EXPECT_EQ(b->velocity.x, 1.0f);
  EXPECT_EQ(b->acceleration.x, 2.0f);
}

TEST_F(PhysicsWorld, BodyJsonRoundTrip) {
  RigidBody body;
  body.SetName("Mover");
  body.inverseMass = 0.25f;
  body.velocity = Vector2{1.5f, -2};
  body.drag = 0.5f;
  body.isStatic = true;
  body.hasGravity = true;
  json j;
  body.ToJson(j);
  RigidBody back;
  back.FromJson(j);
  // The name does not survive the trip: loading gives the component's fixed name, not "Mover".
  EXPECT_EQ(std::string(back.GetName()), "RigidBody");
  EXPECT_EQ(back.inverseMass, 0.25f);
  EXPECT_EQ(back.velocity.y, -2.0f);
  EXPECT_EQ(back.drag, 0.5f);
  EXPECT_TRUE(back.isStatic);
  EXPECT_TRUE(back.hasGravity);
  RigidBody strict;
  // Each value has the wrong JSON type for its field, and loading has to cope without throwing.
  strict.FromJson(json::parse(R"({"Static": 1, "HasGravity": "yes", "Drag": true, "InverseMass": "x"})"));
  EXPECT_FALSE(strict.isStatic) << "flags take booleans only";
  EXPECT_FALSE(strict.hasGravity);
  EXPECT_EQ(strict.drag, 1.0f) << "a boolean reads as 0 or 1";
  EXPECT_EQ(strict.inverseMass, 1.0f) << "a string keeps the default";
}

TEST_F(PhysicsWorld, StartTakesTheOwnersBoxAndUpdateMirrorsScale) {
  GameObject* o = Make({.x = 5, .y = 6, .w = 1, .h = 1});
  ICollider* c = Collider(o);
  json j;
  c->ToJson(j);
  j["Scale x"] = 3.0;
  c->FromJson(j);
  EXPECT_EQ(c->box.world.scale.x, 3.0f);
  c->Start();
  EXPECT_EQ(c->box.world.scale.x, 1.0f) << "the stored box never survives the start";
  Transform(o)->SetScale(Vector2{-2, 1});
  c->offsetScaleX = 0.5f;
  c->offsetPosX = 1.0f;
  c->Start();
  // Start adds the offset to the signed scale: -2 + 0.5 = -1.5. Update below takes the scale as 2,
  // so the same offset gives 2.5.
  EXPECT_FLOAT_EQ(c->box.world.scale.x, -1.5f);
  EXPECT_FLOAT_EQ(c->box.world.position.x, 6.0f);
  c->Update();
  EXPECT_FLOAT_EQ(c->box.world.scale.x, 2.5f);
  // The editor saves the level as it read it: the owner's box is not the file's.
  json saved;
  c->ToJson(saved);
  // The live box is 2.5 wide by now, yet the 3 that was loaded is written back.
  EXPECT_EQ(saved["Scale x"], 3.0);
  EXPECT_EQ(saved["Position x"], j["Position x"]);
  // Without an owner transform the box is the collider's own, moved or not.
  ICollider loose;
  loose.FromJson(j);
  loose.box.SetPosition(Vector3{9, 8, 0});
  loose.Start();
  loose.ToJson(saved);
  // Here the position set after loading wins over the loaded one, the reverse of the owned
  // collider above.
  EXPECT_EQ(saved["Position x"], 9.0);
}

TEST_F(PhysicsWorld, ColliderJsonRoundTrip) {
  ICollider c;
  c.SetName("Anything");
  c.collisionId = "Player";
  c.offsetPosX = 1;
  c.offsetPosY = 2;
  c.offsetScaleX = 3;
  c.offsetScaleY = 4;
  c.offsetAngle = 0.5f;
  c.shape = kShapeCircle;
  c.isStatic = true;
  c.isGhost = true;
  json j;
  c.ToJson(j);
  // The key is part of the saved format exactly as spelled here, and the shape has to be written
  // as an integer.
  EXPECT_TRUE(j.contains("Collisison shape"));
  EXPECT_TRUE(j["Collisison shape"].is_number_integer());
  ICollider back;
  back.FromJson(j);
  EXPECT_EQ(std::string(back.GetName()), "Collider");
  EXPECT_EQ(back.collisionId, "Player");
  EXPECT_EQ(back.offsetScaleY, 4.0f);
  EXPECT_EQ(back.offsetAngle, 0.5f);
  EXPECT_EQ(back.shape, kShapeCircle);
  EXPECT_TRUE(back.isStatic);
  EXPECT_TRUE(back.isGhost);
}

// Drawing the panel with an id longer than any fixed buffer must not change it.
TEST_F(PhysicsWorld, PanelKeepsALongIdUntilEdited) {
  GameObject* o = Make({.x = 0});
  ICollider* c = Collider(o);
  const std::string longId = "AVeryLongCollisionGroupNameIndeed";
  c->collisionId = longId;
  // No platform backend runs here, so the test itself supplies the display size and frame time
  // that ImGui expects before a frame.
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(800, 600);
  io.DeltaTime = 1.0f / 60.0f;
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  // The pixels go unused; the call is made because it builds the font atlas.
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  // The second frame draws the panel with the ImGui state left by the first.
  for (int frame = 0; frame < 2; ++frame) {
    ImGui::NewFrame();
    ImGui::Begin("Inspector");
    c->Inspect();
    ImGui::End();
    ImGui::EndFrame();
  }
  ImGui::DestroyContext();
  // The id has 33 characters, so a round trip through a 32-byte buffer would cut it to 31.
  EXPECT_EQ(c->collisionId, longId);
  EXPECT_EQ(c->shape, kShapeAABB);
}

}  // namespace
}  // namespace PhysicsTest
