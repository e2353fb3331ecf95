#pragma once
// One TypeRecord per class, keyed by the bare class name (no namespace, no
// "class "/"struct "). A record's address identifies its class for the whole
// run: records are added and never removed. Level files name component types
// by the same bare names, which is how the factory finds its creators.
#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <string>
#include <typeinfo>

namespace ZEK {

struct TypeRecord {
  std::string name;
  TypeRecord* parent = nullptr;
  std::map<std::string, TypeRecord*> children;
};

class TypeRegistry {
 public:
  // Gets or creates the record of name and, when a base is given, links it under the base's record.
  static TypeRecord* Register(const char* name, const char* baseName);
  // The record of name, or null when nothing registered it yet.
  static TypeRecord* Find(const std::string& name);

 private:
  static std::map<std::string, TypeRecord>& Records();
};

// The bare name of a readable type name: after its last blank, then after its last ':'.
std::string BareTypeName(const std::string& readable);

template <class T>
const std::string& GetTypeName() {
  static const std::string name = [] {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string readable = status == 0 && demangled ? demangled : typeid(T).name();
    std::free(demangled);
    return BareTypeName(readable);
  }();
  return name;
}

}  // namespace ZEK

// Gives a class its own GetType, registered under Base. The record is the same on every call.
#define ZEK_TYPE(Class, Base)                                                                                   \
 public:                                                                                                        \
  ::ZEK::TypeRecord* GetType() const override {                                                                 \
    static ::ZEK::TypeRecord* record =                                                                          \
        ::ZEK::TypeRegistry::Register(::ZEK::GetTypeName<Class>().c_str(), ::ZEK::GetTypeName<Base>().c_str()); \
    return record;                                                                                              \
  }
