#pragma once
// One GLSL stage compiled from a file. The shader owns its GL shader object and
// deletes it when destroyed. A missing file leaves the source empty and makes no
// GL call; a failed compilation shows one "Shader Compilation Error: <file>"
// box with the compiler's log and keeps the failed object (its program's link
// then fails too).
#include <string>

#include "Engine/IBase.h"

namespace ZEK {

class Shader : public IBase {
  ZEK_TYPE(Shader, IBase)

 public:
  static constexpr int kVertex = 0;
  static constexpr int kFragment = 1;
  static constexpr int kUnset = 2;

  Shader() = default;
  ~Shader() override;
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  // Chooses the stage; replaces any existing GL shader with one of the new stage.
  void SetStage(int newStage);
  // Reads the whole file into source (path null keeps the stored file name).
  void LoadSource(const char* path);
  void Compile(const char* path);

  unsigned glShader = 0;
  std::string source;
  std::string fileName;
  int stage = kUnset;

 private:
  void CreateGLShader();
};

}  // namespace ZEK
