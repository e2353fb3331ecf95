/*
 * Frees the setup data it owns and looks entries up by name. Lookups scan a list from the front,
 * and the index variants return -1 for an unknown name, which Skeleton turns into null.
 */
#include "Platform/Spine/SkeletonData.h"

#include "Platform/Spine/Animation.h"
#include "Platform/Spine/Skin.h"

namespace spine {

namespace {
template <typename T>
T* FindByName(const std::vector<T*>& items, const std::string& name) {
  // The comparison is exact and case-sensitive, and the first of several equal names wins.
  for (T* item : items)
    if (item->getName() == name) return item;
  return nullptr;
}
template <typename T>
void DeleteAll(std::vector<T*>& items) {
  for (T* item : items) delete item;
  items.clear();
}
}  // namespace

SkeletonData::~SkeletonData() {
  DeleteAll(_animations);  // timelines point at attachments: drop them before the skins
  DeleteAll(_skins);
  DeleteAll(_events);
  DeleteAll(_ikConstraints);
  DeleteAll(_slots);
  DeleteAll(_bones);
}

BoneData* SkeletonData::findBone(const std::string& name) const { return FindByName(_bones, name); }
SlotData* SkeletonData::findSlot(const std::string& name) const { return FindByName(_slots, name); }
Skin* SkeletonData::findSkin(const std::string& name) const { return FindByName(_skins, name); }
EventData* SkeletonData::findEvent(const std::string& name) const { return FindByName(_events, name); }
Animation* SkeletonData::findAnimation(const std::string& name) const { return FindByName(_animations, name); }

int SkeletonData::findBoneIndex(const std::string& name) const {
  BoneData* bone = findBone(name);
  // Returns the index stored in the entry, not its place in the scan, so the two must agree for
  // callers that index lists with it.
  return bone ? bone->index : -1;
}

int SkeletonData::findSlotIndex(const std::string& name) const {
  SlotData* slot = findSlot(name);
  return slot ? slot->index : -1;
}

}  // namespace spine
