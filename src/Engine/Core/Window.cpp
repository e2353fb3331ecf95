#include "Engine/Core/Window.h"

#include <cstdint>

#include "Engine/Core/Input.h"
#include "Platform/KeyTable.h"
#include "Platform/PlatformEvents.h"

namespace ZEK {
namespace {
Window* instance = nullptr;
}

Window* Window::Get() {
  if (!instance) instance = new Window();
  return instance;
}

Window* Window::Peek() { return instance; }

void Window::Destroy() {
  delete instance;
  instance = nullptr;
}

void Window::ApplySize(int width, int height) {
  clientWidth = width;
  clientHeight = height;
  int left, top, right, bottom;
  GetFrameSizes(left, top, right, bottom);
  outerWidth = width + left + right;
  outerHeight = height + top + bottom;
  ViewportResizePending = true;
  RenderTargetResizePending = true;
}

// Size requests take effect at once on the engine's side, as the size event would report them.
void Window::ReadBackSize() {
  if (!HasGLWindow()) return;
  int width, height;
  GetClientSize(width, height);
  ApplySize(width, height);
}

// Places the framed window at (x, y) with the given outer size.
void Window::PlaceFramed(int width, int height) {
  if (!HasGLWindow()) return;
  int left, top, right, bottom;
  GetFrameSizes(left, top, right, bottom);
  SetWindowPosition(x, y);
  ZEK::SetClientSize(width - left - right, height - top - bottom);
  ReadBackSize();
}

void Window::SetClientSize(int width, int height) {
  clientWidth = width;
  clientHeight = height;
  windowedWidth = static_cast<float>(width);
  windowedHeight = static_cast<float>(height);
  int left, top, right, bottom;
  GetFrameSizes(left, top, right, bottom);
  outerWidth = width + left + right;
  outerHeight = height + top + bottom;
  ZEK::SetClientSize(width, height);
  ReadBackSize();
}

bool Window::WindowedSizeFits(unsigned width, unsigned height, const DisplayRects& d) {
  const std::int64_t maxWidth = std::int64_t{d.right} - d.workLeft + 50;
  const std::int64_t maxHeight = std::int64_t{d.bottom} - d.workTop + 50;
  return width <= maxWidth && height <= maxHeight;
}

void Window::SetWindowedSize(unsigned width, unsigned height) {
  DisplayRects display;
  if (HasGLWindow() && GetDisplayRects(display) && !WindowedSizeFits(width, height, display))
    return;  // refused: nothing is remembered, so leaving full screen later restores the old size
  windowedWidth = static_cast<float>(width);
  windowedHeight = static_cast<float>(height);
  if (fullscreen) {
    fullscreen = false;
    style = kStyleFramed;
    SetWindowBordered(true);
  }
  PlaceFramed(static_cast<int>(width), static_cast<int>(height));
}

void Window::SetFullscreen(bool on) {
  if (on == fullscreen) return;
  fullscreen = on;
  if (!on) {
    style = kStyleFramed;
    SetWindowBordered(true);
    PlaceFramed(static_cast<int>(windowedWidth), static_cast<int>(windowedHeight));
    return;
  }
  style = kStylePopup;
  SetWindowBordered(false);
  DisplayRects d;
  if (!GetDisplayRects(d)) return;
  // From the work area's corner to the monitor's far edges, as a panel at the bottom is covered.
  SetWindowPosition(d.workLeft, d.workTop);
  ZEK::SetClientSize(d.right - d.workLeft, d.bottom - d.workTop);
  ReadBackSize();
}

void Window::HandleEvent(const PlatformEvent& event) {
  Input* input = Input::Get();
  // Alt lives in its own slot so that 18 never reads as down.
  const int slot = event.a == kVkMenu ? kAltSlot : event.a;
  switch (event.kind) {
    case PlatformEventKind::Quit:
      running = false;
      break;
    case PlatformEventKind::Resized:
      ApplySize(event.a, event.b);
      break;
    case PlatformEventKind::FocusLost:
      input->ClearKeysAndMouse();
      break;
    case PlatformEventKind::KeyDown:
      if (slot > 0 && slot < Input::kKeys) input->keys[slot] = 1;
      break;
    case PlatformEventKind::KeyUp:
      if (slot > 0 && slot < Input::kKeys) input->keys[slot] = 0;
      break;
    case PlatformEventKind::MouseDown:
    case PlatformEventKind::MouseUp:
      if (event.a >= 0 && event.a < Input::kMouseButtons)
        input->mouseButtons[event.a] = event.kind == PlatformEventKind::MouseDown ? 1 : 0;
      break;
    case PlatformEventKind::Wheel:
      // Several wheel events in one frame add up.
      input->wheel = MouseWheelPending ? input->wheel + event.wheel : event.wheel;
      MouseWheelPending = true;
      break;
    default:
      break;
  }
}

}  // namespace ZEK
