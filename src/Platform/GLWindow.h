#pragma once
// The program's one SDL window and its OpenGL 3.3 core context. The window is
// created with the GL attributes already set (3.3 core, forward compatible,
// double buffered, 24-bit depth), so any context made later matches it.
// Everything here acts on that one window; with no window the queries answer
// zero/false and the setters do nothing. Sizes are in pixels. The window and
// the context live until DestroyGLWindow; nothing else deletes them.
#include <string>

namespace ZEK {

// A display's whole rectangle and its usable (work) part, in screen pixels.
struct DisplayRects {
  int left = 0, top = 0, right = 0, bottom = 0;                  // the monitor
  int workLeft = 0, workTop = 0, workRight = 0, workBottom = 0;  // without panels
};

// Creates the hidden-free, resizable window with the given client size at (x, y).
// False (and no window) when SDL cannot make it; SDL's reason goes to stderr.
bool CreateGLWindow(const char* title, int x, int y, int clientWidth, int clientHeight);
void DestroyGLWindow();  // context first, then the window
bool HasGLWindow();

// Makes the GL context on the window, makes it current and loads the entry points
// (GLEW with glewExperimental), then drains glGetError of what GLEW left behind.
// False, with one stderr line, when there is no window, no 3.3 context or GLEW fails.
bool CreateGLContext();
bool HasGLContext();
void SwapGLWindow();
// 0 off, 1 vertical sync. A driver that refuses is not an error: false, nothing else.
bool SetSwapInterval(int interval);

void SetWindowTitle(const std::string& title);
void GetClientSize(int& width, int& height);
// Sizes the client area; returns at once (the new size is read back with GetClientSize).
void SetClientSize(int width, int height);
// Frame sizes around the client area (left, top, right, bottom); zero without decorations.
void GetFrameSizes(int& left, int& top, int& right, int& bottom);
void SetWindowPosition(int x, int y);
// Shows or removes the title bar and frame.
void SetWindowBordered(bool bordered);
// The display the window is on (or display 0); false when SDL knows no display.
bool GetDisplayRects(DisplayRects& out);
bool WindowHasFocus();
// The cursor in client pixels from the top-left corner, y down (may lie outside).
void GetCursorInClient(int& x, int& y);
// Caps Lock toggled on.
bool CapsLockOn();

}  // namespace ZEK

namespace ZEK {

// Shows or hides the mouse cursor over the window; repeated calls with the same value cost nothing.
void ShowSystemCursor(bool visible);
// The window's icon from 32-bit RGBA pixels, rows top first; ignored without a window or pixels.
void SetWindowIcon(const unsigned char* rgba, int width, int height);

}  // namespace ZEK
