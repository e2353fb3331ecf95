/*
 * Checks when parsed Spine data is shared between holders and how long it lives. The tests write a
 * small character or use a shipped descriptor, load it directly through SpineData or by importing
 * it and starting components, then compare pointers: equal pointers mean one shared parse. The
 * import hook adds a holder of its own, which lasts until ReleaseSpineAssets. The fixture's
 * TearDown clears the hook and releases those assets, so one test's kept data does not reach the
 * next.
 */
#include "Engine/Graphics/Anim.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/SpineComponents/SpineData.h"
#include "SpineCompsFixture.h"

namespace SpineCompsTest {
namespace {

using ZEK::SpineData;

// Two holders of the same files share atlas and skeleton data but keep their own mixes.
TEST_F(SpineCompsTest, SpineDataIsSharedPerDescriptorWithMixesOfItsOwn) {
  WriteTestCharacter("Shared");
  const std::string skeleton = kFolder + "Shared.json", atlas = kFolder + "Shared.atlas";
  SpineData first, second;
  // Set before Load, because the scale is part of what decides whether data is shared; "unscaled"
  // below skips this and gets another parse.
  first.jsonScale = second.jsonScale = ZEK::kSpineJsonScale;
  first.Load(skeleton, atlas);
  second.Load(skeleton, atlas);
  ASSERT_NE(first.skeletonData, nullptr);
  EXPECT_EQ(first.skeletonData, second.skeletonData);
  EXPECT_EQ(first.atlas, second.atlas);
  ASSERT_NE(first.animationStateData, second.animationStateData);

  first.animationStateData->setMix("idle", "wave", 0.25f);
  spine::Animation* idle = first.skeletonData->findAnimation("idle");
  spine::Animation* wave = first.skeletonData->findAnimation("wave");
  EXPECT_FLOAT_EQ(first.animationStateData->getMix(idle, wave), 0.25f);
  // The animation pointers come from the first holder but are valid here too, since both use one
  // skeletonData.
  EXPECT_FLOAT_EQ(second.animationStateData->getMix(idle, wave), 0.0f);

  // Another scale is other data.
  SpineData unscaled;
  unscaled.Load(skeleton, atlas);
  EXPECT_NE(unscaled.skeletonData, first.skeletonData);
}

// A changed file is read again; holders of the old data keep using it safely.
TEST_F(SpineCompsTest, ChangedFileIsParsedAgainWhileOldHoldersKeepTheirData) {
  WriteTestCharacter("Changing");
  const std::string skeleton = kFolder + "Changing.json", atlas = kFolder + "Changing.atlas";
  SpineData before;
  before.Load(skeleton, atlas);
  ASSERT_NE(before.skeletonData, nullptr);
  // The extra newline changes the file's bytes but not its JSON meaning, so only the pointers can
  // show that it was parsed again.
  Write(skeleton, TestSkeleton() + "\n");
  SpineData after;
  after.Load(skeleton, atlas);
  ASSERT_NE(after.skeletonData, nullptr);
  EXPECT_NE(after.skeletonData, before.skeletonData);
  EXPECT_NE(before.skeletonData->findAnimation("wave"), nullptr);
}

TEST_F(SpineCompsTest, ComponentsOfOneDescriptorShareTheirData) {
  ImportDescriptor("Backdrop.anim");
  ZEK::GameObject* a = MakeObject("Backdrop.anim");
  ZEK::GameObject* b = MakeObject("Backdrop.anim");
  StartAll(a);
  StartAll(b);
  ASSERT_NE(Anim(a)->skeleton, nullptr);
  EXPECT_EQ(Anim(a)->spineData->skeletonData, Anim(b)->spineData->skeletonData);
  EXPECT_NE(Anim(a)->skeleton, Anim(b)->skeleton);
  // Deleting one object leaves the other's data whole.
  Main()->RemoveChild(a);
  // RemoveChild comes first so that the space keeps no pointer to the deleted object.
  delete a;
  Anim(b)->UpdateAnimation(0.5f);
  EXPECT_NE(Anim(b)->spineData->skeletonData->findAnimation("animation"), nullptr);
}

// The importer's hook parses at import time and keeps the data (its page textures stay
// registered) until released; components started later share it.
TEST_F(SpineCompsTest, ImportHookParsesAtImportAndKeepsTheData) {
  ZEK::InstallSpineAnimHook();
  WriteTestCharacter("Hooked");
  ZEK::Graphics* graphics = ZEK::Graphics::Get();
  // A page left registered by an earlier test would make the check after the import prove nothing.
  ASSERT_EQ(graphics->FindLoaded("Texture", "pageA.png"), nullptr);
  ImportDescriptor("Hooked.anim");
  ZEK::IBase* page = graphics->FindLoaded("Texture", "pageA.png");
  ASSERT_NE(page, nullptr);
  ZEK::GameObject* object = MakeObject("Hooked.anim");
  StartAll(object);
  ASSERT_NE(Anim(object)->skeleton, nullptr);
  // The page holds the very texture registered at import, so starting the component did not load
  // it again.
  EXPECT_EQ(Anim(object)->spineData->atlas->getPages().front()->getRendererObject(), page);
  Main()->RemoveChild(object);
  delete object;
  EXPECT_EQ(graphics->FindLoaded("Texture", "pageA.png"), page);
  ZEK::ReleaseSpineAssets();
  EXPECT_EQ(graphics->FindLoaded("Texture", "pageA.png"), nullptr);
}

TEST_F(SpineCompsTest, ImportHookIgnoresDescriptorsThatNameNothingUsable) {
  ZEK::InstallSpineAnimHook();
  Write("data/Spine/Empty.anim", "");
  Write("data/Spine/Nowhere.anim", "SpineCompsTest/Nowhere.atlas\nSpineCompsTest/Nowhere.json\n");
  ImportDescriptor("Empty.anim");
  ImportDescriptor("Nowhere.anim");
  // Nowhere.anim is well formed, but its two files are never written, so no asset comes back.
  EXPECT_EQ(ZEK::AcquireSpineAsset(kFolder + "Nowhere.json", kFolder + "Nowhere.atlas", ZEK::kSpineJsonScale), nullptr);
}

}  // namespace
}  // namespace SpineCompsTest
