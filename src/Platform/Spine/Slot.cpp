/*
 * Keeps a slot's current colours, attachment and deform, starting from the setup data. Changes of
 * attachment go through one setter, which decides whether the deform survives and stamps the
 * skeleton's clock.
 */
#include "Platform/Spine/Slot.h"

#include "Platform/Spine/Attachment.h"
#include "Platform/Spine/Bone.h"
#include "Platform/Spine/Skeleton.h"

namespace spine {

Slot::Slot(SlotData& data, Bone& bone) : _data(data), _bone(bone) { setToSetupPose(); }

Skeleton& Slot::getSkeleton() const { return _bone.getSkeleton(); }

void Slot::setToSetupPose() {
  _color = _data.color;
  _darkColor = _data.darkColor;
  if (_data.attachmentName.empty()) {
    setAttachment(nullptr);
  } else {
    // Forgetting the current attachment first defeats the setter's early return, so a found setup
    // attachment clears the deform and restarts its time even if already shown.
    _attachment = nullptr;
    setAttachment(getSkeleton().getAttachment(_data.index, _data.attachmentName));
  }
}

void Slot::setAttachment(Attachment* attachment) {
  if (attachment == _attachment) return;
  auto* from = dynamic_cast<VertexAttachment*>(_attachment);
  auto* to = dynamic_cast<VertexAttachment*>(attachment);
  if (!from || !to || from->getDeformAttachment() != to->getDeformAttachment()) _deform.clear();
  _attachment = attachment;
  _attachmentTime = getSkeleton().getTime();
}

float Slot::getAttachmentTime() const { return getSkeleton().getTime() - _attachmentTime; }

// Stores a start time: at clock 10, setting 3 stores 7, and the getter returns 3.
void Slot::setAttachmentTime(float time) { _attachmentTime = getSkeleton().getTime() - time; }

}  // namespace spine
