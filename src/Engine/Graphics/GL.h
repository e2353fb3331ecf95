#pragma once
// The one include for OpenGL inside the graphics module. GLReady tells whether
// the GL entry points were loaded (a context was made and GLEW ran); classes
// that own GL objects make none without it, so they can be built and tested
// in a process that never opens a window.
#include <GL/glew.h>

#include "Engine/Core/Diagnostics.h"

namespace ZEK {

inline bool GLReady() { return glGenVertexArrays != nullptr && glCreateProgram != nullptr; }

}  // namespace ZEK
