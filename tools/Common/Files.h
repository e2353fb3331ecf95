#pragma once
// The generators' file output: every file is written atomically (a temporary
// file beside it, then a rename) through the platform layer, and its folder is
// created first. A failure prints one line naming the file and answers false;
// nothing half-written is ever left behind.
#include <string>
#include <string_view>

namespace Tools {

bool WriteFile(const std::string& path, std::string_view bytes);
// Prints "wrote <path>" once a file is in place, so a run lists what it made.
bool WriteFileNoted(const std::string& path, std::string_view bytes);

}  // namespace Tools
