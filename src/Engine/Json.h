#pragma once
// JSON helpers shared by every reader and writer. Every file is outside input:
// it is parsed without exceptions, keys are read with defaults (a missing key
// or one of the wrong type gives the default), and a file that cannot be read
// or parsed gives one console line and false. Files are written pretty-printed
// with an indent of 4 and atomically.
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace ZEK {

using json = nlohmann::json;

// The member key of obj, or null when obj is not an object or lacks it.
const json* FindKey(const json& obj, std::string_view key);

std::string ReadString(const json& obj, std::string_view key, const std::string& fallback = {});
bool ReadBool(const json& obj, std::string_view key, bool fallback = false);
float ReadFloat(const json& obj, std::string_view key, float fallback = 0.0f);
double ReadDouble(const json& obj, std::string_view key, double fallback = 0.0);
// Numbers are truncated toward zero; booleans count as 0 or 1.
int ReadInt(const json& obj, std::string_view key, int fallback = 0);

// Parses text; false (with one console line naming what) when it is not JSON.
bool ParseJson(std::string_view text, json& out, std::string_view what);
// Reads and parses a file; false with one console line when it is missing or malformed.
bool LoadJsonFile(std::string_view path, json& out);
// Pretty-printed text with an indent of 4; invalid UTF-8 is replaced, never thrown.
std::string DumpJson(const json& value);
// Writes DumpJson(value) atomically; false with one console line on failure.
bool SaveJsonFile(std::string_view path, const json& value);
// Writes text atomically; false with one console line on failure.
bool SaveJsonText(std::string_view path, const std::string& text);

// Writes a document piece by piece into text, byte for byte as DumpJson writes the
// same tree, so a large document is never held as a tree. The caller lays out the
// containers it streams; every piece takes the indent of the line its container
// starts on, and members and elements stand kJsonIndent further in.
constexpr unsigned kJsonIndent = 4;

class JsonTextWriter {
 public:
  explicit JsonTextWriter(std::string& text);
  ~JsonTextWriter();
  JsonTextWriter(const JsonTextWriter&) = delete;
  JsonTextWriter& operator=(const JsonTextWriter&) = delete;

  // One whole value, laid out as it stands on a line indented by indent.
  void Value(const json& value, unsigned indent);
  // A member key of an object opened on a line indented by indent, on a line of its own.
  void Key(std::string_view key, unsigned indent, bool first);
  // Ends an object opened on a line indented by indent: "}" or, after members, a line and "}".
  void CloseObject(unsigned indent, bool empty);
  // An array of count elements; element(i, indent) writes element i on a line indented by indent.
  template <class WriteElement>
  void Array(std::size_t count, unsigned indent, WriteElement element);
  void Text(std::string_view raw) { text.append(raw); }

 private:
  void NewLine(unsigned indent);

  struct Serializer;
  std::string& text;
  std::unique_ptr<Serializer> serializer;
};

template <class WriteElement>
void JsonTextWriter::Array(std::size_t count, unsigned indent, WriteElement element) {
  text.push_back('[');
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text.push_back(',');
    NewLine(indent + kJsonIndent);
    element(i, indent + kJsonIndent);
  }
  if (count > 0) NewLine(indent);
  text.push_back(']');
}

}  // namespace ZEK
