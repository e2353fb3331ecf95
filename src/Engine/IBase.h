#pragma once
// IBase is the root of every engine object, component, system, resource and
// gameplay class: an enabled flag, a name, an id and a type query, with a JSON
// write and read of those fields. The id is all bits set until assigned and is
// written as "uid" but never read back.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine/TypeRegistry.h"

namespace ZEK {

using json = nlohmann::json;

class IBase {
 public:
  static constexpr std::uint32_t kNoId = 0xFFFFFFFFu;

  IBase() = default;
  IBase(const IBase&) = default;
  IBase& operator=(const IBase&) = default;

  virtual TypeRecord* GetType() const;
  virtual ~IBase() = default;
  virtual void SetEnabled(bool enabled) { this->enabled = enabled; }
  virtual void ToJson(json& out) const;
  virtual void FromJson(const json& in);
  virtual IBase* Clone() const { return nullptr; }

  const char* GetName() const { return name.c_str(); }
  void SetName(const char* newName) { name = newName ? newName : ""; }
  bool IsEnabled() const { return enabled; }
  // The bare name of this object's class record.
  const std::string& GetTypeNameOf() const { return GetType()->name; }

  bool enabled = true;
  std::string name;
  std::uint32_t id = kNoId;
};

}  // namespace ZEK
