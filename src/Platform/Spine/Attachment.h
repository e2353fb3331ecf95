#pragma once
// Attachments: what a slot shows. Skins own them; a slot or a timeline only points at one.
// VertexAttachment holds vertices either unweighted (x, y pairs in the slot bone's space)
// or weighted (per vertex: bone count, then bone index, bind x, bind y, weight per bone,
// with the bone counts and indices kept apart in getBones()). The reader checks every bone
// index, so computeWorldVertices trusts them.
#include <cstddef>
#include <string>
#include <vector>

#include "Platform/Spine/Color.h"

namespace spine {

class Slot;
struct SlotData;

enum AttachmentType {
  AttachmentType_Region,
  AttachmentType_Boundingbox,
  AttachmentType_Mesh,
  AttachmentType_Linkedmesh,
  AttachmentType_Path,
  AttachmentType_Point,
  AttachmentType_Clipping
};

class Attachment {
 public:
  explicit Attachment(const std::string& name) : _name(name) {}
  virtual ~Attachment() = default;
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;

  const std::string& getName() const { return _name; }
  virtual AttachmentType getType() const = 0;
  // The class name: "RegionAttachment", "MeshAttachment", ...
  virtual const char* getTypeName() const = 0;

 private:
  std::string _name;
};

class VertexAttachment : public Attachment {
 public:
  explicit VertexAttachment(const std::string& name);

  // Writes count/2 world positions of the vertices from float index start on, each pair at
  // out[offset + k * stride]. Uses the slot's deform when it has one.
  void computeWorldVertices(Slot& slot, size_t start, size_t count, float* worldVertices, size_t offset,
                            size_t stride = 2);
  void computeWorldVertices(Slot& slot, float* worldVertices);

  std::vector<int>& getBones() { return _bones; }
  std::vector<float>& getVertices() { return _vertices; }
  size_t getWorldVerticesLength() const { return _worldVerticesLength; }
  void setWorldVerticesLength(size_t length) { _worldVerticesLength = length; }
  int getId() const { return _id; }
  // The attachment whose deform keys move this one (itself, or a linked mesh's parent).
  VertexAttachment* getDeformAttachment() const { return _deformAttachment; }
  void setDeformAttachment(VertexAttachment* attachment) { _deformAttachment = attachment; }

 protected:
  void copyVerticesFrom(VertexAttachment& other);

 private:
  std::vector<int> _bones;
  std::vector<float> _vertices;
  size_t _worldVerticesLength = 0;
  int _id;
  VertexAttachment* _deformAttachment;
};

class BoundingBoxAttachment : public VertexAttachment {
 public:
  using VertexAttachment::VertexAttachment;
  AttachmentType getType() const override { return AttachmentType_Boundingbox; }
  const char* getTypeName() const override { return "BoundingBoxAttachment"; }
  Color color;
};

class PathAttachment : public VertexAttachment {
 public:
  using VertexAttachment::VertexAttachment;
  AttachmentType getType() const override { return AttachmentType_Path; }
  const char* getTypeName() const override { return "PathAttachment"; }
  std::vector<float> lengths;
  bool closed = false, constantSpeed = true;
  Color color;
};

class ClippingAttachment : public VertexAttachment {
 public:
  using VertexAttachment::VertexAttachment;
  AttachmentType getType() const override { return AttachmentType_Clipping; }
  const char* getTypeName() const override { return "ClippingAttachment"; }
  SlotData* endSlot = nullptr;
  Color color;
};

class PointAttachment : public Attachment {
 public:
  using Attachment::Attachment;
  AttachmentType getType() const override { return AttachmentType_Point; }
  const char* getTypeName() const override { return "PointAttachment"; }
  float x = 0, y = 0, rotation = 0;
  Color color;
};

}  // namespace spine
