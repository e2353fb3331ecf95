/*
 * Drives an animation state over a small skeleton and checks both the pose it leaves and the
 * notices it sends. A Stage loads the skeleton data, builds the skeleton, the mix table and the
 * state from it, and sets a Recorder as the state's listener, which writes notices into the
 * stage's log. A frame advances time, then poses the bones, then computes their world transforms.
 * takeLog empties the log as it returns it, so a check sees just what came since the last one.
 */
#include <functional>

#include "Platform/Spine/BoneTimelines.h"
#include "Platform/Spine/Event.h"
#include "SpineFixture.h"

namespace SpineTest {
namespace {

using Json = nlohmann::ordered_json;

// Writes every notification as "type name" (events add their int value).
class Recorder : public spine::AnimationStateListenerObject {
 public:
  explicit Recorder(std::vector<std::string>& log, std::string prefix = "") : _log(log), _prefix(std::move(prefix)) {}
  void callback(spine::AnimationState*, spine::EventType type, spine::TrackEntry* entry, spine::Event* event) override {
    // Indexed by the value of the EventType, so the order must be that of the enum.
    static const char* const names[] = {"start", "interrupt", "end", "complete", "dispose", "event"};
    std::string line = _prefix + names[type] + " " + entry->getAnimation()->getName();
    if (event) line.append(" ").append(std::to_string(event->getIntValue()));
    _log.push_back(line);
    // Called after the line is logged, so notices caused by the handler stand behind the one that
    // set it off.
    if (onNotice) onNotice(type, entry);
  }
  std::function<void(spine::EventType, spine::TrackEntry*)> onNotice;

 private:
  std::vector<std::string>& _log;
  std::string _prefix;
};

struct Stage : Loaded {
  std::unique_ptr<spine::Skeleton> skeleton;
  std::unique_ptr<spine::AnimationStateData> mixes;
  std::unique_ptr<spine::AnimationState> state;
  std::vector<std::string> log;
  // Holds a reference to log, so log is declared before it. It is destroyed before state, whose
  // destructor therefore must not notify its listener; the last test checks that.
  Recorder recorder{log};

