// The window's rules that need no display; the sizes on a real window are window tests.
#include <gtest/gtest.h>

#include "Engine/Core/Window.h"
#include "Platform/PlatformEvents.h"

namespace ZEK {

TEST(Window, WindowedSizeAllowsFiftyPixelsBeyondTheMonitor) {
  DisplayRects display{0, 0, 1920, 1080, 0, 0, 1920, 1040};
  struct Case {
    unsigned w, h;
    bool fits;
  };
  const Case cases[] = {
      {1970, 1000, true}, {1971, 1000, false}, {1280, 1130, true}, {1280, 1131, false}, {800, 600, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Window::WindowedSizeFits(c.w, c.h, display), c.fits) << c.w << "x" << c.h;
  // A work area that starts right of the monitor's edge (a panel on the left) shrinks the limit.
  DisplayRects panelLeft{0, 0, 1920, 1080, 100, 0, 1920, 1080};
  EXPECT_TRUE(Window::WindowedSizeFits(1870, 1000, panelLeft));
  EXPECT_FALSE(Window::WindowedSizeFits(1871, 1000, panelLeft));
}

TEST(Window, CreatedFramedAndRunning) {
  Window window;
  EXPECT_EQ(window.style, Window::kStyleFramed);
  EXPECT_TRUE(window.running);
  EXPECT_FALSE(window.fullscreen);
  EXPECT_EQ(window.clientWidth, 0);
  EXPECT_EQ(window.GetTypeNameOf(), "Window");
}

TEST(Window, SizeAndQuitEvents) {
  Window window;
  ViewportResizePending = RenderTargetResizePending = false;
  PlatformEvent e;
  e.kind = PlatformEventKind::Resized;
  e.a = 0;
  e.b = 0;  // minimised
  window.HandleEvent(e);
  EXPECT_EQ(window.clientWidth, 0);
  EXPECT_EQ(window.clientHeight, 0);
  EXPECT_TRUE(ViewportResizePending);
  EXPECT_TRUE(RenderTargetResizePending);
  e.kind = PlatformEventKind::Quit;
  window.HandleEvent(e);
  EXPECT_FALSE(window.running);
}

}  // namespace ZEK
