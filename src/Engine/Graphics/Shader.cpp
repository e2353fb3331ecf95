/*
 * Turns a GLSL text file into a compiled GL shader object. SetStage replaces the object, since GL
 * fixes a shader's stage at creation, and Compile then fills it; callers learn the outcome by
 * querying glShader.
 */
#include "Engine/Graphics/Shader.h"

#include <vector>

#include "Engine/Graphics/GL.h"
#include "Platform/Files.h"
#include "Platform/MessageBox.h"

namespace ZEK {

Shader::~Shader() {
  if (glShader && GLReady()) glDeleteShader(glShader);
}

void Shader::CreateGLShader() {
  if (!GLReady()) return;
  // Every stage but kFragment, kUnset included, yields a vertex shader.
  glShader = glCreateShader(stage == kFragment ? GL_FRAGMENT_SHADER : GL_VERTEX_SHADER);
}

void Shader::SetStage(int newStage) {
  stage = newStage;
  if (glShader && GLReady()) glDeleteShader(glShader);
  glShader = 0;
  CreateGLShader();
}

void Shader::LoadSource(const char* path) {
  if (path) fileName = path;
  source.clear();
  ReadTextFile(fileName, source);
}

void Shader::Compile(const char* path) {
  LoadSource(path);
  if (source.empty()) return;
  // Covers a Compile without a prior SetStage; the name stays 0 when GL is not ready.
  if (glShader == 0) CreateGLShader();
  if (glShader == 0) return;

  const char* text = source.c_str();
  glShaderSource(glShader, 1, &text, nullptr);
  glCompileShader(glShader);
  GLint status = GL_FALSE;
  glGetShaderiv(glShader, GL_COMPILE_STATUS, &status);
  if (status == GL_TRUE) return;

  GLint length = 0;
  glGetShaderiv(glShader, GL_INFO_LOG_LENGTH, &length);
  if (length < 1) return;
  std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
  glGetShaderInfoLog(glShader, length, nullptr, log.data());
  std::string caption = "Shader Compilation Error: " + fileName;
  // The prefix takes 26 characters, so at most 73 of the file name remain.
  if (caption.size() > 99) caption.resize(99);
  ShowMessageBox(caption, log.data(), MessageBoxButtons::Ok);
}

}  // namespace ZEK
