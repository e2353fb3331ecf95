// The file-type list and the extension rule over the platform's dialog.
#include "Engine/Editor/OpenFileDialog.h"

#include "Platform/FileDialog.h"

namespace ZEK {

std::string FileDialogResult::Take() {
  // A taken path stays in the list; only the read position moves.
  if (!HasPath()) return {};
  return paths[readPosition++];
}

// There is at least one piece, even for an empty filter. "*.mp3; *.wav" gives "*.mp3" and "
// *.wav".
std::vector<std::string> SplitFilter(const std::string& filter) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = filter.find(';'); at != std::string::npos; at = filter.find(';', start)) {
    pieces.push_back(filter.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(filter.substr(start));
  return pieces;
}

namespace {

std::string WantedExtension(const std::string& pattern) {
  // Cutting after the last dot also drops leading spaces, so " *.wav " ends as "wav"; a pattern
  // without a dot is used whole.
  const std::size_t dot = pattern.find_last_of('.');
  std::string wanted = dot == std::string::npos ? pattern : pattern.substr(dot + 1);
  while (!wanted.empty() && (wanted.back() == ' ' || wanted.back() == '\t')) wanted.pop_back();
  return wanted;
}

}  // namespace

std::string ApplyExtensionRule(const std::string& path, const std::vector<std::string>& patterns, int typeIndex) {
  // The index counts from 1, so 0 or less selects no type.
  if (typeIndex < 1 || static_cast<std::size_t>(typeIndex) > patterns.size()) return path;
  const std::string wanted = WantedExtension(patterns[static_cast<std::size_t>(typeIndex) - 1]);
  // "*" or "*.*" names no extension to enforce: appending it would only break the name.
  if (wanted.empty() || wanted.find_first_of("*?[") != std::string::npos) return path;
  const std::size_t slash = path.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.find_last_of('.');
  // A dot in a folder name does not count: for "mp3", "my.dir/song" becomes "my.dir/song.mp3",
  // while "song.wav" becomes "song.mp3".
  const bool hasExtension = dot != std::string::npos && dot >= nameStart;
  const std::string own = hasExtension ? path.substr(dot + 1) : std::string();
  // The comparison is case-sensitive, so "A.MP3" is rewritten to "A.mp3".
  if (own == wanted) return path;
  return (hasExtension ? path.substr(0, dot) : path) + "." + wanted;
}

bool OpenFileDialog(FileDialogResult& result, const char* title, const char* filter) {
  FileDialogRequest request;
  request.title = title ? title : "";
  if (filter) request.patterns = SplitFilter(filter);
  const FileDialogPick pick = CurrentFileDialogBackend().Show(request);
  if (!pick.confirmed) return false;
  if (pick.path.empty()) return true;
  const std::string path = filter ? ApplyExtensionRule(pick.path, request.patterns, pick.typeIndex) : pick.path;
  // Replaces any earlier paths, taken or not, so reading must restart at 0.
  result.paths.assign(1, path);
  result.readPosition = 0;
  return true;
}

}  // namespace ZEK
