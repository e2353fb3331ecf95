#pragma once
// A skin maps (slot index, placeholder name) to an attachment and owns its attachments.
// It may also list the skin-only bones it turns on. Lookups of unknown keys return null.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace spine {

class Attachment;
class Skeleton;
struct BoneData;

class Skin {
 public:
  explicit Skin(const std::string& name) : _name(name) {}
  ~Skin();
  Skin(const Skin&) = delete;
  Skin& operator=(const Skin&) = delete;

  const std::string& getName() const { return _name; }
  // Takes ownership; an attachment already under the key is deleted.
  void setAttachment(size_t slotIndex, const std::string& name, Attachment* attachment);
  Attachment* getAttachment(size_t slotIndex, const std::string& name) const;
  void findNamesForSlot(size_t slotIndex, std::vector<std::string>& names) const;
  void findAttachmentsForSlot(size_t slotIndex, std::vector<Attachment*>& attachments) const;
  std::vector<BoneData*>& getBones() { return _bones; }

  // Where the skeleton shows an attachment of oldSkin, show this skin's of the same name.
  void attachAll(Skeleton& skeleton, const Skin& oldSkin) const;

 private:
  std::string _name;
  std::map<std::pair<size_t, std::string>, Attachment*> _attachments;
  std::vector<BoneData*> _bones;
};

}  // namespace spine
