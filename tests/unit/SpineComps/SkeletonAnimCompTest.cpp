/*
 * Follows a skeleton component from its descriptor to a posed character: Start resolves the
 * imported descriptor, reads the atlas and the skeleton JSON, and on success builds a skeleton and
 * an animation state on top of that data. Most tests put files on disk or use shipped ones,
 * import, start and then look at what exists. A failed load must leave null pointers that later
 * calls tolerate. Starting again is the delicate case, because the live skeleton and state point
 * into data that may be replaced.
 */
#include "Engine/Core/FRC.h"
#include "Engine/Graphics/Anim.h"
#include "Platform/Spine/Animation.h"
#include "Platform/Spine/Bone.h"
#include "Platform/Spine/Skin.h"
#include "SpineCompsFixture.h"

namespace SpineCompsTest {
namespace {

using ZEK::SkeletonAnimComp;

TEST_F(SpineCompsTest, StartPosesTheFirstAnimationWithTheFirstSkinBelowTheOrigin) {
  ImportDescriptor("Sample_char.anim");
  ZEK::GameObject* object = MakeObject("Sample_char.anim");
  StartAll(object);
  SkeletonAnimComp* anim = Anim(object);
  ASSERT_NE(anim->skeleton, nullptr);
  ASSERT_NE(anim->animationState, nullptr);
  EXPECT_EQ(anim->spineData->descriptorName, "Sample_char.anim");
  EXPECT_FLOAT_EQ(anim->spineData->jsonScale, ZEK::kSpineJsonScale);
  ASSERT_NE(anim->animationState->getCurrent(0), nullptr);
  EXPECT_EQ(anim->animationState->getCurrent(0)->getAnimation()->getName(), "idle");
  EXPECT_TRUE(anim->animationState->getCurrent(0)->getLoop());
  EXPECT_EQ(anim->skeleton->getSkin(), anim->spineData->skeletonData->getSkins().front());
  EXPECT_FLOAT_EQ(anim->skeleton->getY(), -0.5f);
  EXPECT_EQ(anim->transform, object->GetComponent<ZEK::TransformComp>());
  // The hip sits 170 skeleton units above the root: 0.476 world units at the JSON scale.
  ZEK::FRC::Get()->frameTime = 0;
  // A step of 0 applies the pose without moving time on. With a scale of 0.0028 the hip is
  // expected near -0.5 + 0.476 = -0.024.
  anim->UpdateAnimation(0);
  EXPECT_NEAR(anim->skeleton->findBone("hip")->getWorldY(), -0.5f + 170 * ZEK::kSpineJsonScale, 0.02f);
  for (const char* name : {"idle", "run", "jump", "aim"}) EXPECT_NE(anim->FindAnimation(name), nullptr) << name;
  // Names match by exact case, and a miss gives null.
  EXPECT_EQ(anim->FindAnimation("Idle"), nullptr);
  EXPECT_NE(anim->skeleton->findBone("crosshair"), nullptr);
}

// Every shipped descriptor loads and holds the animation its behaviour plays.
TEST_F(SpineCompsTest, ShippedContentLoads) {
  const std::pair<const char*, const char*> cases[] = {
      {"Sample_char.anim", "jump"}, {"Evrin_flame.anim", "Flame"}, {"Backdrop.anim", "animation"}};
  for (const auto& [descriptor, animation] : cases) {
    ImportDescriptor(descriptor);
    ZEK::GameObject* object = MakeObject(descriptor);
    StartAll(object);
    SkeletonAnimComp* anim = Anim(object);
    ASSERT_NE(anim->skeleton, nullptr) << descriptor;
    EXPECT_NE(anim->FindAnimation(animation), nullptr) << descriptor;
    EXPECT_EQ(anim->spineData->atlas->getPages().size(), 1u) << descriptor;
    // The renderer object is the page's texture; without one, GatherSkeleton would skip the page
    // and the character would not be drawn.
    EXPECT_NE(anim->spineData->atlas->getPages().front()->getRendererObject(), nullptr) << descriptor;
  }
}

TEST_F(SpineCompsTest, UnusableDescriptorsLeaveNoSkeleton) {
  WriteTestCharacter("Good");
  // Each descriptor fails in a different way: no second line, an atlas that does not exist, and
  // JSON whose bone name is a number. All three must end in the same empty state.
  Write("data/Spine/OneLine.anim", "SpineCompsTest/Good.atlas\n");
  Write("data/Spine/NoAtlas.anim", "SpineCompsTest/Gone.atlas\nSpineCompsTest/Good.json\n");
  Write(kFolder + "Broken.json", "{ \"bones\": [ { \"name\": 7 } ] }");
  Write("data/Spine/Broken.anim", "SpineCompsTest/Good.atlas\nSpineCompsTest/Broken.json\n");
  for (const char* descriptor : {"OneLine.anim", "NoAtlas.anim", "Broken.anim"}) {
    ImportDescriptor(descriptor);
    ZEK::GameObject* object = MakeObject(descriptor);
    StartAll(object);
    SkeletonAnimComp* anim = Anim(object);
    EXPECT_EQ(anim->skeleton, nullptr) << descriptor;
    EXPECT_EQ(anim->animationState, nullptr) << descriptor;
    EXPECT_EQ(anim->spineData->skeletonData, nullptr) << descriptor;
    anim->Update();  // inert, no crash
  }
}

TEST_F(SpineCompsTest, DescriptorNotLoadedAddsNothingToTheResourceManager) {
  ZEK::GameObject* object = MakeObject("NeverImported.anim");
  StartAll(object);
  EXPECT_EQ(Anim(object)->skeleton, nullptr);
  EXPECT_EQ(Anim(object)->spineData->descriptor, nullptr);
  // The failed lookup must not leave an empty entry behind under the descriptor's key.
  EXPECT_EQ(ZEK::ResourceManager::Get()->Find(Key("NeverImported.anim")), nullptr);
}

TEST_F(SpineCompsTest, ThreeLineDescriptorUsesTheLastLineAsSkeleton) {
  WriteTestCharacter("Three");
  // The middle line names a file that was never written, so reading it instead of the last line
  // would leave no skeleton.
  Write("data/Spine/Three.anim",
        "SpineCompsTest/Three.atlas\nSpineCompsTest/Nothing.json\nSpineCompsTest/Three.json\n");
  ImportDescriptor("Three.anim");
  ZEK::GameObject* object = MakeObject("Three.anim");
  StartAll(object);
  ASSERT_NE(Anim(object)->skeleton, nullptr);
  EXPECT_NE(Anim(object)->FindAnimation("wave"), nullptr);
}

// The second Start must not free the data under the live skeleton and state (ASan checks the frees).
TEST_F(SpineCompsTest, SecondStartAfterTheSkeletonFileBecameUnreadable) {
  WriteTestCharacter("Restart");
  ImportDescriptor("Restart.anim");
  ZEK::GameObject* object = MakeObject("Restart.anim");
  auto* drawer = Add<ZEK::SkeletonRenderable>(object);
  StartAll(object);
  SkeletonAnimComp* anim = Anim(object);
  ASSERT_NE(anim->skeleton, nullptr);
  anim->SetMix("idle", "wave", 0.5f);

  // The file still opens but no longer parses, so the old data is given up and everything built on
  // it goes too: skeleton, state, atlas and mix table. In the next test the file is missing
  // instead, and the old data stays.
  Write(kFolder + "Restart.json", "not json at all");
  anim->Start();
  EXPECT_EQ(anim->skeleton, nullptr);
  EXPECT_EQ(anim->animationState, nullptr);
  EXPECT_EQ(anim->spineData->skeletonData, nullptr);
  EXPECT_EQ(anim->spineData->atlas, nullptr);
  EXPECT_EQ(anim->spineData->animationStateData, nullptr);
  anim->UpdateAnimation(0.1f);
  drawer->Render(nullptr);
  anim->SetMix("idle", "wave", 0.5f);  // no data: nothing to store, no crash
  EXPECT_EQ(anim->FindAnimation("idle"), nullptr);
}

TEST_F(SpineCompsTest, SecondStartWithAFileGoneKeepsTheDataAndRebuilds) {
  WriteTestCharacter("Keep");
  ImportDescriptor("Keep.anim");
  ZEK::GameObject* object = MakeObject("Keep.anim");
  StartAll(object);
  SkeletonAnimComp* anim = Anim(object);
  spine::SkeletonData* data = anim->spineData->skeletonData;
  ASSERT_NE(data, nullptr);
  ZEK::Anim* descriptor = anim->spineData->descriptor->Get();
  // Only the path inside the already imported descriptor changes; the good data is still in
  // memory. The same data pointer after the second Start shows that it was kept, and the skeleton
  // must point to it.
  descriptor->skeletonFile = "SpineCompsTest/Gone.json";
  anim->Start();
  EXPECT_EQ(anim->spineData->skeletonData, data);
  ASSERT_NE(anim->skeleton, nullptr);
  EXPECT_EQ(anim->skeleton->getData(), data);
  EXPECT_EQ(anim->animationState->getCurrent(0)->getAnimation()->getName(), "idle");
}

TEST_F(SpineCompsTest, TimeScaleZeroFreezesTheAnimationButNotTheSkeletonClock) {
  WriteTestCharacter("Frozen");
  ImportDescriptor("Frozen.anim");
  ZEK::GameObject* object = MakeObject("Frozen.anim");
  StartAll(object);
  SkeletonAnimComp* anim = Anim(object);
  anim->timeScale = 0;
  // Start may already have moved both clocks, so the test compares against the values it finds.
  const float clock = anim->skeleton->getTime();
  const float track = anim->animationState->getCurrent(0)->getTrackTime();
  anim->UpdateAnimation(0.5f);
  EXPECT_FLOAT_EQ(anim->skeleton->getTime(), clock + 0.5f);
  EXPECT_FLOAT_EQ(anim->animationState->getCurrent(0)->getTrackTime(), track);
  anim->timeScale = 1;
  anim->UpdateAnimation(0.5f);
  // The root turns 90 degrees a second, so half a second adds 45 to the angle of the earlier track
  // time. Had the frozen half second counted too, the result would be another 45 higher.
  EXPECT_NEAR(anim->skeleton->getRootBone()->getRotation(), 45.0f + track * 90.0f, 0.01f);
}

TEST_F(SpineCompsTest, JsonFormKeepsTheDescriptorName) {
  ZEK::GameObject* object = MakeObject("Backdrop.anim");
  ZEK::json out;
  Anim(object)->ToJson(out);
  EXPECT_EQ(out["SkelAnimName"], "Backdrop.anim");
  EXPECT_TRUE(out.contains("name") && out.contains("enabled") && out.contains("uid"));
  SkeletonAnimComp* other = Add<SkeletonAnimComp>(object);
  other->FromJson(out);
  EXPECT_EQ(other->SkelAnimName, "Backdrop.anim");
  other->FromJson(ZEK::json::object());  // a missing key keeps the name
  EXPECT_EQ(other->SkelAnimName, "Backdrop.anim");
  // A value of the wrong type is ignored like a missing key, neither converted to text nor
  // reported by an exception.
  other->FromJson(ZEK::json{{"SkelAnimName", 5}});
  EXPECT_EQ(other->SkelAnimName, "Backdrop.anim");
}

}  // namespace
}  // namespace SpineCompsTest
