#pragma once
// A posed slot of a Skeleton: colour, current attachment (not owned: the skin owns it) and
// the deform offsets timelines write for vertex attachments. For an unweighted mesh the
// deform holds whole vertex positions, for a weighted one offsets per bone influence.
// Changing the attachment clears the deform unless both share one deform attachment.
#include <vector>

#include "Platform/Spine/Color.h"
#include "Platform/Spine/SkeletonData.h"

namespace spine {

class Attachment;
class Bone;
class Skeleton;

class Slot {
 public:
  Slot(SlotData& data, Bone& bone);

  void setToSetupPose();

  SlotData& getData() const { return _data; }
  Bone& getBone() const { return _bone; }
  Skeleton& getSkeleton() const;
  Color& getColor() { return _color; }
  Color& getDarkColor() { return _darkColor; }
  bool hasDarkColor() const { return _data.hasDarkColor; }
  Attachment* getAttachment() const { return _attachment; }
  void setAttachment(Attachment* attachment);
  // Seconds since the attachment was set, on the skeleton's clock.
  float getAttachmentTime() const;
  void setAttachmentTime(float time);
  std::vector<float>& getDeform() { return _deform; }

  // Marks kept by AnimationState for restoring setup attachments.
  int attachmentState = 0;

 private:
  SlotData& _data;
  Bone& _bone;
  Color _color, _darkColor;
  Attachment* _attachment = nullptr;
  float _attachmentTime = 0;
  std::vector<float> _deform;
};

}  // namespace spine
