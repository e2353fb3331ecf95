#pragma once
// The desktop's file-open dialog behind one replaceable backend. The default
// backend runs zenity as a child process with its arguments passed as a
// vector (no shell, nothing interpolated into a command line); tests install
// a scripted backend that hands out prepared answers. A backend that cannot
// show a dialog (zenity missing, the process failing) answers "not
// confirmed" with one console line; nothing here throws or aborts.
// The installed backend is not owned; the caller keeps it alive while it is installed.
#include <deque>
#include <string>
#include <vector>

namespace ZEK {

struct FileDialogRequest {
  std::string title;
  // One file type per entry; empty means no file types.
  std::vector<std::string> patterns;
};

struct FileDialogPick {
  bool confirmed = false;
  // Empty when the dialog was confirmed without a file-system path.
  std::string path;
  // The selected file type, counted from 1; 0 when none is known.
  int typeIndex = 0;
};

class FileDialogBackend {
 public:
  virtual ~FileDialogBackend() = default;
  // Blocks until the dialog is closed.
  virtual FileDialogPick Show(const FileDialogRequest& request) = 0;
};

// zenity --file-selection. zenity does not report the chosen type, so the type
// is the first pattern the picked name matches (ignoring case), else the first.
class ZenityFileDialog : public FileDialogBackend {
 public:
  FileDialogPick Show(const FileDialogRequest& request) override;
  // The argument vector given to zenity for a request (program name first).
  static std::vector<std::string> Arguments(const FileDialogRequest& request);
  // The type zenity's pick stands for, by the rule above; 0 without patterns.
  static int TypeOfPick(const std::string& path, const std::vector<std::string>& patterns);
};

// Answers from a script, front first; an empty script answers "cancelled".
class ScriptedFileDialog : public FileDialogBackend {
 public:
  FileDialogPick Show(const FileDialogRequest& request) override;
  std::deque<FileDialogPick> script;
  std::vector<FileDialogRequest> requests;
};

// Installs a backend (null restores the desktop one); returns the previous one, or null for the desktop one.
FileDialogBackend* SetFileDialogBackend(FileDialogBackend* backend);
FileDialogBackend& CurrentFileDialogBackend();

}  // namespace ZEK
