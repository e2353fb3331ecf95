#pragma once
// The user's Documents folder: XDG_DOCUMENTS_DIR from ~/.config/user-dirs.dirs,
// else $HOME/Documents (created when missing), else the working directory.
#include <string>

namespace ZEK {

// The folder without a trailing '/'.
std::string DocumentsFolder();

// folder + '/' + file.
std::string JoinPath(const std::string& folder, const std::string& file);

}  // namespace ZEK
