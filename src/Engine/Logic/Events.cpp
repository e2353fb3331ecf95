#include "Engine/Logic/Events.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <typeindex>

namespace ZEK {

namespace {

std::string ReadableName(const std::type_info& info) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
  std::string readable = status == 0 && demangled ? demangled : info.name();
  std::free(demangled);
  return readable;
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& info) : name(ReadableName(info)) {}

// Demangling on every delivery would dominate its cost; one key per class is kept.
const TypeInfo& TypeInfo::OfEvent(const Event& event) {
  static std::map<std::type_index, TypeInfo> keys;
  const std::type_info& info = typeid(event);
  auto it = keys.find(info);
  if (it == keys.end()) it = keys.emplace(info, TypeInfo(info)).first;
  return it->second;
}

}  // namespace ZEK
