#include "Engine/Json.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "Platform/Files.h"

namespace ZEK {

const json* FindKey(const json& obj, std::string_view key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

std::string ReadString(const json& obj, std::string_view key, const std::string& fallback) {
  const json* v = FindKey(obj, key);
  return v && v->is_string() ? v->get<std::string>() : fallback;
}

bool ReadBool(const json& obj, std::string_view key, bool fallback) {
  const json* v = FindKey(obj, key);
  if (!v) return fallback;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_number()) return v->get<double>() != 0.0;
  return fallback;
}

double ReadDouble(const json& obj, std::string_view key, double fallback) {
  const json* v = FindKey(obj, key);
  if (!v) return fallback;
  if (v->is_number()) return v->get<double>();
  if (v->is_boolean()) return v->get<bool>() ? 1.0 : 0.0;
  return fallback;
}

float ReadFloat(const json& obj, std::string_view key, float fallback) {
  return static_cast<float>(ReadDouble(obj, key, fallback));
}

int ReadInt(const json& obj, std::string_view key, int fallback) {
  const json* v = FindKey(obj, key);
  if (!v) return fallback;
  if (v->is_number_integer()) {
    if (v->is_number_unsigned()) {
      auto u = v->get<std::uint64_t>();
      return u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                             : static_cast<int>(u);
    }
    auto i = v->get<std::int64_t>();
    if (i > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (i < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(i);
  }
  if (v->is_number_float()) {
    double d = std::trunc(v->get<double>());
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())) return fallback;
    return static_cast<int>(d);
  }
  if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
  return fallback;
}

bool ParseJson(std::string_view text, json& out, std::string_view what) {
  json parsed = json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded()) {
    std::printf("Could not read %.*s: it is not valid JSON\n", static_cast<int>(what.size()), what.data());
    return false;
  }
  out = std::move(parsed);
  return true;
}

bool LoadJsonFile(std::string_view path, json& out) {
  std::string text;
  if (!ReadTextFile(path, text)) {
    std::printf("Could not open %.*s\n", static_cast<int>(path.size()), path.data());
    return false;
  }
  return ParseJson(text, out, path);
}

std::string DumpJson(const json& value) { return value.dump(4, ' ', false, json::error_handler_t::replace); }

bool SaveJsonFile(std::string_view path, const json& value) {
  if (WriteFileAtomic(path, DumpJson(value))) return true;
  std::printf("Could not write %.*s\n", static_cast<int>(path.size()), path.data());
  return false;
}

}  // namespace ZEK
