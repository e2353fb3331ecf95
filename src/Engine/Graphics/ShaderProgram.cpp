/*
 * Joins up to two compiled shader stages into one GL program and sets its uniforms. The
 * constructor makes the program object only when GL is ready; otherwise program stays 0, and
 * linking, detaching and the setters return at once. The slots must be filled before Link, which
 * attaches the stages, links, records the outcome in linked and detaches them again. The setters
 * look the name up on each call.
 */
#include "Engine/Graphics/ShaderProgram.h"

#include <vector>

#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Shader.h"
#include "Platform/MessageBox.h"

namespace ZEK {

ShaderProgram::ShaderProgram() {
  if (GLReady()) program = glCreateProgram();
}

ShaderProgram::~ShaderProgram() {
  // GLReady is asked again here because a program may outlive the GL context it was made in.
  if (program && GLReady()) glDeleteProgram(program);
}

void ShaderProgram::Link() {
  // Reset first, so an early return cannot leave the result of an earlier link standing.
  linked = false;
  if (program == 0) return;
  for (Shader* shader : shaders) {
    if (shader && shader->glShader) glAttachShader(program, shader->glShader);
  }
  glLinkProgram(program);
  GLint status = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &status);
  linked = status == GL_TRUE;
  if (!linked) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    // A length of 0 means the driver gave no log: no box appears, but linked is still false.
    if (length > 0) {
      std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
      glGetProgramInfoLog(program, length, nullptr, log.data());
      ShowMessageBox("Shader Linking Error", log.data(), MessageBoxButtons::Ok);
    }
  }
  // The linked program keeps working without its stages.
  for (Shader* shader : shaders) {
    // Detaching also lets Link run again, since GL reports an error when a shader is attached to
    // the same program twice.
    if (shader && shader->glShader) glDetachShader(program, shader->glShader);
  }
}

void ShaderProgram::Detach(int index) {
  if (program == 0) return;
  for (int slot = 0; slot < 2; ++slot) {
    // Index 2 matches both slots, 0 or 1 just its own, and another value matches neither.
    if ((index == slot || index == 2) && shaders[slot] && shaders[slot]->glShader) {
      glDetachShader(program, shaders[slot]->glShader);
      CheckGLError(__FILE__, __LINE__);
    }
  }
}

void ShaderProgram::SetUniformMat4(const char* name, const float* m) {
  if (program == 0) return;
  GLint location = glGetUniformLocation(program, name);
  CheckGLError(__FILE__, __LINE__);
  // Reads 16 floats from m.
  glUniformMatrix4fv(location, 1, GL_TRUE, m);
  CheckGLError(__FILE__, __LINE__);
}

void ShaderProgram::SetUniformVec2(const char* name, const float* v) {
  if (program == 0) return;
  GLint location = glGetUniformLocation(program, name);
  CheckGLError(__FILE__, __LINE__);
  glUniform2fv(location, 1, v);
  CheckGLError(__FILE__, __LINE__);
}

void ShaderProgram::SetUniformVec4(const char* name, const float* v) {
  if (program == 0) return;
  GLint location = glGetUniformLocation(program, name);
  CheckGLError(__FILE__, __LINE__);
  glUniform4fv(location, 1, v);
  CheckGLError(__FILE__, __LINE__);
}

void ShaderProgram::SetUniformInt(const char* name, int value) {
  if (program == 0) return;
  GLint location = glGetUniformLocation(program, name);
  CheckGLError(__FILE__, __LINE__);
  glUniform1i(location, value);
  CheckGLError(__FILE__, __LINE__);
}

}  // namespace ZEK
