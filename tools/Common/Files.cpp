/*
 * Puts bytes on disk through the platform's atomic write, with WriteFileNoted adding only the
 * success line to what WriteFile does.
 */
#include "Files.h"

#include <cstdio>
#include <filesystem>

#include "Platform/Files.h"

namespace Tools {

bool WriteFile(const std::string& path, std::string_view bytes) {
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent to create. ec goes unread because a missing folder makes the
  // write below fail.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (ZEK::WriteFileAtomic(path, bytes)) return true;
  std::fprintf(stderr, "could not write %s\n", path.c_str());
  return false;
}

bool WriteFileNoted(const std::string& path, std::string_view bytes) {
  if (!WriteFile(path, bytes)) return false;
  std::printf("wrote %s\n", path.c_str());
  return true;
}

}  // namespace Tools
