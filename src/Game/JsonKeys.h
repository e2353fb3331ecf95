#pragma once
// Tables of a component's float keys: one row per JSON key and the member it
// stands for, written in table order and read with the member's current value
// as the default (a missing key, or one that is not a number, keeps it).
#include <span>

#include "Engine/Json.h"

template <class T>
struct FloatKey {
  const char* key;
  float T::*field;
};

template <class T>
void WriteFloatKeys(ZEK::json& out, const T& object, std::span<const FloatKey<T>> keys) {
  for (const FloatKey<T>& k : keys) out[k.key] = object.*k.field;
}

template <class T>
void ReadFloatKeys(const ZEK::json& in, T& object, std::span<const FloatKey<T>> keys) {
  for (const FloatKey<T>& k : keys) object.*k.field = ZEK::ReadFloat(in, k.key, object.*k.field);
}
