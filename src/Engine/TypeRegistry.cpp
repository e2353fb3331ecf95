/*
 * Keeps type records by bare name and links each to its base, whichever of the two is registered
 * first.
 */
#include "Engine/TypeRegistry.h"

namespace ZEK {

std::map<std::string, TypeRecord>& TypeRegistry::Records() {
  static std::map<std::string, TypeRecord> records;
  return records;
}

TypeRecord* TypeRegistry::Register(const char* name, const char* baseName) {
  TypeRecord& record = Records()[name];
  record.name = name;
  if (baseName) {
    // Inserting into a std::map moves no element, so record and the stored pointers stay valid.
    TypeRecord& base = Records()[baseName];
    base.name = baseName;
    record.parent = &base;
    base.children[name] = &record;
  }
  return &record;
}

TypeRecord* TypeRegistry::Find(const std::string& name) {
  auto it = Records().find(name);
  return it == Records().end() ? nullptr : &it->second;
}

std::string BareTypeName(const std::string& readable) {
  std::string name = readable;
  // "class ZEK::Space" becomes "ZEK::Space" here, then "Space".
  if (auto blank = name.rfind(' '); blank != std::string::npos) name.erase(0, blank + 1);
  if (auto colon = name.rfind(':'); colon != std::string::npos) name.erase(0, colon + 1);
  return name;
}

}  // namespace ZEK
