#pragma once
// Diagnostics shared by the whole engine. CheckGLError (defined with the
// graphics module, Graphics/GLErrors.cpp) writes one debugger line per queued
// GL error and leaves the queue empty; it never stops the program. AssertBox (shown when the condition is false) and
// ErrorBox (shown when it is true) block on an Abort/Retry/Ignore box through the message-box sink: Abort ends the
// process with code 1, Retry breaks into an attached debugger and returns, Ignore returns; the caller then goes on past
// its check. Texts are cut at 4095 characters. FilePath splits a path with '\' separators.
#include <string>

namespace ZEK {

void CheckGLError(const char* file, int line);

void AssertBox(bool condition, const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void ErrorBox(bool condition, const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// The box text, as AssertBox and ErrorBox show it.
std::string ComposeBoxText(const char* file, int line, const std::string& message);

constexpr int kDiagnosticsBufferSize = 4096;
// Writes path without the leading characters it shares with the lower-cased working
// directory into out (kDiagnosticsBufferSize bytes).
void StripCurrentDirectory(const char* path, char* out);

// A path split into directory (up to and including its last '\'), base name, extension
// (from the last '.' of the last component, '.' included) and the full path with every
// '/' turned into '\'. Every Set starts from empty parts; Set(nullptr) splits the stored
// full path again.
class FilePath {
 public:
  FilePath() = default;
  explicit FilePath(const char* path) { Set(path); }
  void Set(const char* path);

  std::string directory;
  std::string extension;
  std::string name;
  std::string fullPath;
};

}  // namespace ZEK
