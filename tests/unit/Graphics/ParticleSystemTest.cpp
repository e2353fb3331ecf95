// The particle pool: emission from the one generator, motion, ageing, looks,
// the lists, and the JSON form.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "DrawablesFixture.h"
#include "Engine/Graphics/Components/ParticleSystem.h"
#include "Engine/Json.h"

namespace {

using ZEK::Particle;
using ZEK::ParticleSystem;

// Maps a 32-bit draw to the range 0 to 1 by dividing by 2^32: 0x80000000 gives 0.5. A float holds
// 24 significant bits, so the conversion rounds, and 1 itself can come out.
float Unit(std::uint32_t c) { return static_cast<float>(c) * 0x1p-32f; }

class Particles : public testing::Test {
 protected:
  void SetUp() override { space = ZEKTest::FreshScene(); }
  // The scene is reset first so that the systems are destroyed while the particle list still
  // exists; the list is freed after that.
  void TearDown() override {
    ZEKTest::FreshScene();
    ZEK::FreeParticleList();
  }

  // A started system of count particles on an object at the origin.
  ParticleSystem* AddSystem(int count) {
    ZEK::GameObject* object = ZEKTest::AddObject(space, "Sparks", 0, 0, 100, 100);
    auto* system = object->AddComponent<ParticleSystem>();
    // The count must be set before LoadResources, which sizes the pool from it. Start then puts
    // the system on the particle list and its space's render list.
    system->ParticleNumb = count;
    system->LoadResources();
    system->Start();
    return system;
  }
  static int Live(const ParticleSystem& system) {
    int live = 0;
    for (const Particle& p : system.pool) live += p.active ? 1 : 0;
    return live;
  }
  // One editor frame of particles.
  static void Frame(double dt) {
    // Emission comes before the update, so a new particle ages by dt in the frame that creates it:
    // a life of 1 s shows 0.75 s left after a frame of 0.25 s.
    ZEK::EmitParticles(ZEK::ParticleList());
    ZEK::UpdateParticleSystems(ZEK::ParticleList(), dt);
  }

