// Timelines applied straight through Animation::apply with alpha 1 from the setup pose.
#include "Platform/Spine/BoneTimelines.h"
#include "Platform/Spine/Event.h"
#include "SpineFixture.h"

namespace SpineTest {
namespace {

using Json = nlohmann::ordered_json;

struct Rig : Loaded {
  std::unique_ptr<spine::Skeleton> skeleton;
  explicit Rig(const Json& animations) : Loaded(WithAnimations(animations)) {
    EXPECT_NE(data, nullptr) << error;
    if (data) skeleton = std::make_unique<spine::Skeleton>(data.get());
  }
  static Json WithAnimations(const Json& animations) {
    Json json = BaseSkeleton();
    json["animations"] = animations;
    return json;
  }
  // Poses the animation "a" at time from the setup pose.
  void at(float time, std::vector<spine::Event*>* events = nullptr, float last = -1, bool loop = false) {
    skeleton->setToSetupPose();
    data->findAnimation("a")->apply(*skeleton, last, time, loop, events, 1, spine::MixBlend_Setup,
                                    spine::MixDirection_In);
  }
  spine::Bone& bone(const char* name) { return *skeleton->findBone(name); }
};

TEST(Timeline, CurvesShapeTheSegmentAfterTheirKey) {
  Rig rig(Json{{"a",
                {{"bones",
                  {{"hip",
                    {{"translate",
                      {{{"x", 0}, {"curve", "stepped"}},
                       {{"time", 1}, {"x", 10}, {"curve", 1.0 / 3}, {"c3", 2.0 / 3}},  // x(s) = s, y(s) = 3s^2 - 2s^3
                       {{"time", 2}, {"x", 20}},
                       {{"time", 3}, {"x", 30}}}}}}}}}}});
  const std::pair<float, float> cases[] = {
      {0.0f, 10}, {0.9f, 10},             // stepped holds the key
      {1.0f, 20}, {1.25f, 20 + 1.5625f},  // Bezier: 0.15625 of the change
      {1.5f, 25}, {2.5f, 35},             // linear
      {3.0f, 40}, {9.0f, 40},             // after the last key, the last value holds
  };
  for (auto [time, x] : cases) {
    rig.at(time);
    EXPECT_NEAR(rig.bone("hip").getX(), x, 1e-3) << "time " << time;
  }
}

TEST(Timeline, RotationTakesTheShortWayAndScaleMultipliesSetup) {
  Rig rig(Json{{"a",
                {{"bones",
                  {{"root", {{"rotate", {{{"angle", 170}}, {{"time", 1}, {"angle", -170}}}}}},
                   {"arm", {{"scale", {{{"x", 1.5}, {"y", 3}}}}, {"shear", {{{"x", 5}}}}}}}}}}});
  rig.at(0.5f);
  EXPECT_NEAR(spine::WrapDegrees(rig.bone("root").getRotation() - 180), 0, 1e-3);
  EXPECT_FLOAT_EQ(rig.bone("arm").getScaleX(), 3);  // setup scale x is 2
  EXPECT_FLOAT_EQ(rig.bone("arm").getScaleY(), 3);
  EXPECT_FLOAT_EQ(rig.bone("arm").getShearX(), 5);
}

TEST(Timeline, DrawOrderKeysMoveSlotsFromTheirSetupPlaces) {
  Rig rig(Json{{"a", BaseSkeleton()["animations"]["order"]}});
  auto names = [&] {
    std::string order;
    for (spine::Slot* slot : rig.skeleton->getDrawOrder()) order += slot->getData().name + " ";
    return order;
  };
  rig.at(0.25f);
  EXPECT_EQ(names(), "body arm cape head ");
  rig.at(0.75f);
  EXPECT_EQ(names(), "head body arm cape ");
  rig.at(1.0f);
  EXPECT_EQ(names(), "body arm cape head ");
}

TEST(Timeline, AttachmentAndColourKeys) {
  Rig rig(Json{{"a",
                {{"slots",
                  {{"body", {{"attachment", {{{"time", 0.5}, {"name", nullptr}}, {{"time", 1}, {"name", "body"}}}}}},
                   {"head", {{"color", {{{"color", "ffffffff"}}, {{"time", 1}, {"color", "00000000"}}}}}}}}}}});
  rig.at(0.25f);
  EXPECT_NE(rig.skeleton->findSlot("body")->getAttachment(), nullptr);
  EXPECT_FLOAT_EQ(rig.skeleton->findSlot("head")->getColor().g, 0.75f);
  rig.at(0.5f);
  EXPECT_EQ(rig.skeleton->findSlot("body")->getAttachment(), nullptr);
  rig.at(1.0f);
  EXPECT_NE(rig.skeleton->findSlot("body")->getAttachment(), nullptr);
  EXPECT_FLOAT_EQ(rig.skeleton->findSlot("head")->getColor().a, 0);
}

TEST(Timeline, EventsFireOnceAsTimePassesThemAndAgainAfterAWrap) {
  Json events = {{{"time", 0}, {"name", "step"}}, {{"time", 0.5}, {"name", "step"}, {"int", 3}, {"string", "right"}}};
  Rig rig(Json{{"a", {{"events", events}, {"bones", {{"hip", {{"rotate", {{{"time", 1}}}}}}}}}}});
  struct Case {
    float last, time;
    bool loop;
    std::vector<int> ints;
  };
  const Case cases[] = {
      {-1, 0, false, {7}},         // the first apply includes keys at 0
      {0, 0.4f, false, {}},        // (last, time]: 0 is past
      {0.4f, 0.5f, false, {3}},    // a key exactly at time fires
      {0.5f, 0.5f, false, {}},     // no time passed
      {0.6f, 1.2f, true, {7}},     // wrapped to 0.2: the key at 0 fires again
      {0.9f, 1.6f, true, {7, 3}},  // nothing left in the pass, then the next one up to 0.6
  };
  for (const Case& c : cases) {
    std::vector<spine::Event*> fired;
    rig.at(c.time, &fired, c.last, c.loop);
    std::vector<int> ints;
    for (spine::Event* e : fired) ints.push_back(e->getIntValue());
    EXPECT_EQ(ints, c.ints) << c.last << " -> " << c.time;
  }
  std::vector<spine::Event*> fired;
  rig.at(0.5f, &fired, 0.4f);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0]->getStringValue(), "right");
  EXPECT_EQ(fired[0]->getData().getName(), "step");
  EXPECT_FLOAT_EQ(fired[0]->getVolume(), 1);  // the event's setup value fills in
}

}  // namespace
}  // namespace SpineTest
