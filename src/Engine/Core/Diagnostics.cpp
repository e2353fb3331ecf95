/*
 * Shows failed checks in a message box and splits file paths. AssertBox and ErrorBox differ in
 * which condition lets them pass; both then hand their arguments to one helper, which shortens the
 * file name, formats the message and acts on the button pressed. FilePath is independent of the
 * boxes and works on text alone, without looking at the disk.
 */
#include "Engine/Core/Diagnostics.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "Platform/Debugger.h"
#include "Platform/MessageBox.h"

namespace ZEK {
namespace {

// The box itself, once the caller's test says to show it.
void ShowDiagnosticBox(const char* caption, const char* file, int line, const char* format, va_list args) {
  // Both buffers are shared by all boxes and overwritten by each one.
  static char shortFile[kDiagnosticsBufferSize];
  static char message[kDiagnosticsBufferSize];
  StripCurrentDirectory(file ? file : "", shortFile);
  std::vsnprintf(message, sizeof message, format ? format : "", args);
  const MessageBoxAnswer answer =
      ShowMessageBox(caption, ComposeBoxText(shortFile, line, message), MessageBoxButtons::AbortRetryIgnore);
  if (answer == MessageBoxAnswer::Abort) std::exit(1);
  if (answer == MessageBoxAnswer::Retry) BreakIntoDebugger();
}

}  // namespace

std::string ComposeBoxText(const char* file, int line, const std::string& message) {
  static char text[kDiagnosticsBufferSize];
  // Longer texts are cut at the buffer's end on purpose.
  if (std::snprintf(text, sizeof text, "FILE:\t%s\nLINE:\t%i\nMESSAGE:\n\n\"%s\"", file, line, message.c_str()) < 0)
    text[0] = '\0';
  // The return type makes a copy, so the caller's text survives the next call.
  return text;
}

void AssertBox(bool condition, const char* file, int line, const char* format, ...) {
  if (condition) return;
  va_list args;
  va_start(args, format);
  ShowDiagnosticBox("ASSERT FAILED!", file, line, format, args);
  va_end(args);
}

void ErrorBox(bool condition, const char* file, int line, const char* format, ...) {
  if (!condition) return;
  va_list args;
  va_start(args, format);
  ShowDiagnosticBox("ERROR!", file, line, format, args);
  va_end(args);
}

void StripCurrentDirectory(const char* path, char* out) {
  if (!path) path = "";
  std::error_code ec;
  // On an error the directory is empty, nothing matches and the path is written whole.
  std::string cwd = std::filesystem::current_path(ec).string();
  for (char& c : cwd) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::size_t length = std::strlen(path);
  // The comparison runs letter by letter, not by folder. With the working directory "c:\game", the
  // path "c:\game\src\a.cpp" shares 7 characters and gives "\src\a.cpp". Only the directory was
  // lower-cased, so a capital letter in the path ends the match.
  const std::size_t n = std::min(length, cwd.size());
  std::size_t i = 0;
  while (i < n && cwd[i] == path[i]) ++i;
  std::snprintf(out, kDiagnosticsBufferSize, "%s", path + i);
}

void FilePath::Set(const char* path) {
  if (path) fullPath = path;
  directory.clear();
  extension.clear();
  name.clear();
  if (fullPath.empty()) return;
  for (char& c : fullPath)
    if (c == '/') c = '\\';
  const std::size_t slash = fullPath.rfind('\\');
  // Without a separator the last component starts at 0 and the directory is empty.
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  directory = fullPath.substr(0, start);
  // Only the last component can hold the extension: a dotted folder name is not one.
  const std::size_t dot = fullPath.rfind('.');
  // In "a.b\file" the dot is at 1 and the last component starts at 4, so there is no extension.
  // "a\file.tar.gz" splits into "a\", "file.tar" and ".gz".
  if (dot == std::string::npos || dot < start) {
    name = fullPath.substr(start);
    return;
  }
  extension = fullPath.substr(dot);
  name = fullPath.substr(start, dot - start);
}

}  // namespace ZEK