  // Belongs to the scene and is replaced at each SetUp, so it is not deleted here.
  ZEK::Space* space = nullptr;
};

TEST_F(Particles, RandomFloatFollowsTheDefaultSeededTwister) {
  // Other tests may have drawn already: find where the generator stands on the 5489 sequence.
  std::mt19937 reference;
  int steps = 0;
  // Engines compare equal when their whole states match, so the reference is stepped until it
  // catches up. The cap turns a reseeded generator into a failed assertion instead of an endless
  // loop.
  while (!(reference == ZEK::ParticleRandomEngine()) && steps < 10000000) {
    reference();
    ++steps;
  }
  ASSERT_TRUE(reference == ZEK::ParticleRandomEngine()) << "the generator left the sequence of seed 5489";
  for (int i = 0; i < 2000; ++i) {
    const float value = ZEK::RandomFloat();
    // Both sides draw once per pass and stay in step, so one extra draw inside RandomFloat would
    // break each later comparison.
    ASSERT_EQ(value, Unit(reference())) << "draw " << i;
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
  }
  EXPECT_EQ(Unit(0xFFFFFFFFu), 1.0f);  // outputs near 2^32 round up to exactly 1
}

TEST_F(Particles, EmissionDrawsSevenValuesInOrder) {
  ParticleSystem* system = AddSystem(1);
  // Nearly all the settings get different values, so a field filled from the wrong setting shows
  // up.
  system->PositionX = 1, system->PositionY = 2, system->PositionVarX = 10, system->PositionVarY = 20;
  system->VelocityX = 3, system->VelocityY = 4, system->VelocityVarX = 30, system->VelocityVarY = 40;
  system->AccX = 5, system->AccY = 6, system->RotationSpeed = 0.5f;
  system->LifeTime = 2, system->LifeTimeVar = 1, system->SizeBegin = 50, system->SizeVariation = 8;
  system->SizeEnd = 3, system->UseBlending = true;
  // Drawing from a copy predicts the next seven values without moving the real generator.
  std::mt19937 copy = ZEK::ParticleRandomEngine();
  float r[7];
  for (float& value : r) value = Unit(copy());

  ZEK::EmitParticles(ZEK::ParticleList());
  const Particle& p = system->pool[0];
  EXPECT_TRUE(p.active);
  // Position variance is added in one direction: with base 1 and variance 10, x lies between 1 and
  // 11.
  EXPECT_FLOAT_EQ(p.positionX, 1 + r[0] * 10);
  EXPECT_FLOAT_EQ(p.positionY, 2 + r[1] * 20);
  EXPECT_FLOAT_EQ(p.rotation, r[2] * 2 * 3.1415927f);
  // Velocity variance is centred on the base instead: with base 3 and variance 30 the result runs
  // from -12 to 18. Size works the same way, so 50 with variation 8 gives 46 to 54.
  EXPECT_FLOAT_EQ(p.velocityX, 3 + 30 * (r[3] - 0.5f));
  EXPECT_FLOAT_EQ(p.velocityY, 4 + 40 * (r[4] - 0.5f));
  EXPECT_FLOAT_EQ(p.life, 2 + r[5]);
  EXPECT_FLOAT_EQ(p.remainingLife, p.life);
  EXPECT_FLOAT_EQ(p.sizeBegin, 50 + 8 * (r[6] - 0.5f));
  EXPECT_FLOAT_EQ(p.sizeEnd, 3);
  EXPECT_FLOAT_EQ(p.accelerationY, 6);
  EXPECT_FLOAT_EQ(p.rotationSpeed, 0.5f);
  EXPECT_TRUE(p.additive);
  EXPECT_TRUE(copy == ZEK::ParticleRandomEngine());  // exactly seven draws
}

TEST_F(Particles, ShortLivesFallBackToTheUnvariedLifeTime) {
  // This life is below the 0.1 limit, but the fallback is LifeTime itself, so 0.05 stays. The
  // limit is a trigger for the fallback and not a minimum.
  ParticleSystem* brief = AddSystem(50);
  brief->LifeTime = 0.05f;
  ParticleSystem* shrinking = AddSystem(200);
  shrinking->LifeTimeVar = -2;  // below 0.1 whenever the draw exceeds 0.45
  ZEK::EmitParticles(ZEK::ParticleList());
  for (const Particle& p : brief->pool) EXPECT_FLOAT_EQ(p.life, 0.05f);
  int reset = 0;
  // With LifeTime 1 and variance -2 the life is 1 - 2r. A draw of 0.3 gives 0.4 and is kept; a
  // draw of 0.6 gives -0.2 and becomes 1.
  for (const Particle& p : shrinking->pool) {
    EXPECT_GE(p.life, 0.1f);
    EXPECT_LE(p.life, 1.0f);
    reset += p.life == 1.0f ? 1 : 0;
  }
  // The bounds lie well away from the expected 110, so the test holds wherever the shared
  // generator happens to stand.
  EXPECT_GT(reset, 80);  // about 55% of 200
  EXPECT_LT(reset, 150);
}

TEST_F(Particles, LoopingPoolReEmitsTheFrameAfterItDies) {
  ParticleSystem* system = AddSystem(50);
  system->LifeTime = 1;
  Frame(0.5);
  EXPECT_EQ(Live(*system), 50);
  // The particles die in the update, after this frame's emission has already run, so the pool
  // stays empty until the next frame.
  Frame(0.5);  // remaining life reaches 0: all die in the same frame
  EXPECT_EQ(Live(*system), 0);
  Frame(0.25);
  EXPECT_EQ(Live(*system), 50);
  EXPECT_FLOAT_EQ(system->pool[7].remainingLife, 0.75f);
}

TEST_F(Particles, LoopingOffDrainsThePoolAndOnRefillsIt) {
  ParticleSystem* system = AddSystem(40);
  system->LifeTime = 0.5f;
  system->LifeTimeVar = 1;  // lives from 0.5 to 1.5 s
  Frame(0.1);
  // Turning looping off stops new emission but does not cut short the particles already alive.
  system->Looping = false;
  int previous = Live(*system);
  // Twenty frames of 0.1 s make 2 s, longer than the longest life of 1.5 s, so the pool must be
  // empty afterwards. A count that rises on the way would mean that something was emitted again.
  for (int frame = 0; frame < 20; ++frame) {
    Frame(0.1);
    EXPECT_LE(Live(*system), previous);
    previous = Live(*system);
  }
  EXPECT_EQ(Live(*system), 0);
  system->Looping = true;
  // The step is far shorter than the shortest life of 0.5 s, so the whole refilled pool is still
  // alive when it is counted.
  Frame(0.01);
  EXPECT_EQ(Live(*system), 40);
}

TEST_F(Particles, MotionIntegratesVelocityBeforePosition) {
  ParticleSystem* system = AddSystem(1);
  system->LifeTime = 10;
  ZEK::EmitParticles(ZEK::ParticleList());
  Particle& p = system->pool[0];
  // Emission picks random values, so they are overwritten with known ones and just the update is
  // run, not a whole Frame.
  p.positionX = p.positionY = 0;
  p.velocityX = 1, p.velocityY = 2, p.accelerationX = 10, p.accelerationY = -10;
  p.rotation = 0, p.rotationSpeed = 2;
  ZEK::UpdateParticleSystems(ZEK::ParticleList(), 0.5);
  // Velocity is updated first: 1 + 10 * 0.5 = 6, then x = 6 * 0.5 = 3. Moving before accelerating
  // would give x = 0.5.
  EXPECT_FLOAT_EQ(p.velocityX, 6);
  EXPECT_FLOAT_EQ(p.velocityY, -3);
  EXPECT_FLOAT_EQ(p.positionX, 3);
  EXPECT_FLOAT_EQ(p.positionY, -1.5f);
  EXPECT_FLOAT_EQ(p.rotation, 1);
  EXPECT_FLOAT_EQ(p.remainingLife, 9.5f);
}

TEST_F(Particles, DisabledOwnerFreezesItsParticles) {
  ParticleSystem* system = AddSystem(5);
  Frame(0.1);
  const float before = system->pool[0].remainingLife;
  // The switch is on the owning object, not on the system, and it has to stop ageing even though
  // the system stays on the list.
  system->owner->enabled = false;
  Frame(0.1);
  EXPECT_FLOAT_EQ(system->pool[0].remainingLife, before);
}

TEST_F(Particles, ColourAlphaAndSizeAtHalfLife) {
  // This system is never started and has no owner; ParticleLook is given the particle directly, so
  // no list or pool is needed.
  ParticleSystem system;
  Particle p;
  const float begin[4] = {1, 0.5f, 0, 1}, end[4] = {0, 0.5f, 1, 0};
  std::copy(begin, begin + 4, p.beginColor);
  std::copy(end, end + 4, p.endColor);
  p.life = 2, p.sizeBegin = 40, p.sizeEnd = 10;
  struct Case {
    float remaining, r, alpha, size;
  };
  // With 1 of 2 s left, alpha is halfway from 1 to 0, which is 0.5, and is then multiplied by the
  // remaining half to give 0.25. Size is halfway between 40 and 10, which is 25. Full life gives
  // the begin values and no life the end values.
  for (const Case c : {Case{1, 0.5f, 0.25f, 25}, Case{2, 1, 1, 40}, Case{0, 0, 0, 10}}) {
    p.remainingLife = c.remaining;
    float color[4], size = 0;
    system.ParticleLook(p, color, size);
    EXPECT_FLOAT_EQ(color[0], c.r);
    EXPECT_FLOAT_EQ(color[1], 0.5f);
    EXPECT_FLOAT_EQ(color[3], c.alpha);  // faded twice
    EXPECT_FLOAT_EQ(size, c.size);
  }
}

TEST_F(Particles, PoolResizesAndEmptyPoolDoesNothing) {
  ParticleSystem* system = AddSystem(100);
  Frame(0.1);
  // Changing the number alone does not touch the pool; LoadResources applies it.
  system->ParticleNumb = 10;
  system->LoadResources();
  EXPECT_EQ(system->pool.size(), 10u);
  system->ParticleNumb = 100;
  system->LoadResources();
  // Growing keeps the 10 live particles and adds 90 inactive ones, which wait for the next
  // emission.
  EXPECT_EQ(Live(*system), 10);
  Frame(0.1);
  EXPECT_EQ(Live(*system), 100);

  ParticleSystem* none = AddSystem(0);
  Frame(0.1);
  EXPECT_TRUE(none->pool.empty());
}

TEST_F(Particles, StartingTwiceJoinsEachListOnce) {
  ParticleSystem* system = AddSystem(3);
  // AddSystem has already called Start, so this is the second call.
  system->Start();
  EXPECT_EQ(std::count(ZEK::ParticleList().begin(), ZEK::ParticleList().end(), system), 1);
  const auto& drawn = ZEK::Graphics::Get()->GetRenderList(space);
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), system), 1);
  EXPECT_TRUE(system->owner->IsEnabled());
}

