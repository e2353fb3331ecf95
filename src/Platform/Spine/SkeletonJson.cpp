/*
 * Each read builds its own SkeletonReader and copies out its error and the constraint kinds it
 * ignored. The file entry point only loads the text, passes it to the text entry point and then
 * adds the path to any error.
 */
#include "Platform/Spine/SkeletonJson.h"

#include <cstdio>

#include "Platform/Spine/AttachmentLoader.h"
#include "Platform/Spine/SkeletonReader.h"
#include "Platform/Spine/TextFile.h"

namespace spine {

SkeletonJson::SkeletonJson(Atlas* atlas) : _attachmentLoader(new AtlasAttachmentLoader(atlas)), _ownsLoader(true) {}

SkeletonJson::SkeletonJson(AttachmentLoader* attachmentLoader, bool ownsLoader)
    : _attachmentLoader(attachmentLoader), _ownsLoader(ownsLoader) {}

SkeletonJson::~SkeletonJson() {
  if (_ownsLoader) delete _attachmentLoader;
}

SkeletonData* SkeletonJson::readSkeletonDataFile(const std::string& path) {
  std::string text;
  if (!ReadTextFile(path, text) || text.empty()) {
    _error = "Unable to read skeleton file: " + NormalisePath(path);
    return nullptr;
  }
  // Set just for the length of this read, so that the notice names the file; a later read from
  // plain text gets the default wording back.
  _source = NormalisePath(path);
  SkeletonData* data = readSkeletonData(text);
  _source = "skeleton text";
  // The reader knows nothing of files, so the path joins its message here.
  if (!data) _error += " (" + NormalisePath(path) + ")";
  return data;
}

SkeletonData* SkeletonJson::readSkeletonData(const std::string& json) {
  _error.clear();
  _notice.clear();
  if (!_attachmentLoader) {
    _error = "Skeleton JSON: no attachment loader";
    return nullptr;
  }
  SkeletonReader reader(*_attachmentLoader, _scale);
  SkeletonData* data = reader.read(json);
  if (!data) _error = "Skeleton JSON: " + reader.error();
  const std::string ignored = reader.ignoredConstraints();
  if (data && !ignored.empty()) {
    _notice = "Skeleton JSON: " + _source + " has " + ignored + " constraints; they are not applied";
    std::fprintf(stderr, "%s\n", _notice.c_str());
  }
  return data;
}

}  // namespace spine
