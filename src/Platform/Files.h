#pragma once
// File access for the whole program. Paths arrive as the design's strings
// (".\data\Images\Default.png"); they are turned into native paths here, at the
// moment a file is opened, and nowhere else. Writes are atomic: a temporary
// file in the same folder, then a rename, so a failed write never leaves a
// half-written file behind.
#include <string>
#include <string_view>
#include <vector>

namespace ZEK {

// '\' becomes '/'.
std::string NativePath(std::string_view path);

bool FileExists(std::string_view path);

// Reads the whole file; false (and out untouched) when it cannot be opened.
bool ReadTextFile(std::string_view path, std::string& out);

// Writes data to path through a temporary file and a rename; false on failure.
bool WriteFileAtomic(std::string_view path, std::string_view data);

// Splits a text into lines, dropping a trailing '\r' from each.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace ZEK
