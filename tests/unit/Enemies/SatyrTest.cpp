// The satyr: its charge from the stroll through the laugh to the roll, the
// roll's bounce (also off a wall too thin for one frame's travel), its own
// rolling voice that stops with the roll and with the satyr, and a death no
// bounce undoes.
#include <functional>

#include "EnemyFixture.h"
#include "Engine/Audio/AudioVoice.h"
#include "Engine/Audio/Emitter.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Enemies/EnemyDirector.h"
#include "Game/Player/PlayerController.h"

namespace GameTest {
namespace {

// Drives a satyr through wander, approach, laugh, roll and recover, and interrupts that chain with
// a wall, a hit, destruction or death. The sounds are registered before a satyr is made, because
// the checks on the rolling loop need a voice that really plays. Tests keep the voice pointer from
// the roll, since RollingVoice() returns null once the roll is over and could no longer show
// whether the sound stopped.
constexpr const char* kLaugh = ".\\data\\Sounds\\Troll01_Laugh1.mp3";
constexpr const char* kRolling = ".\\data\\Sounds\\satyr_rolling.mp3";
constexpr const char* kDeath = ".\\data\\Sounds\\Troll01_Death3.mp3";

// The room is made first and kept, as the player has to be standing in it before a satyr starts.
class Satyr : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    room = MakeRoom();
    PlacePlayer({0, 0, 1}, room);
    MakeSoundsPlay({kLaugh, kRolling, kDeath});
  }
  // A satyr that has laughed and is rolling at the player.
  SatyrBehavior* Rolling(const ZEK::Vector3& at) {
    SatyrBehavior* satyr = MakeEnemy<SatyrBehavior>(at);
    // EXPECT and not ASSERT, because ASSERT needs a function returning void. A satyr that never
    // rolls is therefore still returned, and the failure is only recorded.
    EXPECT_TRUE(RunUntil([=] { return satyr->machine.CurrentId() == SatyrBehavior::kRoll; }));
    return satyr;
  }
  ZEK::GameObject* room = nullptr;
};

TEST_F(Satyr, StrollsNoticesLaughsAndRollsAtWhereThePlayerStood) {
  SatyrBehavior* satyr = MakeEnemy<SatyrBehavior>({450, 0, 1});
  EXPECT_TRUE(satyr->attackPermission) << "a token was free when it joined";
  EXPECT_EQ(satyr->machine.CurrentId(), SatyrBehavior::kWander);
  ASSERT_TRUE(RunUntil([=] { return satyr->machine.CurrentId() == SatyrBehavior::kApproach; }, 10));
  EXPECT_TRUE(satyr->alertMark.IsAlive());
  ASSERT_TRUE(RunUntil([=] { return satyr->machine.CurrentId() == SatyrBehavior::kLaugh; }));
  EXPECT_FALSE(satyr->alertMark.IsAlive());
  // A reference to the live transform, so the later checks read the current position and facing.
  const ZEK::TransformRecord& at = satyr->transform->world;
  EXPECT_LE(at.position.Length(), 205.0f);
  // 90 frames are half of the three seconds; the limit of 100 below covers the other half with ten
  // frames to spare.
  RunFrames(90);
  EXPECT_EQ(satyr->machine.CurrentId(), SatyrBehavior::kLaugh) << "three seconds of laughter";
  // A positive x scale faces left, so right of the player both signs are positive.
  EXPECT_EQ(at.scale.x > 0.0f, at.position.x > 0.0f) << "facing the player (left while right of it)";
  EXPECT_EQ(satyr->body->velocity, ZEK::Vector2{});

  ASSERT_TRUE(RunUntil([=] { return satyr->machine.CurrentId() == SatyrBehavior::kRoll; }, 100));
  // The velocity is read one frame after the state change, once the roll has had an update.
  RunFrames();
  const ZEK::Vector2 v = satyr->body->velocity;
  EXPECT_NEAR(v.Length(), satyr->DashVelocity, satyr->DashVelocity * 0.02f);
  EXPECT_LT(v.x, 0.0f) << "towards where the player stood";
  ZEK::AudioVoice* voice = satyr->RollingVoice();
  ASSERT_NE(voice, nullptr);
  EXPECT_TRUE(voice->looping);
  EXPECT_TRUE(voice->IsPlaying());
}

