#pragma once
// A real 1280 by 720 window with a 3.3 core context for the graphics tests,
// made once per test binary without the rest of the program, and the
// graphics start-up (shader importers, built-in programs, debug lines) on it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "Engine/Core/Window.h"
#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Graphics.h"
#include "Platform/GLWindow.h"
#include "Platform/SdlInit.h"

namespace ZEKTest {

class GraphicsTest : public testing::Test {
 protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  static void SetUpTestSuite() {
    static bool ready = [] {
      if (!ZEK::StartSDL() || !ZEK::CreateGLWindow("graphics test", 0, 0, kWidth, kHeight)) return false;
      ZEK::Window* window = ZEK::Window::Get();
      window->clientWidth = kWidth;
      window->clientHeight = kHeight;
      return ZEK::Graphics::Get()->Initialize();
    }();
    contextReady = ready;
  }

  void SetUp() override {
    ASSERT_TRUE(contextReady) << "no GL 3.3 context (run under Xvfb)";
    ZEK::Window* window = ZEK::Window::Get();
    window->clientWidth = kWidth;
    window->clientHeight = kHeight;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glScissor(0, 0, kWidth, kHeight);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ZEK::Graphics::Get()->previousCameraHadTarget = false;
  }

  // RGBA of one pixel of the bound framebuffer, origin at the bottom left.
  static std::array<int, 4> ReadPixel(int x, int y) {
    std::uint8_t p[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2], p[3]};
  }

  static inline bool contextReady = false;
};

}  // namespace ZEKTest
