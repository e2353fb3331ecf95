/*
 * Builds the bones and slots of a posed skeleton from its shared data, then keeps active bones,
 * draw order and skin in step. Bones are stored parents first, and the loops over them rely on
 * that order. Name lookups go through the data to an index that is used directly on the skeleton's
 * own lists, so both must be ordered alike. Changing the skin refreshes which bones are active.
 */
#include "Platform/Spine/Skeleton.h"

#include "Platform/Spine/Attachment.h"
#include "Platform/Spine/Bone.h"
#include "Platform/Spine/SkeletonData.h"
#include "Platform/Spine/Skin.h"
#include "Platform/Spine/Slot.h"

namespace spine {

Skeleton::Skeleton(SkeletonData* data) : _data(data) {
  if (!_data) return;
  for (BoneData* boneData : _data->getBones()) {
    // The parent must already have been built, so the data has to list it before its children, at
    // the position its index states.
    Bone* parent = boneData->parent ? _bones[static_cast<size_t>(boneData->parent->index)] : nullptr;
    Bone* bone = _bones.emplace_back(new Bone(*boneData, *this, parent));
    if (parent) parent->getChildren().push_back(bone);
  }
  for (SlotData* slotData : _data->getSlots())
    _slots.push_back(new Slot(*slotData, *_bones[static_cast<size_t>(slotData->boneData->index)]));
  _drawOrder = _slots;
  updateCache();
}

Skeleton::~Skeleton() {
  for (Slot* slot : _slots) delete slot;
  for (Bone* bone : _bones) delete bone;
}

void Skeleton::updateCache() {
  // Bones that need a skin start inactive. Those the current skin lists are then switched on
  // together with all their ancestors, because a child's world transform depends on its parent's.
  for (Bone* bone : _bones) bone->setActive(!bone->getData().skinRequired);
  if (!_skin) return;
  for (BoneData* data : _skin->getBones())
    for (Bone* bone = _bones[static_cast<size_t>(data->index)]; bone; bone = bone->getParent()) bone->setActive(true);
}

void Skeleton::updateWorldTransform() {
  // List order guarantees that a parent is computed before its children.
  for (Bone* bone : _bones)
    if (bone->isActive()) bone->updateWorldTransform();
}

void Skeleton::setToSetupPose() {
  setBonesToSetupPose();
  setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
  for (Bone* bone : _bones) bone->setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
  // Undoes any reordering of the draw list as well as resetting the slots.
  _drawOrder = _slots;
  for (Slot* slot : _slots) slot->setToSetupPose();
}

Bone* Skeleton::getRootBone() const { return _bones.empty() ? nullptr : _bones[0]; }

Bone* Skeleton::findBone(const std::string& name) const {
  int index = findBoneIndex(name);
  return index < 0 ? nullptr : _bones[static_cast<size_t>(index)];
}

int Skeleton::findBoneIndex(const std::string& name) const { return _data ? _data->findBoneIndex(name) : -1; }

Slot* Skeleton::findSlot(const std::string& name) const {
  int index = findSlotIndex(name);
  return index < 0 ? nullptr : _slots[static_cast<size_t>(index)];
}

int Skeleton::findSlotIndex(const std::string& name) const { return _data ? _data->findSlotIndex(name) : -1; }

void Skeleton::setSkin(const std::string& skinName) {
  if (Skin* skin = _data ? _data->findSkin(skinName) : nullptr) setSkin(skin);
}

void Skeleton::setSkin(Skin* newSkin) {
  if (newSkin == _skin) return;
  if (newSkin) {
    if (_skin) {
      // Runs while _skin still holds the old skin, since the swap depends on what that skin was
      // showing.
      newSkin->attachAll(*this, *_skin);
    } else {
      for (size_t i = 0; i < _slots.size(); ++i) {
        const std::string& name = _slots[i]->getData().attachmentName;
        if (name.empty()) continue;
        if (Attachment* attachment = newSkin->getAttachment(i, name)) _slots[i]->setAttachment(attachment);
      }
    }
  }
  // With a null skin the slots keep the attachments they show; only later lookups and bone
  // activity change.
  _skin = newSkin;
  updateCache();
}

Attachment* Skeleton::getAttachment(int slotIndex, const std::string& attachmentName) const {
  // An unknown slot name arrives here as -1 from findSlotIndex and ends as null.
  if (slotIndex < 0 || attachmentName.empty()) return nullptr;
  const size_t index = static_cast<size_t>(slotIndex);
  if (_skin)
    if (Attachment* attachment = _skin->getAttachment(index, attachmentName)) return attachment;
  Skin* fallback = _data ? _data->getDefaultSkin() : nullptr;
  return fallback ? fallback->getAttachment(index, attachmentName) : nullptr;
}

Attachment* Skeleton::getAttachment(const std::string& slotName, const std::string& attachmentName) const {
  return getAttachment(findSlotIndex(slotName), attachmentName);
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachmentName) {
  Slot* slot = findSlot(slotName);
  if (!slot) return false;
  if (attachmentName.empty()) {
    slot->setAttachment(nullptr);
    return true;
  }
  Attachment* attachment = getAttachment(slot->getData().index, attachmentName);
  // A failed lookup leaves the slot's present attachment in place.
  if (!attachment) return false;
  slot->setAttachment(attachment);
  return true;
}

}  // namespace spine
