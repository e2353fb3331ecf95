/*
 * Wraps SDL's window, display and cursor calls around one window and one context, both kept in
 * file-level pointers that are null while absent. CreateGLWindow has to succeed before
 * CreateGLContext, which in turn has to succeed before SwapGLWindow or SetSwapInterval has any
 * effect. DestroyGLWindow resets both pointers, so the sequence can start again.
 */
#include "Platform/GLWindow.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <cstdio>

#include "Platform/Log.h"

namespace ZEK {
namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

// Must precede SDL_CreateWindow: the window's visual is chosen from them.
void SetContextAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

bool CreateGLWindow(const char* title, int x, int y, int clientWidth, int clientHeight) {
  // A second call keeps the existing window and ignores the new title, position and size.
  if (window) return true;
  SetContextAttributes();
  window = SDL_CreateWindow(title, x, y, clientWidth, clientHeight,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!window) {
    LogLine("Could not create the window: %s", SDL_GetError());
    return false;
  }
  return true;
}

void DestroyGLWindow() {
  // The context is released from the window before it is deleted, while the window still exists.
  if (context) {
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_GL_DeleteContext(context);
    context = nullptr;
  }
  if (window) SDL_DestroyWindow(window);
  window = nullptr;
}

bool HasGLWindow() { return window != nullptr; }

bool CreateGLContext() {
  if (!window) {
    LogLine("Error: no window to create the OpenGL context on");
    return false;
  }
  if (context) return true;
  context = SDL_GL_CreateContext(window);
  if (!context) {
    LogLine("Error: no OpenGL 3.3 core context: %s", SDL_GetError());
    return false;
  }
  SDL_GL_MakeCurrent(window, context);
  // Has to be set before glewInit, which otherwise may skip entry points on a core context.
  // glewInit also needs the context to be current, hence the call above.
  glewExperimental = GL_TRUE;
  const GLenum result = glewInit();
  // GLEW on a core context queries GL_EXTENSIONS the old way and leaves an error behind.
  while (glGetError() != GL_NO_ERROR) {
  }
  bool failed = result != GLEW_OK;
#ifdef GLEW_ERROR_NO_GLX_DISPLAY
  if (result == GLEW_ERROR_NO_GLX_DISPLAY) failed = false;  // an EGL context: the GL entry points loaded
#endif
  if (failed) {
    LogLine("Error: %s", reinterpret_cast<const char*>(glewGetErrorString(result)));
    // Only the context is undone; the window stays, and CreateGLContext may be tried again.
    SDL_GL_DeleteContext(context);
    context = nullptr;
    return false;
  }
  return true;
}

bool HasGLContext() { return context != nullptr; }

void SwapGLWindow() {
  if (window && context) SDL_GL_SwapWindow(window);
}

// SDL applies the interval to the current context, so without one there is nothing to set.
bool SetSwapInterval(int interval) { return context && SDL_GL_SetSwapInterval(interval) == 0; }

void SetWindowTitle(const std::string& title) {
  if (window) SDL_SetWindowTitle(window, title.c_str());
}

void GetClientSize(int& width, int& height) {
  width = height = 0;
  if (window) SDL_GetWindowSize(window, &width, &height);
}

void SetClientSize(int width, int height) {
  if (window) SDL_SetWindowSize(window, width, height);
}

void GetFrameSizes(int& left, int& top, int& right, int& bottom) {
  left = top = right = bottom = 0;
  // SDL's order is top, left, bottom, right, unlike this function's parameters. Where the platform
  // cannot tell the border sizes, all four are put back to zero.
  if (window && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) left = top = right = bottom = 0;
}

void SetWindowPosition(int x, int y) {
  if (window) SDL_SetWindowPosition(window, x, y);
}

void SetWindowBordered(bool bordered) {
  if (window) SDL_SetWindowBordered(window, bordered ? SDL_TRUE : SDL_FALSE);
}

bool GetDisplayRects(DisplayRects& out) {
  int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  // SDL gives a negative index when it cannot place the window; display 0 stands in.
  if (display < 0) display = 0;
  SDL_Rect whole, work;
  if (SDL_GetDisplayBounds(display, &whole) != 0) return false;
  // Without a known work area the whole display counts as usable.
  if (SDL_GetDisplayUsableBounds(display, &work) != 0) work = whole;
  // SDL's position and size become edges: a display at x 1920 that is 1920 wide gets left 1920 and
  // right 3840. The right and bottom edges lie one past the last pixel.
  out = {whole.x, whole.y, whole.x + whole.w, whole.y + whole.h, work.x, work.y, work.x + work.w, work.y + work.h};
  return true;
}

bool WindowHasFocus() { return window && SDL_GetKeyboardFocus() == window; }

void GetCursorInClient(int& x, int& y) {
  // Over the window its own motion events are the truth; the global state can lag behind
  // them (X servers that send no raw motion, such as a virtual one driven by XTest).
  if (window && SDL_GetMouseFocus() == window) {
    SDL_GetMouseState(&x, &y);
    return;
  }
  // With the window at (100, 50) and the cursor at (90, 60) on the screen, the result is (-10,
  // 10). Without a window the origin stays (0, 0), so the screen position itself comes back.
  int gx = 0, gy = 0, wx = 0, wy = 0;
  SDL_GetGlobalMouseState(&gx, &gy);
  if (window) SDL_GetWindowPosition(window, &wx, &wy);
  x = gx - wx;
  y = gy - wy;
}

bool CapsLockOn() { return (SDL_GetModState() & KMOD_CAPS) != 0; }

}  // namespace ZEK

namespace ZEK {

void ShowSystemCursor(bool visible) {
  // Remembers the last value requested here, so a cursor change made directly through SDL would go
  // unnoticed.
  static int shown = -1;  // unknown until the first call
  const int wanted = visible ? 1 : 0;
  if (shown == wanted) return;
  shown = wanted;
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SetWindowIcon(const unsigned char* rgba, int width, int height) {
  if (!window || !rgba || width <= 0 || height <= 0) return;
  // The surface borrows the caller's pixels, at four bytes each and rows without padding. Freeing
  // it leaves those pixels alone, and SDL keeps its own copy for the icon.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), width, height, 32, width * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace ZEK