  explicit Stage(const Json& json = BaseSkeleton()) : Loaded(json) {
    EXPECT_NE(data, nullptr) << error;
    // A constructor cannot use ASSERT_NE, so the return keeps a failed load from being used below.
    if (!data) return;
    skeleton = std::make_unique<spine::Skeleton>(data.get());
    mixes = std::make_unique<spine::AnimationStateData>(data.get());
    state = std::make_unique<spine::AnimationState>(mixes.get());
    state->setListener(&recorder);
  }
  void frame(float dt) {
    state->update(dt);
    state->apply(*skeleton);
    skeleton->updateWorldTransform();
  }
  spine::Bone& bone(const char* name) { return *skeleton->findBone(name); }
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }
};

TEST(AnimationState, CrossfadeAtItsMidpointAndAfter) {
  Stage stage;
  stage.mixes->setMix("left", "right", 1.0f);
  stage.state->setAnimation(0, "left", true);
  // Applies the entry once; replaced before that, left would end at once and there would be no
  // mix.
  stage.frame(0);
  EXPECT_FLOAT_EQ(stage.bone("hip").getX(), 0);  // setup 10, keyed -10
  EXPECT_EQ(stage.skeleton->findSlot("body")->getAttachment(), nullptr);

  spine::TrackEntry* right = stage.state->setAnimation(0, "right", true);
  ASSERT_NE(right, nullptr);
  EXPECT_FLOAT_EQ(right->getMixDuration(), 1.0f);
  stage.frame(0.5f);
  EXPECT_FLOAT_EQ(stage.bone("hip").getX(), 20);            // halfway from 0 to 40
  EXPECT_FLOAT_EQ(stage.bone("arm").getRotation(), 22.5f);  // keyed only by "left": halfway to setup
  // The outgoing animation's attachment keys are not shown while it mixes out.
  EXPECT_NE(stage.skeleton->findSlot("body")->getAttachment(), nullptr);

  stage.frame(0.5f);
  EXPECT_FLOAT_EQ(stage.bone("hip").getX(), 40);
  EXPECT_FLOAT_EQ(stage.bone("arm").getRotation(), 0);  // the last mixed frame leaves it at setup
  stage.takeLog();
  // At 1.0 left was still applied, which put the arm at setup; only a frame after the full mix
  // lets it go and reports it.
  stage.frame(0.1f);
  EXPECT_EQ(stage.takeLog(), (std::vector<std::string>{"end left", "dispose left"}));
  EXPECT_EQ(right->getMixingFrom(), nullptr);
  stage.bone("arm").setRotation(7);  // nothing keys it any more: it keeps what code sets
  stage.frame(0.1f);
  EXPECT_FLOAT_EQ(stage.bone("arm").getRotation(), 7);
}

TEST(AnimationState, ZeroMixStillResetsWhatTheOutgoingAnimationKeyed) {
  Stage stage;
  stage.state->setAnimation(0, "left", false);
  stage.frame(0.1f);
  EXPECT_FLOAT_EQ(stage.bone("arm").getRotation(), 45);
  stage.state->setAnimation(0, "right", false);
  // right does not key the arm, so the 0 comes from left being applied once more on its way out,
  // even with no mix time.
  stage.frame(1 / 60.0f);
  EXPECT_FLOAT_EQ(stage.bone("arm").getRotation(), 0);
  EXPECT_FLOAT_EQ(stage.bone("hip").getX(), 40);
}

TEST(AnimationState, OutgoingDrawOrderIsNotShownWhileMixingOut) {
  Stage stage;
  stage.mixes->setMix("order", "right", 1.0f);
  stage.state->setAnimation(0, "order", true);
  stage.frame(0.75f);
  EXPECT_EQ(stage.skeleton->getDrawOrder()[0]->getData().name, "head");
  stage.state->setAnimation(0, "right", true);
  // At 0.1 of a mix of 1.0 the outgoing entry still has nine tenths of the weight, yet the slots
  // are back in setup order.
  stage.frame(0.1f);
  EXPECT_EQ(stage.skeleton->getDrawOrder(), stage.skeleton->getSlots());
}

TEST(AnimationState, RotationMixTakesTheShorterWay) {
  Json json = BaseSkeleton();
  // From 170 to -170 the short way is 20 degrees, so each quarter of the mix adds 5: 175, 180,
  // 185. The long way would take 340.
  json["animations"]["ccw"] = {{"bones", {{"root", {{"rotate", {{{"angle", 170}}}}}}}}};
  json["animations"]["cw"] = {{"bones", {{"root", {{"rotate", {{{"angle", -170}}}}}}}}};
  Stage stage(json);
  stage.mixes->setMix("ccw", "cw", 1.0f);
  stage.state->setAnimation(0, "ccw", true);
  stage.frame(0);
  stage.state->setAnimation(0, "cw", true);
  for (float expected : {175.0f, 180.0f, 185.0f}) {  // through 180, never back through 0
    stage.frame(0.25f);
    EXPECT_NEAR(spine::WrapDegrees(stage.bone("root").getRotation() - expected), 0, 1e-3) << expected;
  }
}

TEST(AnimationState, ListenerOrderAcrossSetLoopAndClear) {
  Stage stage;
  std::vector<std::string>& log = stage.log;
  spine::TrackEntry* walk = stage.state->setAnimation(0, "walk", true);
  Recorder own(log, "entry ");
  // Set after the start, so only the state's listener sees that notice. From here both hear, the
  // entry's own first. own must outlive the entry, which clearTrack disposes of below.
  walk->setListener(&own);
  EXPECT_EQ(stage.takeLog(), (std::vector<std::string>{"start walk"}));

  stage.frame(0.6f);  // passes the event key at 0.5
  EXPECT_EQ(stage.takeLog(), (std::vector<std::string>{"entry event walk 3", "event walk 3"}));
  // The track time is now 1.1, that is 0.1 into the second loop: short of the key at 0.5, so no
  // event comes.
  stage.frame(0.5f);  // wraps at 1.0
  EXPECT_EQ(stage.takeLog(), (std::vector<std::string>{"entry complete walk", "complete walk"}));
  stage.state->clearTrack(0);
  EXPECT_EQ(stage.takeLog(),
            (std::vector<std::string>{"entry end walk", "end walk", "entry dispose walk", "dispose walk"}));
  EXPECT_EQ(stage.state->getCurrent(0), nullptr);

  // Replacing an entry that was never applied: it ends at once, without a mix.
  stage.state->setAnimation(0, "left", true);
  spine::TrackEntry* right = stage.state->setAnimation(0, "right", true);
  EXPECT_EQ(right->getMixingFrom(), nullptr);
  EXPECT_EQ(stage.takeLog(),
            (std::vector<std::string>{"start left", "interrupt left", "end left", "dispose left", "start right"}));

  // Replacing an applied entry: interrupt now, end and dispose once its mix-out is over.
  stage.frame(0);
  stage.state->setAnimation(0, "walk", false);
  EXPECT_EQ(stage.takeLog(), (std::vector<std::string>{"interrupt right", "start walk"}));
  stage.frame(1 / 60.0f);
  stage.frame(1 / 60.0f);
  EXPECT_EQ(stage.takeLog(), (std::vector<std::string>{"end right", "dispose right"}));
}

TEST(AnimationState, NonLoopingEntryCompletesOnceAndHoldsItsLastFrame) {
  Stage stage;
  stage.state->setAnimation(0, "walk", false);
  stage.takeLog();
  stage.frame(0.4f);
  // One step from 0.4 to 1.2 passes both the key at 0.5 and the end at 1.0; the notices come in
  // that order.
  stage.frame(0.8f);
  EXPECT_EQ(stage.takeLog(), (std::vector<std::string>{"event walk 3", "complete walk"}));
  stage.frame(0.5f);
  EXPECT_TRUE(stage.takeLog().empty());
  EXPECT_FLOAT_EQ(stage.bone("hip").getX(), 20);
}

TEST(AnimationState, ListenersMayChangeTheStateFromACallback) {
  Stage stage;
  stage.recorder.onNotice = [&](spine::EventType type, spine::TrackEntry* entry) {
    if (type == spine::EventType_Complete && entry->getAnimation()->getName() == "walk")
      stage.state->setAnimation(0, "right", true);
  };
  stage.state->setAnimation(0, "walk", false);
  stage.frame(1.5f);
  EXPECT_EQ(stage.state->getCurrent(0)->getAnimation()->getName(), "right");
  // walk has been applied, so it is only interrupted here; its end and dispose wait for the frames
  // below.
  EXPECT_EQ(stage.takeLog(),
            (std::vector<std::string>{"start walk", "event walk 3", "complete walk", "interrupt walk", "start right"}));
  stage.frame(0.1f);
  stage.frame(0.1f);
  EXPECT_FLOAT_EQ(stage.bone("hip").getX(), 40);
}

TEST(AnimationState, HigherTrackBlendsByItsAlphaAndTimeScalesMultiply) {
  Stage stage;
  stage.state->setAnimation(0, "right", true);
  spine::TrackEntry* over = stage.state->setAnimation(1, "left", true);
  over->setAlpha(0.5f);
  stage.frame(0);
  EXPECT_FLOAT_EQ(stage.bone("hip").getX(), 20);            // 40 halfway to 0
  EXPECT_FLOAT_EQ(stage.bone("arm").getRotation(), 22.5f);  // setup 0 halfway to 45

  spine::TrackEntry* walk = stage.state->setAnimation(2, "walk", true);
  walk->setTimeScale(0.5f);
  stage.state->setTimeScale(2);
  stage.frame(0.3f);
  // 0.3 * 2 (state) * 0.5 (entry) = 0.3.
  EXPECT_FLOAT_EQ(walk->getTrackTime(), 0.3f);

  stage.state->clearTrack(1);
  stage.state->clearTrack(2);
  stage.bone("hip").setX(-3);
  stage.state->update(0.1f);
  EXPECT_FLOAT_EQ(stage.bone("hip").getX(), -3);  // clearing and updating pose nothing
  stage.state->apply(*stage.skeleton);
  EXPECT_FLOAT_EQ(stage.bone("hip").getX(), 40);  // track 0 still keys it
}

TEST(AnimationState, UnknownNamesAndNullAnimationsAreHarmless) {
  Stage stage;
  EXPECT_EQ(stage.state->setAnimation(0, "nope", true), nullptr);
  // The cast picks the overload that takes an animation instead of a name.
  EXPECT_EQ(stage.state->setAnimation(3, static_cast<spine::Animation*>(nullptr), true), nullptr);
  EXPECT_EQ(stage.state->getCurrent(7), nullptr);
  stage.state->clearTrack(9);
  EXPECT_FALSE(stage.state->apply(*stage.skeleton));
  EXPECT_TRUE(stage.log.empty());

  // A skeleton of other data is refused: its bones are not the ones the timelines index.
  Loaded other(Json{{"bones", {{{"name", "only"}}}}});
  ASSERT_NE(other.data, nullptr) << other.error;
  spine::Skeleton foreign(other.data.get());
  stage.state->setAnimation(0, "walk", true);
  EXPECT_FALSE(stage.state->apply(foreign));
  EXPECT_TRUE(stage.state->apply(*stage.skeleton));
  stage.takeLog();

  stage.mixes->setDefaultMix(0.2f);
  stage.mixes->setMix("nope", "right", 1.0f);
  stage.mixes->setMix("left", "nope", 1.0f);
  spine::Animation* left = stage.data->findAnimation("left");
  spine::Animation* right = stage.data->findAnimation("right");
  // Both calls with an unknown name were ignored, so the pair still has the default.
  EXPECT_FLOAT_EQ(stage.mixes->getMix(left, right), 0.2f);
  EXPECT_FLOAT_EQ(stage.mixes->getMix(nullptr, right), 0.2f);
  stage.mixes->setMix(left, right, 0.7f);
  stage.mixes->setMix(left, right, 0.4f);  // a later duration replaces the earlier
  EXPECT_FLOAT_EQ(stage.mixes->getMix(left, right), 0.4f);
  // A mix belongs to one direction: left to right does not set right to left.
  EXPECT_FLOAT_EQ(stage.mixes->getMix(right, left), 0.2f);
}

TEST(AnimationState, AdditiveEntryMixingOutOnTrackZeroIsSafe) {
  Stage stage;
  stage.mixes->setDefaultMix(0.5f);
  stage.state->setAnimation(0, "left", true)->setMixBlend(spine::MixBlend_Add);
  stage.frame(0);
  stage.state->setAnimation(0, "right", true);
  stage.frame(0.25f);
  // Halfway at 0.25, past the 0.5 mix at 0.75, and one frame more after left is let go: nothing of
  // its added pose may remain on the hip.
  stage.frame(0.5f);
  stage.frame(0.1f);
  EXPECT_FLOAT_EQ(stage.bone("hip").getX(), 40);
}

TEST(AnimationState, DestroyingTheStateFreesEntriesWithoutNotifying) {
  auto stage = std::make_unique<Stage>();
  stage->state->setAnimation(0, "left", true);
  stage->frame(0);
  stage->state->setAnimation(0, "right", true);
  stage->state->setAnimation(1, "walk", true);
  // The state now owns three entries: right, with left still linked to it as the one it mixes
  // from, and walk on track 1.
  stage->takeLog();
  stage->state.reset();  // the sanitizer checks nothing leaks
  EXPECT_TRUE(stage->log.empty());
}

}  // namespace
}  // namespace SpineTest
