/*
 * Reads a whole file into a string, byte for byte, after turning backslashes in its path into
 * slashes.
 */
#include "Platform/Spine/TextFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace spine {

std::string NormalisePath(const std::string& path) {
  std::string result = path;
  std::replace(result.begin(), result.end(), '\\', '/');
  return result;
}

bool ReadTextFile(const std::string& path, std::string& out) {
  std::ifstream file(NormalisePath(path), std::ios::binary);
  if (!file) return false;
  // Text gathers here first, so a failed read leaves out unchanged.
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return false;
  out = text.str();
  return true;
}

}  // namespace spine
