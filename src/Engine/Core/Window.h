#pragma once
// The program's one window as an engine object: sizes, style, position and
// title, framed or borderless full screen, and the running flag the run loop
// tests every frame. HandleEvent takes the window-side events of the one event
// pump (quit, size, focus, keys, mouse, wheel) and writes the raw halves of
// Input's states and the resize flags. Created on first Get, deleted by
// Destroy (the run loop's shutdown); the platform window itself is made by
// MainEngine::Initialize. With no platform window the size calls only store.
#include <cstdint>
#include <string>

#include "Engine/IBase.h"
#include "Platform/GLWindow.h"

namespace ZEK {

struct PlatformEvent;

// Raised by every size change (and by the level loader); cameras clear them.
inline bool ViewportResizePending = false;
inline bool RenderTargetResizePending = false;
// Raised by a wheel event; Input::Update consumes it.
inline bool MouseWheelPending = false;

class Window : public IBase {
  ZEK_TYPE(Window, IBase)

 public:
  static constexpr std::uint32_t kStyleFramed = 0x00CF0000u;  // overlapped window
  static constexpr std::uint32_t kStylePopup = 0x80000000u;   // borderless
  static constexpr int kAltSlot = 10;                         // Alt's key slot (never 18)

  static Window* Get();
  static Window* Peek();  // null when not created
  static void Destroy();

  void SetClientSize(int width, int height);
  void SetWindowedSize(unsigned width, unsigned height);
  void SetFullscreen(bool on);
  void HandleEvent(const PlatformEvent& event);

  // The refusal rule of SetWindowedSize: at most 50 pixels beyond the monitor's edge.
  static bool WindowedSizeFits(unsigned width, unsigned height, const DisplayRects& display);

  float windowedWidth = 0.0f;
  float windowedHeight = 0.0f;
  std::uint32_t style = kStyleFramed;
  int x = 0, y = 0;
  int clientWidth = 0, clientHeight = 0;
  int outerWidth = 0, outerHeight = 0;
  std::string title;
  bool fullscreen = false;
  bool running = true;

 private:
  // What a size event does: client size, outer size from the frame, both resize flags.
  void ApplySize(int width, int height);
  void ReadBackSize();
  void PlaceFramed(int width, int height);
};

}  // namespace ZEK
