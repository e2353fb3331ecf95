#pragma once
// A posed instance of SkeletonData: bones, slots, draw order, skin, colour, position, scale
// and its own clock. It owns its bones and slots and points into the data, which must
// outlive it. Typical frame: state.update(dt); state.apply(skeleton);
// skeleton.updateWorldTransform(); then draw slots in getDrawOrder().
// Unknown names find nothing and set nothing.
#include <string>
#include <vector>

#include "Platform/Spine/Color.h"

namespace spine {

class Attachment;
class Bone;
class SkeletonData;
class Skin;
class Slot;

class Skeleton {
 public:
  explicit Skeleton(SkeletonData* data);
  ~Skeleton();
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  // Recomputes which bones are active (skin-only bones need the current skin to list them).
  void updateCache();
  void updateWorldTransform();
  void setToSetupPose();
  void setBonesToSetupPose();
  void setSlotsToSetupPose();

  Bone* getRootBone() const;
  Bone* findBone(const std::string& name) const;
  int findBoneIndex(const std::string& name) const;
  Slot* findSlot(const std::string& name) const;
  int findSlotIndex(const std::string& name) const;

  // Shows the new skin's attachments where the old skin's were shown; with no old skin, the
  // slots' setup attachments found in the new skin. Null means no skin.
  void setSkin(Skin* newSkin);
  void setSkin(const std::string& skinName);  // unknown name: unchanged
  Skin* getSkin() const { return _skin; }

  // The current skin's attachment, else the default skin's.
  Attachment* getAttachment(int slotIndex, const std::string& attachmentName) const;
  Attachment* getAttachment(const std::string& slotName, const std::string& attachmentName) const;
  // Empty attachment name empties the slot; false when the slot or attachment is unknown.
  bool setAttachment(const std::string& slotName, const std::string& attachmentName);

  void update(float delta) { _time += delta; }

  SkeletonData* getData() const { return _data; }
  std::vector<Bone*>& getBones() { return _bones; }
  std::vector<Slot*>& getSlots() { return _slots; }
  std::vector<Slot*>& getDrawOrder() { return _drawOrder; }
  Color& getColor() { return _color; }
  float getX() const { return _x; }
  void setX(float x) { _x = x; }
  float getY() const { return _y; }
  void setY(float y) { _y = y; }
  void setPosition(float x, float y) { _x = x, _y = y; }
  float getScaleX() const { return _scaleX; }
  void setScaleX(float v) { _scaleX = v; }
  float getScaleY() const { return _scaleY; }
  void setScaleY(float v) { _scaleY = v; }
  float getTime() const { return _time; }
  void setTime(float time) { _time = time; }

 private:
  SkeletonData* _data;
  std::vector<Bone*> _bones;
  std::vector<Slot*> _slots;
  std::vector<Slot*> _drawOrder;
  Skin* _skin = nullptr;
  Color _color;
  float _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _time = 0;
};

}  // namespace spine
