#include "Engine/IBase.h"

#include "Engine/Json.h"

namespace ZEK {

TypeRecord* IBase::GetType() const {
  static TypeRecord* record = TypeRegistry::Register("IBase", nullptr);
  return record;
}

void IBase::ToJson(json& out) const {
  out["name"] = name;
  out["enabled"] = enabled;
  out["uid"] = id;
}

// Files written by hand may lack either key: keep the current value then.
void IBase::FromJson(const json& in) {
  name = ReadString(in, "name", name);
  enabled = ReadBool(in, "enabled", enabled);
}

}  // namespace ZEK
