// The committed character skeletons against what the game asks of them: every animation a
// controller sets exists, looped ones join without a jump, each stands at its height and
// faces its way at the object scale levels give it, and the files are what the runtime
// applies (one page, no constraints).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "ControllerAnimationNames.h"
#include "Platform/Spine/Animation.h"
#include "Platform/Spine/AnimationState.h"
#include "Platform/Spine/AnimationStateData.h"
#include "Platform/Spine/Atlas.h"
#include "Platform/Spine/Bone.h"
#include "Platform/Spine/Skeleton.h"
#include "Platform/Spine/SkeletonData.h"
#include "Platform/Spine/SkeletonJson.h"
#include "Platform/Spine/Slot.h"

namespace CharactersTest {
namespace {

constexpr float kJsonScale = 0.0028f;  // the scale the engine reads skeletons at

class NoTextures : public spine::TextureLoader {
 public:
  void load(spine::AtlasPage&, const std::string&) override {}
  void unload(void*) override {}
};

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One character's files as the engine loads them: the descriptor's atlas and skeleton.
struct Loaded {
  explicit Loaded(const ControlledCharacter& character) {
    const std::vector<std::string> descriptor = Lines("data/Spine/" + character.descriptor);
    if (descriptor.size() < 2) return;
    atlas = std::make_unique<spine::Atlas>("data/Spine/" + descriptor[0], &textures);
    spine::SkeletonJson json(atlas.get());
    json.setScale(kJsonScale);
    data.reset(json.readSkeletonDataFile("data/Spine/" + descriptor[1]));
    error = json.getError();
    notice = json.getNotice();
  }
  NoTextures textures;
  std::unique_ptr<spine::Atlas> atlas;
  std::unique_ptr<spine::SkeletonData> data;
  std::string error, notice;
};

// The skeleton posed as the engine poses it: root half a scaled unit below the origin.
struct Posed {
  Posed(spine::SkeletonData* data, float scale) : skeleton(data), stateData(data), state(&stateData), scale(scale) {}
  void At(spine::Animation* animation, float time) {
    skeleton.setToSetupPose();
    skeleton.setY(-0.5f);
    state.clearTracks();
    if (animation) {
      state.setAnimation(0, animation, false);
      state.update(time);
      state.apply(skeleton);
    }
    skeleton.updateWorldTransform();
  }
  // World units of the object, as its transform scales the skeleton.
  float X(const char* bone) const { return skeleton.findBone(bone)->getWorldX() * scale; }
  float Y(const char* bone) const { return skeleton.findBone(bone)->getWorldY() * scale; }
  spine::Skeleton skeleton;
  spine::AnimationStateData stateData;
  spine::AnimationState state;
  float scale;
};

TEST(CharacterSkeletons, DescriptorsNameOnePageAndAConstraintFreeSkeleton) {
  for (const ControlledCharacter& character : ControlledCharacters()) {
    const std::string name = character.descriptor.substr(0, character.descriptor.find('.'));
    EXPECT_EQ(Lines("data/Spine/" + character.descriptor), (std::vector<std::string>{name + ".atlas", name + ".json"}));
    Loaded loaded(character);
    ASSERT_NE(loaded.data, nullptr) << character.descriptor << ": " << loaded.error;
    EXPECT_EQ(loaded.notice, "") << character.descriptor;
    ASSERT_EQ(loaded.atlas->getPages().size(), 1u) << character.descriptor;
    EXPECT_EQ(loaded.atlas->getPages()[0]->name, name + ".png");
    EXPECT_LE(loaded.atlas->getPages()[0]->width, 2048) << character.descriptor;
    EXPECT_LE(loaded.atlas->getPages()[0]->height, 2048) << character.descriptor;
  }
}

TEST(CharacterSkeletons, EveryNameAControllerSetsIsInItsSkeleton) {
  for (const ControlledCharacter& character : ControlledCharacters()) {
    Loaded loaded(character);
    ASSERT_NE(loaded.data, nullptr) << character.descriptor << ": " << loaded.error;
    for (const ControlledAnimation& animation : character.animations)
      EXPECT_NE(loaded.data->findAnimation(animation.name), nullptr)
          << character.descriptor << " lacks \"" << animation.name << "\"";
  }
}

// The last frame of a looped animation is its first: every bone within half a world unit
// and every slot showing the same attachment.
TEST(CharacterSkeletons, LoopedAnimationsJoinWithoutAJump) {
  for (const ControlledCharacter& character : ControlledCharacters()) {
    Loaded loaded(character);
    ASSERT_NE(loaded.data, nullptr) << character.descriptor;
    Posed first(loaded.data.get(), character.objectScale), last(loaded.data.get(), character.objectScale);
    for (const ControlledAnimation& wanted : character.animations) {
      spine::Animation* animation = loaded.data->findAnimation(wanted.name);
      if (!animation || !wanted.loops) continue;
      first.At(animation, 0);
      last.At(animation, animation->getDuration());
      float worst = 0;
      std::string where;
      for (spine::BoneData* bone : loaded.data->getBones()) {
        const char* n = bone->name.c_str();
        const float jump = std::hypot(first.X(n) - last.X(n), first.Y(n) - last.Y(n));
        if (jump > worst) worst = jump, where = bone->name;
      }
      EXPECT_LT(worst, 0.5f) << wanted.name << " jumps at bone " << where;
      for (std::size_t s = 0; s < first.skeleton.getSlots().size(); ++s)
        EXPECT_EQ(first.skeleton.getSlots()[s]->getAttachment(), last.skeleton.getSlots()[s]->getAttachment())
            << wanted.name << " slot " << first.skeleton.getSlots()[s]->getData().name;
    }
  }
}

// At the object scale levels use, the top of the head stands the character's height above
// its feet, the feet 35 below the object's origin (where the player's shadow goes), and the
// feet point the way the character faces. The skeleton's variants stand in their idles.
TEST(CharacterSkeletons, EachStandsAtItsHeightFacingItsWay) {
  for (const ControlledCharacter& character : ControlledCharacters()) {
    Loaded loaded(character);
    ASSERT_NE(loaded.data, nullptr) << character.descriptor;
    Posed posed(loaded.data.get(), character.objectScale);
    std::vector<std::pair<std::string, float>> stances = {{"", character.height}};
    if (character.descriptor == "Skeleton.anim")
      stances = {
          {"Skeleton1/Ske_01_Idle", 170}, {"Skeleton4/Ske_04_Idle", 170 * 0.95f}, {"Skeleton6/Ske_06_Idle", 230}};
    for (const auto& [stance, height] : stances) {
      posed.At(stance.empty() ? nullptr : loaded.data->findAnimation(stance), 0);
      EXPECT_NEAR(posed.Y("floor"), -35, 0.5f) << character.descriptor;
      EXPECT_NEAR(posed.Y("top") - posed.Y("floor"), height, height * 0.03f) << character.descriptor << " " << stance;
      const float forward = posed.skeleton.findBone("foot_front")->getA();
      EXPECT_GT(forward * character.facing, 0.5f) << character.descriptor << " faces the wrong way";
    }
  }
}

}  // namespace
}  // namespace CharactersTest
