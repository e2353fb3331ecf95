#pragma once
// JSON helpers shared by every reader and writer. Every file is outside input:
// it is parsed without exceptions, keys are read with defaults (a missing key
// or one of the wrong type gives the default), and a file that cannot be read
// or parsed gives one console line and false. Files are written pretty-printed
// with an indent of 4 and atomically.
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

}  // namespace ZEK
