/*
 * Wraps the JSON library so that bad input ends in a default value or false instead of an
 * exception. The readers look a key up through FindKey and test the stored type before converting
 * it. Loading runs from file text through ParseJson, and saving from DumpJson through
 * SaveJsonText. JsonTextWriter builds the same layout in pieces, appending to a string it holds by
 * reference, which must outlive the writer.
 */
#include "Engine/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Log.h"
#include "Platform/Files.h"

namespace ZEK {

// The result points into obj, so it is valid only while obj lives and keeps that member.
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
  // Any nonzero number counts as true, 0.5 included; a string such as "true" gives the fallback.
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

// Integers beyond the range of int are clamped, while floats beyond it give the fallback:
// 3000000000 reads as 2147483647, but 3e9 reads as fallback. A float of -2.7 reads as -2.
int ReadInt(const json& obj, std::string_view key, int fallback) {
  const json* v = FindKey(obj, key);
  if (!v) return fallback;
  if (v->is_number_integer()) {
    // The parser stores non-negative integers as unsigned. They are read as such because a value
    // above the int64 range would turn negative in the signed branch.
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
    // Written as a negated range test so that NaN, which fails both comparisons, also gives the
    // fallback.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())) return fallback;
    return static_cast<int>(d);
  }
  if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
  return fallback;
}

bool ParseJson(std::string_view text, json& out, std::string_view what) {
  // The last argument turns exceptions off; broken text comes back as a discarded value, and out
  // is left untouched.
  json parsed = json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded()) {
    LogLine("Could not read %.*s: it is not valid JSON", static_cast<int>(what.size()), what.data());
    return false;
  }
  out = std::move(parsed);
  return true;
}

bool LoadJsonFile(std::string_view path, json& out) {
  std::string text;
  if (!ReadTextFile(path, text)) {
    LogLine("Could not open %.*s", static_cast<int>(path.size()), path.data());
    return false;
  }
  return ParseJson(text, out, path);
}

std::string DumpJson(const json& value) { return value.dump(4, ' ', false, json::error_handler_t::replace); }

bool SaveJsonFile(std::string_view path, const json& value) { return SaveJsonText(path, DumpJson(value)); }

bool SaveJsonText(std::string_view path, const std::string& text) {
  if (WriteFileAtomic(path, text)) return true;
  LogLine("Could not write %.*s", static_cast<int>(path.size()), path.data());
  return false;
}

// The library's own serializer (the one json::dump runs), so the pieces match a whole dump.
struct JsonTextWriter::Serializer : nlohmann::detail::serializer<json> {
  // The fill character and error handling must stay equal to those in DumpJson, or streamed pieces
  // would differ from a whole dump.
  explicit Serializer(std::string& text)
      : nlohmann::detail::serializer<json>(nlohmann::detail::output_adapter<char, std::string>(text), ' ',
                                           json::error_handler_t::replace) {}
};

JsonTextWriter::JsonTextWriter(std::string& text) : text(text), serializer(std::make_unique<Serializer>(text)) {}

// Defined here because the unique_ptr needs the complete Serializer type to delete it, and the
// header only declares it.
JsonTextWriter::~JsonTextWriter() = default;

void JsonTextWriter::Value(const json& value, unsigned indent) {
  serializer->dump(value, true, false, kJsonIndent, indent);
}

// Writes the comma that ends the previous member, so first must be true for the first key alone.
// With indent 4 and first false, the key uid gives a comma, a new line, eight spaces, then "uid"
// and a colon with a space. The opening brace is the caller's to write.
void JsonTextWriter::Key(std::string_view key, unsigned indent, bool first) {
  if (!first) text.push_back(',');
  NewLine(indent + kJsonIndent);
  // Printable ASCII without quotes or backslashes needs no escaping and is copied directly; other
  // keys go through the serializer to get its escapes.
  const bool plain = std::all_of(key.begin(), key.end(),
                                 [](unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; });
  if (plain) {
    text.push_back('"');
    text.append(key);
    text.push_back('"');
  } else {
    Value(json(std::string(key)), 0);
  }
  text.append(": ");
}

void JsonTextWriter::CloseObject(unsigned indent, bool empty) {
  // An empty object stays on one line, as {}.
  if (!empty) NewLine(indent);
  text.push_back('}');
}

void JsonTextWriter::NewLine(unsigned indent) {
  text.push_back('\n');
  text.append(indent, ' ');
}

}  // namespace ZEK