TEST_F(Particles, DestroyedSystemLeavesTheLists) {
  ParticleSystem* system = AddSystem(3);
  ZEK::GameObject* owner = system->owner;
  space->DestroyObject(owner);
  // The lists are checked once the space's Update has followed DestroyObject. From here on the
  // system and owner pointers must not be used.
  space->Update();
  EXPECT_TRUE(ZEK::ParticleList().empty());
  EXPECT_TRUE(ZEK::Graphics::Get()->GetRenderList(space).empty());
  Frame(0.1);  // nothing left to reach
}

TEST_F(Particles, JsonRoundTripAndBadValues) {
  ParticleSystem* system = AddSystem(4);
  system->VelocityVarX = 20, system->BeginColors[1] = 0.25f, system->EndColors[3] = 0.5f;
  system->SizeBegin = 7, system->Looping = false, system->UsesTextures = true;
  system->TextureName = ".\\data\\Images\\crate.png";
  ZEK::json out;
  system->ToJson(out);
  EXPECT_EQ(out["Name"], "ParticleSystem");
  EXPECT_EQ(out["TextureName"], ".\\data\\Images\\crate.png");

  // The copy starts with a pool of one, so finding four afterwards shows that FromJson resizes the
  // pool as well as setting the fields.
  ParticleSystem* copy = AddSystem(1);
  copy->FromJson(out);
  EXPECT_FLOAT_EQ(copy->VelocityVarX, 20);
  EXPECT_FLOAT_EQ(copy->BeginColors[1], 0.25f);
  EXPECT_FLOAT_EQ(copy->EndColors[3], 0.5f);
  EXPECT_FLOAT_EQ(copy->SizeBegin, 7);
  EXPECT_FALSE(copy->Looping);
  EXPECT_EQ(copy->TextureName, ".\\data\\Images\\crate.png");
  EXPECT_EQ(copy->pool.size(), 4u);

  ParticleSystem* bad = AddSystem(1);
  // A negative count becomes 0, which gives an empty pool. A value of the wrong type is treated
  // like a missing key, and the default is used.
  bad->FromJson(ZEK::json{{"ParticleNumb", -5}, {"BeginColors", "red"}, {"SizeBegin", "big"}});
  EXPECT_EQ(bad->ParticleNumb, 0);
  EXPECT_TRUE(bad->pool.empty());
  EXPECT_FLOAT_EQ(bad->SizeBegin, 20);  // the editor's defaults stand in for missing values
  EXPECT_FLOAT_EQ(bad->RotationSpeed, 0.1f);
  EXPECT_FLOAT_EQ(bad->BeginColors[3], 1);
}

}  // namespace
