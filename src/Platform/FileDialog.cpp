// The file-open dialog: zenity as a child process, and the scripted backend.
#include "Platform/FileDialog.h"

#include <fnmatch.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Platform/Log.h"

// Handed to posix_spawnp so that zenity starts with this process's environment, including whatever
// variables tell it which display to use.
extern char** environ;

namespace ZEK {

namespace {

ZenityFileDialog desktopDialog;
// Null means that desktopDialog answers; CurrentFileDialogBackend makes that choice on each call.
FileDialogBackend* installed = nullptr;

// Strips spaces and tabs at both ends; a text of nothing else gives an empty string, which
// TypeOfPick skips.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Runs argv with its standard output into out; the exit status, or -1 when it could not run.
int RunCapturingOutput(const std::vector<std::string>& args, std::string& out) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The file actions run in the order they are added: the write end has to be copied onto standard
  // output before the original descriptors are closed.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::vector<char*> argv;
  // The pointers borrow the strings in args, which outlive the spawn call; the const_cast is there
  // only because the exec-style signature wants char*.
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to give up its write end before reading. While it stays open, read never
  // reports end of file and the loop below would not finish.
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    return -1;
  }
  // The output is drained before waitpid, since a child blocked on a full pipe would never exit.
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got > 0)
      out.append(buffer, static_cast<std::size_t>(got));
    else if (got == 0 || errno != EINTR)
      break;
  }
  close(fds[0]);
  int status = 0;
  // Reaps the child so that no zombie is left; a wait interrupted by a signal is started again.
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return -1;
  // A child ended by a signal has no exit status and counts as -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::vector<std::string> ZenityFileDialog::Arguments(const FileDialogRequest& request) {
  std::vector<std::string> args = {"zenity", "--file-selection", "--title=" + request.title};
  for (const std::string& pattern : request.patterns) args.push_back("--file-filter=" + pattern);
  return args;
}

int ZenityFileDialog::TypeOfPick(const std::string& path, const std::vector<std::string>& patterns) {
  if (patterns.empty()) return 0;
  const std::size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // With patterns "*.png" and "*.jpg", the path "/tmp/A.JPG" is reduced to "A.JPG", fails the
  // first, matches the second and gives 2.
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    const std::string pattern = Trimmed(patterns[i]);
    if (!pattern.empty() && fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0) return static_cast<int>(i) + 1;
  }
  return 1;
}

FileDialogPick ZenityFileDialog::Show(const FileDialogRequest& request) {
  FileDialogPick pick;
  std::string out;
  const int status = RunCapturingOutput(Arguments(request), out);
  if (status == 1) return pick;  // cancelled
  if (status != 0) {
    LogLine("The file dialog could not be shown (zenity exit status %d)", status);
    return pick;
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  pick.confirmed = true;
  pick.path = out;
  pick.typeIndex = TypeOfPick(out, request.patterns);
  return pick;
}

FileDialogPick ScriptedFileDialog::Show(const FileDialogRequest& request) {
  // Recorded before the script is looked at, so requests also holds those answered by an empty
  // script.
  requests.push_back(request);
  if (script.empty()) return {};
  FileDialogPick pick = script.front();
  script.pop_front();
  return pick;
}

// The returned pointer can be passed back later to restore the earlier state, null included.
FileDialogBackend* SetFileDialogBackend(FileDialogBackend* backend) {
  FileDialogBackend* previous = installed;
  installed = backend;
  return previous;
}

FileDialogBackend& CurrentFileDialogBackend() { return installed ? *installed : desktopDialog; }

}  // namespace ZEK
