#pragma once
// Makes the attachments the skeleton reader asks for. Returning null skips that attachment
// (the skeleton still loads; a slot whose attachment was skipped shows nothing).
// AtlasAttachmentLoader finds each region and mesh image by path in an atlas, which must
// outlive every attachment it served; an image missing from the atlas is skipped.
#include <string>

namespace spine {

class Atlas;
class BoundingBoxAttachment;
class ClippingAttachment;
class MeshAttachment;
class PathAttachment;
class PointAttachment;
class RegionAttachment;
class Skin;

class AttachmentLoader {
 public:
  virtual ~AttachmentLoader() = default;
  virtual RegionAttachment* newRegionAttachment(Skin& skin, const std::string& name, const std::string& path) = 0;
  virtual MeshAttachment* newMeshAttachment(Skin& skin, const std::string& name, const std::string& path) = 0;
  virtual BoundingBoxAttachment* newBoundingBoxAttachment(Skin& skin, const std::string& name);
  virtual PathAttachment* newPathAttachment(Skin& skin, const std::string& name);
  virtual PointAttachment* newPointAttachment(Skin& skin, const std::string& name);
  virtual ClippingAttachment* newClippingAttachment(Skin& skin, const std::string& name);
};

class AtlasAttachmentLoader : public AttachmentLoader {
 public:
  explicit AtlasAttachmentLoader(Atlas* atlas) : _atlas(atlas) {}
  RegionAttachment* newRegionAttachment(Skin& skin, const std::string& name, const std::string& path) override;
  MeshAttachment* newMeshAttachment(Skin& skin, const std::string& name, const std::string& path) override;

 private:
  Atlas* _atlas;
};

}  // namespace spine
