#pragma once
// Internal to SkeletonJson: one pass over one skeleton JSON document (3.8 layout).
// Every value is type-checked before it is read and every name and index is resolved and
// range-checked; the first fault becomes error() and read returns null. Nothing throws.
// Constraints (ik, transform, path) are read for form only; ignoredConstraints() names the
// kinds a document holds (setup, skin or animation lists), so the caller can say so.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Platform/Spine/Color.h"

namespace spine {

class Attachment;
class AttachmentLoader;
class CurveTimeline;
class MeshAttachment;
class SkeletonData;
class Skin;
class Timeline;
class VertexAttachment;

class SkeletonReader {
 public:
  using Json = nlohmann::ordered_json;
  SkeletonReader(AttachmentLoader& loader, float scale) : _loader(loader), _scale(scale) {}

  SkeletonData* read(const std::string& text);
  const std::string& error() const { return _error; }
  // "ik", "transform" and "path" in that order, those the document holds, comma-separated.
  std::string ignoredConstraints() const;

 private:
  // Typed values: absent or null gives the fallback, a wrong type fails.
  static const Json* member(const Json& map, const char* key);  // null when absent or null
  bool fail(const std::string& message);
  bool ok() const { return _error.empty(); }
  float number(const Json& map, const char* key, float fallback);
  int integer(const Json& map, const char* key, int fallback);
  bool boolean(const Json& map, const char* key, bool fallback);
  std::string string(const Json& map, const char* key, const std::string& fallback = std::string());
  Color color(const Json& map, const char* key, const Color& fallback);
  const Json* array(const Json& map, const char* key);
  const Json* object(const Json& map, const char* key);
  bool floats(const Json& list, std::vector<float>& out);
  int boneIndex(const std::string& name);
  int slotIndex(const std::string& name);
  // Notes a non-empty constraint list of the given kind (0 ik, 1 transform, 2 path).
  void noteConstraints(const Json& map, const char* key, int kind);

  // Setup data, in file order.
  void readSkeleton(const Json& root);
  void readBones(const Json& root);
  void readSlots(const Json& root);
  void readConstraints(const Json& root);
  void readSkins(const Json& root);
  void readSkin(const Json& map);
  Attachment* readAttachment(const Json& map, Skin& skin, int slot, const std::string& placeholder);
  Attachment* readMesh(const Json& map, Skin& skin, int slot, const std::string& name, const std::string& path,
                       bool linked);
  void readVertices(const Json& map, VertexAttachment& attachment, size_t verticesLength);
  void resolveLinkedMeshes();
  void readEvents(const Json& root);

  // Animations.
  void readAnimations(const Json& root);
  void readAnimation(const std::string& name, const Json& map);
  void readBoneTimelines(const Json& map, std::vector<Timeline*>& timelines);
  void readSlotTimelines(const Json& map, std::vector<Timeline*>& timelines);
  void readDeformTimelines(const Json& map, std::vector<Timeline*>& timelines);
  void readDrawOrderTimeline(const Json& keys, std::vector<Timeline*>& timelines);
  void readEventTimeline(const Json& keys, std::vector<Timeline*>& timelines);
  bool keyList(const Json& keys, const std::string& what);
  float keyTime(const Json& key, size_t index, float& previous);
  void readCurve(const Json& key, CurveTimeline& timeline, size_t frame);
  std::vector<float> deformKey(const Json& key, VertexAttachment& attachment);
  std::vector<int> drawOrderKey(const Json& key);

  struct LinkedMesh {
    MeshAttachment* mesh;
    std::string skin, parent;
    int slot;
    bool inheritDeform;
  };

  AttachmentLoader& _loader;
  float _scale;
  std::string _error, _where;
  SkeletonData* _data = nullptr;
  std::vector<LinkedMesh> _linkedMeshes;
  bool _constraints[3] = {false, false, false};
};

}  // namespace spine
