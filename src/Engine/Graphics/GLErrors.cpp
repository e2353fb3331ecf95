// CheckGLError (declared in Engine/Core/Diagnostics.h): one debugger line per queued GL error.
#include <string>

#include "Engine/Core/Diagnostics.h"
#include "Engine/Graphics/GL.h"
#include "Platform/Debugger.h"
#include "Platform/GLWindow.h"

namespace ZEK {

namespace {

const char* GLErrorName(GLenum err) {
  switch (err) {
    case GL_INVALID_ENUM:
      return "INVALID_ENUM";
    case GL_INVALID_VALUE:
      return "INVALID_VALUE";
    case GL_INVALID_OPERATION:
      return "INVALID_OPERATION";
    case GL_OUT_OF_MEMORY:
      return "OUT_OF_MEMORY";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
      return "INVALID_FRAMEBUFFER_OPERATION";
    default:
      return "";
  }
}

}  // namespace

void CheckGLError(const char* file, int line) {
  if (!HasGLContext()) return;  // GL calls without a context are undefined
  for (GLenum err = glGetError(); err != GL_NO_ERROR; err = glGetError())
    DebugOutput(std::string("GL_") + GLErrorName(err) + " - " + (file ? file : "") + ":" + std::to_string(line) + "\n");
}

}  // namespace ZEK
