#pragma once
// Whole-file reading for the runtime. The runtime stands apart from the engine, so it opens
// files itself; '\' in a path is read as '/'. Returns false (out untouched) when the file
// cannot be opened.
#include <string>

namespace spine {

std::string NormalisePath(const std::string& path);
bool ReadTextFile(const std::string& path, std::string& out);

}  // namespace spine
