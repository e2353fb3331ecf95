/*
 * Tries candidate folders in turn and returns the first that proves to be a directory, ending with
 * the working directory, or "." if even that cannot be read. Each call looks again, as nothing is
 * cached.
 */
#include "Platform/KnownFolders.h"

#include <cstdlib>
#include <filesystem>

#include "Platform/Files.h"

namespace ZEK {
namespace {

// XDG_DOCUMENTS_DIR="$HOME/Documents" -> /home/user/Documents; empty when absent.
std::string XdgDocuments(const std::string& home) {
  std::string text;
  if (!ReadTextFile(home + "/.config/user-dirs.dirs", text)) return {};
  for (const std::string& line : SplitLines(text)) {
    const std::string key = "XDG_DOCUMENTS_DIR=";
    // Matches only at the start of the line, so a commented-out entry is passed over.
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // With home "/home/user", "$HOME/Docs" becomes "/home/user/Docs"; the 5 is the length of
    // "$HOME".
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    // A relative path ends the search, and the caller falls back to its next candidate.
    if (value.empty() || value[0] != '/') return {};
    return value;
  }
  return {};
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

}  // namespace

std::string DocumentsFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) {
    std::string xdg = XdgDocuments(home);
    if (!xdg.empty() && IsFolder(xdg)) return xdg;
    std::string documents = std::string(home) + "/Documents";
    std::error_code ec;
    // The error code is ignored because the IsFolder check that follows decides.
    std::filesystem::create_directories(documents, ec);
    if (IsFolder(documents)) return documents;
  }
  std::error_code ec;
  std::string cwd = std::filesystem::current_path(ec).string();
  return ec ? std::string(".") : cwd;
}

std::string JoinPath(const std::string& folder, const std::string& file) {
  if (folder.empty()) return file;
  if (folder.back() == '/') return folder + file;
  return folder + "/" + file;
}

}  // namespace ZEK
