#pragma once
// Reads a 3.8 skeleton JSON file into SkeletonData, scaling every length by getScale()
// (set it before reading). On any fault (unreadable file, malformed JSON, a wrong type, an
// unknown name, an index out of range) it returns null and getError() holds one line
// saying what and where; nothing throws. The caller owns the data returned.
// Attachments come from the loader: an AtlasAttachmentLoader over an atlas, which must
// outlive the data.
// A file that holds ik, transform or path constraints loads without them (this runtime
// poses by bones alone); each such read prints one line on stderr naming the file and the
// kinds, and getNotice() keeps that line.
#include <string>

namespace spine {

class Atlas;
class AttachmentLoader;
class SkeletonData;

class SkeletonJson {
 public:
  explicit SkeletonJson(Atlas* atlas);  // owns an AtlasAttachmentLoader over it
  explicit SkeletonJson(AttachmentLoader* attachmentLoader, bool ownsLoader = false);
  ~SkeletonJson();
  SkeletonJson(const SkeletonJson&) = delete;
  SkeletonJson& operator=(const SkeletonJson&) = delete;

  SkeletonData* readSkeletonDataFile(const std::string& path);
  SkeletonData* readSkeletonData(const std::string& json);

  void setScale(float scale) { _scale = scale; }
  float getScale() const { return _scale; }
  const std::string& getError() const { return _error; }
  const std::string& getNotice() const { return _notice; }

 private:
  AttachmentLoader* _attachmentLoader;
  bool _ownsLoader;
  float _scale = 1;
  std::string _error;
  std::string _notice;
  std::string _source = "skeleton text";  // what the notice names: the file being read
};

}  // namespace spine
