#pragma once
// OpenFileDialog asks the desktop's file dialog (Platform/FileDialog.h) for one
// file. A filter is a ";"-separated pattern list ("*.mp3; *.wav"); each piece,
// spaces kept, is one file type, and a confirmed path is made to end in the
// extension of the selected type. The result holder is the caller's and is
// touched only when a path comes back. Nothing here shows a message.
#include <cstddef>
#include <string>
#include <vector>

namespace ZEK {

struct FileDialogResult {
  std::vector<std::string> paths;
  // The next path the caller has not taken; paths.size() when there is none.
  std::size_t readPosition = 0;

  bool HasPath() const { return readPosition < paths.size(); }
  // The path at the read position, moving past it; empty when there is none.
  std::string Take();
};

// Pieces between ";" separators, in order; a trailing ";" gives an empty last piece.
std::vector<std::string> SplitFilter(const std::string& filter);

// The path made to end in the extension of patterns[typeIndex - 1] (after its last
// '.'). Kept unchanged when the index names no pattern or the pattern names no
// plain extension (empty, or wildcards after its last '.'). '/' separates folders.
std::string ApplyExtensionRule(const std::string& path, const std::vector<std::string>& patterns, int typeIndex);

// True when the dialog was confirmed (result filled when it gave a path),
// false when it was cancelled or could not be shown. filter may be null.
bool OpenFileDialog(FileDialogResult& result, const char* title, const char* filter);

}  // namespace ZEK