TEST_F(Satyr, ARollBouncesOffAThinWallInsteadOfPassingThroughIt) {
  SatyrBehavior* satyr = Rolling({450, 0, 1});
  satyr->DashVelocity = 45000.0f;  // the unplayable default: 742 units a frame
  // A wall 10 thick between the satyr and the player, 50 units ahead of its body.
  const float wallX = satyr->transform->world.position.x - 100.0f;
  AddCollider(MakeObject("Wall", {wallX, 0, 1}, {10, 2000}), "Wall", false, true);
  // Fetched while the satyr still rolls, for the check after the bounce.
  ZEK::AudioVoice* voice = satyr->RollingVoice();
  ASSERT_TRUE(RunUntil([=] { return satyr->machine.CurrentId() == SatyrBehavior::kRecover; }, 20));
  // The state alone would not tell a bounce from a satyr that passed through and stopped beyond
  // the wall, so its side is checked too.
  EXPECT_GT(satyr->transform->world.position.x, wallX) << "still on its side of the wall";
  RunFrames();
  EXPECT_GT(satyr->body->velocity.x, 0.0f) << "bounced back";
  EXPECT_EQ(satyr->RollingVoice(), nullptr);
  EXPECT_FALSE(voice->IsPlaying()) << "the rolling loop ended with the roll";
}

TEST_F(Satyr, ARollThatMeetsNothingEndsAfterSixSecondsFromTheLaugh) {
  SatyrBehavior* satyr = Rolling({450, 0, 1});
  // Without speed the satyr touches nothing, which leaves the timer as the way out of the roll.
  satyr->DashVelocity = 0.0f;
  ASSERT_TRUE(RunUntil([=] { return satyr->machine.CurrentId() == SatyrBehavior::kRecover; }, 200));
  // The timer runs on from the laugh into the roll. About three of the six seconds are gone when
  // the roll starts, so the limit of 200 frames is enough for the remaining 180.
  EXPECT_GT(satyr->actionTimer, 6.0f);
  EXPECT_EQ(satyr->RollingVoice(), nullptr);
  int frames = 0;
  while (satyr->machine.CurrentId() == SatyrBehavior::kRecover && frames < 200) {
    RunFrames();
    ++frames;
  }
  // Two seconds are 120 frames, and one more passes the limit.
  EXPECT_NEAR(frames, 121, 2) << "two seconds of recovery";
}

TEST_F(Satyr, AHitWhileRollingStopsTheLoopAndSendsItAtThePlayer) {
  SatyrBehavior* satyr = Rolling({450, 0, 1});
  ZEK::AudioVoice* voice = satyr->RollingVoice();
  ASSERT_NE(voice, nullptr);
  HitWith(satyr->owner, "arrow");
  RunFrames();
  EXPECT_EQ(satyr->machine.CurrentId(), SatyrBehavior::kHit);
  EXPECT_FALSE(voice->IsPlaying());
  // It approaches again after the hit instead of resuming the roll, so the loop has to stay off.
  RunFrames(31);
  EXPECT_EQ(satyr->machine.CurrentId(), SatyrBehavior::kApproach);
}

TEST_F(Satyr, ItsRollingLoopEndsWithIt) {
  SatyrBehavior* satyr = Rolling({450, 0, 1});
  ZEK::AudioVoice* voice = satyr->RollingVoice();
  ASSERT_NE(voice, nullptr);
  // Another sound on the same emitter leaves the loop the satyr's own.
  satyr->emitter->sound = ZEK::ResourceManager::Get()->GetResource<Sound>(kLaugh);
  ASSERT_NE(satyr->emitter->Play(), nullptr);
  EXPECT_EQ(satyr->RollingVoice(), voice);
  ZEK::DestroyObject(satyr->owner, Main());
  // Checked without running a frame: destroying the satyr must itself stop the loop, as no later
  // update of it could.
  EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(Satyr, ADeadSatyrStaysDeadWhateverItTouches) {
  SatyrBehavior* satyr = MakeEnemy<SatyrBehavior>({1500, 0, 1});
  // With one point of health left, a single arrow kills it.
  satyr->health = 1.0f;
  HitWith(satyr->owner, "arrow");
  RunFrames(2);
  ASSERT_EQ(satyr->machine.CurrentId(), SatyrBehavior::kDeath);
  EXPECT_FALSE(Collider(satyr->owner)->enabled) << "it takes no further contacts";
  // HitWith sends the events straight to the object, so they arrive although the collider is off.
  // This tests the death state itself and not just the missing contacts.
  for (const char* id : {"Wall", "prop", "Door", "Breakable", "Player"}) HitWith(satyr->owner, id);
  RunFrames();
  EXPECT_EQ(satyr->machine.CurrentId(), SatyrBehavior::kDeath);
}

}  // namespace
}  // namespace GameTest
