#pragma once
// Setup-pose data of one skeleton file: bones, slots, skins, events and animations.
// SkeletonData owns all of it; pointers into it stay valid until it is deleted, and every
// Skeleton, AnimationStateData and AnimationState built over it must go first.
// SkeletonJson is the only producer; find* return null for unknown names.
#include <string>
#include <vector>

#include "Platform/Spine/Color.h"

namespace spine {

class Animation;
class Skin;

enum TransformMode {
  TransformMode_Normal,
  TransformMode_OnlyTranslation,
  TransformMode_NoRotationOrReflection,
  TransformMode_NoScale,
  TransformMode_NoScaleOrReflection
};

enum BlendMode { BlendMode_Normal, BlendMode_Additive, BlendMode_Multiply, BlendMode_Screen };

struct BoneData {
  int index = 0;
  std::string name;
  BoneData* parent = nullptr;
  float length = 0, x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
  TransformMode transformMode = TransformMode_Normal;
  bool skinRequired = false;  // active only while the skin lists it
  Color color{0.61f, 0.61f, 0.61f, 1};

  const std::string& getName() const { return name; }
  int getIndex() const { return index; }
  BoneData* getParent() const { return parent; }
};

struct SlotData {
  int index = 0;
  std::string name;
  BoneData* boneData = nullptr;
  Color color;
  Color darkColor{0, 0, 0, 1};
  bool hasDarkColor = false;
  std::string attachmentName;  // empty: no setup attachment
  BlendMode blendMode = BlendMode_Normal;

  const std::string& getName() const { return name; }
  int getIndex() const { return index; }
  BoneData& getBoneData() const { return *boneData; }
};

struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue, audioPath;
  float volume = 1, balance = 0;

  const std::string& getName() const { return name; }
};

// Read and checked, not applied: the runtime poses without constraints.
struct IkConstraintData {
  std::string name;
  int order = 0;
  std::vector<int> bones;
  int target = -1;
  float mix = 1, softness = 0;
  bool bendPositive = true, compress = false, stretch = false, uniform = false, skinRequired = false;
};

class SkeletonData {
 public:
  SkeletonData() = default;
  ~SkeletonData();
  SkeletonData(const SkeletonData&) = delete;
  SkeletonData& operator=(const SkeletonData&) = delete;

  BoneData* findBone(const std::string& name) const;
  int findBoneIndex(const std::string& name) const;
  SlotData* findSlot(const std::string& name) const;
  int findSlotIndex(const std::string& name) const;
  Skin* findSkin(const std::string& name) const;
  EventData* findEvent(const std::string& name) const;
  Animation* findAnimation(const std::string& name) const;

  std::vector<BoneData*>& getBones() { return _bones; }
  std::vector<SlotData*>& getSlots() { return _slots; }
  std::vector<Skin*>& getSkins() { return _skins; }
  Skin* getDefaultSkin() const { return _defaultSkin; }
  void setDefaultSkin(Skin* skin) { _defaultSkin = skin; }
  std::vector<EventData*>& getEvents() { return _events; }
  std::vector<Animation*>& getAnimations() { return _animations; }
  std::vector<IkConstraintData*>& getIkConstraints() { return _ikConstraints; }

  const std::string& getVersion() const { return _version; }
  const std::string& getHash() const { return _hash; }
  float getX() const { return _x; }
  float getY() const { return _y; }
  float getWidth() const { return _width; }
  float getHeight() const { return _height; }
  float getFps() const { return _fps; }

 private:
  friend class SkeletonReader;
  std::vector<BoneData*> _bones;
  std::vector<SlotData*> _slots;
  std::vector<Skin*> _skins;
  Skin* _defaultSkin = nullptr;
  std::vector<EventData*> _events;
  std::vector<Animation*> _animations;
  std::vector<IkConstraintData*> _ikConstraints;
  std::string _version, _hash, _imagesPath, _audioPath;
  float _x = 0, _y = 0, _width = 0, _height = 0, _fps = 30;
};

}  // namespace spine
