#pragma once
// A GL program linked from one vertex and one fragment Shader. The slots only
// refer to their shaders (slot 0 vertex, slot 1 fragment); the program owns its
// GL program object and deletes it when destroyed, so a re-imported program
// leaks nothing. A failed link shows one "Shader Linking Error" box. The
// uniform setters act on this program, which the drawer has made current; an
// unknown name is ignored by GL.
#include "Engine/IBase.h"

namespace ZEK {

class Shader;

class ShaderProgram : public IBase {
  ZEK_TYPE(ShaderProgram, IBase)

 public:
  ShaderProgram();
  ~ShaderProgram() override;
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Link();
  // Detaches slot 0 or 1 from the GL program, or both for 2; the slots keep their pointers.
  void Detach(int index);

  // Row-major matrix, sent transposed.
  void SetUniformMat4(const char* name, const float* m);
  void SetUniformVec2(const char* name, const float* v);
  void SetUniformVec4(const char* name, const float* v);
  void SetUniformInt(const char* name, int value);

  unsigned program = 0;
  Shader* shaders[2] = {nullptr, nullptr};
  // Whether the last Link succeeded.
  bool linked = false;
};

}  // namespace ZEK
