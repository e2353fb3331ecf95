// World transforms and world vertices against values worked out by hand (see SpineFixture.h:
// the hip's x axis points up the world y axis, the arm's is stretched twice along it).
#include <cmath>

#include "Platform/Spine/Timeline.h"
#include "SpineFixture.h"

namespace SpineTest {
namespace {

struct Posed : Loaded {
  std::unique_ptr<spine::Skeleton> skeleton;
  explicit Posed(const nlohmann::ordered_json& json = BaseSkeleton()) : Loaded(json) {
    EXPECT_NE(data, nullptr) << error;
    if (!data) return;
    skeleton = std::make_unique<spine::Skeleton>(data.get());
    skeleton->updateWorldTransform();
  }
  spine::Slot& slot(const char* name) { return *skeleton->findSlot(name); }
};

TEST(Pose, BoneWorldTransforms) {
  Posed posed;
  spine::Bone& arm = *posed.skeleton->findBone("arm");
  EXPECT_NEAR(arm.getWorldX(), 10, 1e-5);
  EXPECT_NEAR(arm.getWorldY(), 25, 1e-5);
  EXPECT_NEAR(arm.getA(), 0, 1e-5);
  EXPECT_NEAR(arm.getB(), -1, 1e-5);
  EXPECT_NEAR(arm.getC(), 2, 1e-5);
  EXPECT_NEAR(arm.getD(), 0, 1e-5);
  float lx, ly;
  arm.worldToLocal(8, 27, lx, ly);
  EXPECT_NEAR(lx, 1, 1e-5);
  EXPECT_NEAR(ly, 2, 1e-5);
}

TEST(Pose, RegionCornersAndUVs) {
  Posed posed;
  float v[8];
  auto& body = static_cast<spine::RegionAttachment&>(*posed.slot("body").getAttachment());
  EXPECT_STREQ(body.getTypeName(), "RegionAttachment");
  body.computeWorldVertices(posed.slot("body").getBone(), v, 0, 2);
  ExpectPoints(v, 2, {26, 14, -6, 14, -6, 30, 26, 30});  // bottom-left, top-left, top-right, bottom-right
  ExpectPoints(body.getUVs(), 2, {0, 1, 0, 0, 0.25f, 0, 0.25f, 1});
  auto* region = static_cast<spine::AtlasRegion*>(body.getRendererObject());
  EXPECT_EQ(region->page->getRendererObject(), posed.textures.textures[0].get());

  // The arm image is turned in the attachment and stored turned in the atlas.
  auto& arm = static_cast<spine::RegionAttachment&>(*posed.slot("arm").getAttachment());
  arm.computeWorldVertices(posed.slot("arm").getBone(), v, 0, 2);
  ExpectPoints(v, 2, {14, 41, 14, 9, 6, 9, 6, 41});
  ExpectPoints(arm.getUVs(), 2, {0.5f, 0.25f, 0.25f, 0.25f, 0.25f, 0, 0.5f, 0});
}

TEST(Pose, SkeletonPositionAndScaleMoveEverything) {
  Posed posed;
  posed.skeleton->setPosition(100, -50);
  posed.skeleton->setScaleX(-1);
  posed.skeleton->updateWorldTransform();
  float v[8];
  auto& body = static_cast<spine::RegionAttachment&>(*posed.slot("body").getAttachment());
  body.computeWorldVertices(posed.slot("body").getBone(), v, 0, 2);
  ExpectPoints(v, 2, {100 - 26, -50 + 14, 100 + 6, -50 + 14, 100 + 6, -50 + 30, 100 - 26, -50 + 30});
}

TEST(Pose, WeightedMeshBlendsItsBones) {
  Posed posed;
  auto& cape = static_cast<spine::MeshAttachment&>(*posed.slot("cape").getAttachment());
  EXPECT_STREQ(cape.getTypeName(), "MeshAttachment");
  ASSERT_EQ(cape.getWorldVerticesLength(), 6u);
  // Stride 8 as the renderer lays out its vertices: positions land 8 floats apart.
  float v[24] = {};
  cape.computeWorldVertices(posed.slot("cape"), 0, cape.getWorldVerticesLength(), v, 0, 8);
  ExpectPoints(v, 8, {10, 20, 9.5f, 23, 10, 29});
  ExpectPoints(cape.getUVs().data(), 2, {0.5f, 0, 1, 0, 0.5f, 1});
  EXPECT_EQ(cape.getTriangles(), (std::vector<unsigned short>{0, 1, 2}));

  // Starting part-way skips the earlier vertices' influences.
  float tail[2];
  cape.computeWorldVertices(posed.slot("cape"), 4, 2, tail, 0, 2);
  ExpectPoints(tail, 2, {10, 29});
}

TEST(Pose, DeformMovesWeightedInfluencesAndUnweightedVertices) {
  Posed posed;
  spine::Animation& bend = *posed.data->findAnimation("bend");
  bend.apply(*posed.skeleton, -1, 0, false, nullptr, 1, spine::MixBlend_Setup, spine::MixDirection_In);
  float v[6];
  auto& cape = static_cast<spine::MeshAttachment&>(*posed.slot("cape").getAttachment());
  cape.computeWorldVertices(posed.slot("cape"), v);
  ExpectPoints(v, 2, {10, 20, 9.5f, 24, 10, 29});  // the deform offset counts floats, not vertices
  auto& head = static_cast<spine::MeshAttachment&>(*posed.slot("head").getAttachment());
  head.computeWorldVertices(posed.slot("head"), v);
  ExpectPoints(v, 2, {9, 20, 10, 24, 6, 20});

  // The linked mesh in skin "alt" shares the head's geometry and deform, with its own region.
  posed.skeleton->setSkin("alt");
  auto& linked = static_cast<spine::MeshAttachment&>(*posed.slot("head").getAttachment());
  ASSERT_NE(&linked, &head);
  EXPECT_EQ(linked.getParentMesh(), &head);
  EXPECT_FALSE(posed.slot("head").getDeform().empty());  // same deform attachment: kept
  linked.computeWorldVertices(posed.slot("head"), v);
  ExpectPoints(v, 2, {9, 20, 10, 24, 6, 20});
  ExpectPoints(linked.getUVs().data(), 2, {0, 0, 0.25f, 0, 0, 1});

  posed.skeleton->setSkin(posed.data->getDefaultSkin());
  posed.slot("head").setAttachment(nullptr);
  EXPECT_TRUE(posed.slot("head").getDeform().empty());
}

TEST(Pose, SetupPoseRestoresBonesSlotsAndDrawOrder) {
  Posed posed;
  spine::Bone& hip = *posed.skeleton->findBone("hip");
  hip.setX(99);
  hip.setRotation(3);
  posed.slot("head").getColor().set(0, 0, 0, 0);
  posed.slot("body").setAttachment(nullptr);
  std::swap(posed.skeleton->getDrawOrder()[0], posed.skeleton->getDrawOrder()[3]);
  posed.skeleton->setToSetupPose();
  EXPECT_FLOAT_EQ(hip.getX(), 10);
  EXPECT_FLOAT_EQ(hip.getRotation(), 90);
  EXPECT_FLOAT_EQ(posed.slot("head").getColor().r, 1);
  EXPECT_FLOAT_EQ(posed.slot("head").getColor().a, 128 / 255.0f);
  EXPECT_NE(posed.slot("body").getAttachment(), nullptr);
  EXPECT_EQ(posed.skeleton->getDrawOrder(), posed.skeleton->getSlots());
}

// A child of a bone turned 30 degrees and scaled (2, 2), or mirrored, in every mode.
TEST(Pose, TransformModesInheritOnlyWhatTheySay) {
  struct Case {
    const char* mode;
    float parentScaleY;
    float rotation, scaleX, scaleY;  // expected world rotation and axis lengths of the child
    bool mirrored;
  };
  const Case cases[] = {
      {"normal", 2, 40, 2, 2, false},
      {"onlyTranslation", 2, 10, 1, 1, false},
      {"noRotationOrReflection", 2, 10, 2, 2, false},
      {"noScale", 2, 40, 1, 1, false},
      {"noScaleOrReflection", 2, 40, 1, 1, false},
      {"normal", -2, 20, 2, 2, true},  // the mirror turns the child the other way
      {"noScale", -2, 20, 1, 1, true},
      {"noScaleOrReflection", -2, 40, 1, 1, false},
      {"noRotationOrReflection", -2, 10, 2, 2, false},
  };
  for (const Case& c : cases) {
    nlohmann::ordered_json json = {
        {"bones",
         {{{"name", "root"}, {"rotation", 30}, {"scaleX", 2}, {"scaleY", c.parentScaleY}},
          {{"name", "child"}, {"parent", "root"}, {"x", 1}, {"rotation", 10}, {"transform", c.mode}}}}};
    Posed posed(json);
    ASSERT_NE(posed.skeleton, nullptr);
    const spine::Bone& child = *posed.skeleton->findBone("child");
    const std::string label = std::string(c.mode) + " under scale y " + std::to_string(c.parentScaleY);
    // Position always follows the parent: 1 along its x axis (length 2, at 30 degrees).
    EXPECT_NEAR(child.getWorldX(), 2 * std::cos(30 * M_PI / 180), 1e-4) << label;
    EXPECT_NEAR(child.getWorldY(), 2 * std::sin(30 * M_PI / 180), 1e-4) << label;
    EXPECT_NEAR(child.getWorldRotationX(), c.rotation, 1e-3) << label;
    EXPECT_NEAR(child.getWorldScaleX(), c.scaleX, 1e-4) << label;
    EXPECT_NEAR(child.getWorldScaleY(), c.scaleY, 1e-4) << label;
    const float det = child.getA() * child.getD() - child.getB() * child.getC();
    EXPECT_EQ(det < 0, c.mirrored) << label;
  }
}

TEST(Pose, SkinOnlyBonesFollowTheSkin) {
  nlohmann::ordered_json json = BaseSkeleton();
  json["bones"].push_back({{"name", "plume"}, {"parent", "hip"}, {"skin", true}});
  json["skins"][1]["bones"] = {"plume"};
  Posed posed(json);
  spine::Bone& plume = *posed.skeleton->findBone("plume");
  EXPECT_FALSE(plume.isActive());
  posed.skeleton->setSkin("alt");
  EXPECT_TRUE(plume.isActive());
  posed.skeleton->setSkin("no such skin");  // unknown: unchanged
  EXPECT_EQ(posed.skeleton->getSkin(), posed.data->findSkin("alt"));
}

}  // namespace
}  // namespace SpineTest
