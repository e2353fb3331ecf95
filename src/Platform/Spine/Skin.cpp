/*
 * Stores attachments under slot index and name, and swaps those a skeleton shows when its skin
 * changes. Slots hold plain pointers to these attachments, so deleting or replacing one leaves any
 * slot that still shows it with a dangling pointer. Lookups and the swap only read the map.
 */
#include "Platform/Spine/Skin.h"

#include "Platform/Spine/Attachment.h"
#include "Platform/Spine/Skeleton.h"
#include "Platform/Spine/Slot.h"

namespace spine {

Skin::~Skin() {
  for (auto& entry : _attachments) delete entry.second;
}

void Skin::setAttachment(size_t slotIndex, const std::string& name, Attachment* attachment) {
  Attachment*& place = _attachments[{slotIndex, name}];
  // Setting the same pointer again must not delete the object that is about to be kept.
  if (place != attachment) delete place;
  place = attachment;
}

Attachment* Skin::getAttachment(size_t slotIndex, const std::string& name) const {
  auto found = _attachments.find({slotIndex, name});
  return found == _attachments.end() ? nullptr : found->second;
}

void Skin::findNamesForSlot(size_t slotIndex, std::vector<std::string>& names) const {
  for (const auto& [key, attachment] : _attachments)
    if (key.first == slotIndex) names.push_back(key.second);
}

void Skin::findAttachmentsForSlot(size_t slotIndex, std::vector<Attachment*>& attachments) const {
  for (const auto& [key, attachment] : _attachments)
    if (key.first == slotIndex) attachments.push_back(attachment);
}

void Skin::attachAll(Skeleton& skeleton, const Skin& oldSkin) const {
  std::vector<Slot*>& slots = skeleton.getSlots();
  for (const auto& [key, attachment] : oldSkin._attachments) {
    // Slots showing something other than the old skin's attachment keep it, as do those for which
    // this skin has no match.
    if (key.first >= slots.size() || slots[key.first]->getAttachment() != attachment) continue;
    if (Attachment* replacement = getAttachment(key.first, key.second)) slots[key.first]->setAttachment(replacement);
  }
}

}  // namespace spine
