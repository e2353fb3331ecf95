// The engine in this process on a real window: start-up, the loop's ends, the window sizes
// and the GL context.
#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Diagnostics.h"
#include "Engine/Core/FRC.h"
#include "Engine/Core/IGameState.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/MainEngine.h"
#include "Engine/Core/Window.h"
#include "Game/InstallGame.h"
#include "Game/UI/ButtonManager.h"
#include "Platform/GLWindow.h"
#include "Platform/SdlInit.h"

namespace ZEK {
namespace {

// Records its calls; at frame `actAt` its Update runs `act`.
class ScriptedState : public IGameState {
 public:
  // Keeps a reference to `log`, so the vector must outlive the state; the tests declare it before
  // calling Run. `act` is called unchecked at frame `actAt`, so it must hold a callable if that
  // frame can come.
  ScriptedState(std::vector<std::string>& log, int actAt, std::function<void()> act)
      : log(log), actAt(actAt), act(std::move(act)) {}
  // The tests never delete the state themselves: Run does, and this entry is how they see it.
  ~ScriptedState() override { log.push_back("deleted"); }
  void Load() override { log.push_back("Load"); }
  void Initialize() override { log.push_back("Initialize"); }
  // Counts before comparing, so frames are numbered from 1 and an `actAt` of -1 never matches.
  // `act` runs ahead of `everyUpdate` in the same frame.
  void Update() override {
    ++updates;
    log.push_back("Update");
    if (updates == actAt) act();
    if (everyUpdate) everyUpdate();
  }
  void Render() override {
    log.push_back("Render");
    SwapGLWindow();
  }
  void Free() override { log.push_back("Free"); }
  void Unload() override { log.push_back("Unload"); }

  // Optional and set after construction; an empty function is skipped.
  std::function<void()> everyUpdate;

 private:
  std::vector<std::string>& log;
  int actAt;
  std::function<void()> act;
  int updates = 0;
};

// Only queues the event, so the loop sees the key when it next pumps SDL's queue, not in the frame
// that pushed it. Only the scancode is filled in; the key code and modifiers stay zero.
void PushKey(SDL_Scancode scancode, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = scancode;
  SDL_PushEvent(&e);
}

int Count(const std::vector<std::string>& log, const std::string& what) {
  return static_cast<int>(std::count(log.begin(), log.end(), what));
}

// SDL is started once for the suite, while the engine is initialized for each test, because a
// finished Run takes the window and the button manager down with it.
class FoundationLoop : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    InstallGame();  // as the program entries do
    ASSERT_TRUE(StartSDL());
  }
  static void TearDownTestSuite() { StopSDL(); }
  void SetUp() override { ASSERT_TRUE(MainEngine::Get()->Initialize()); }
  void TearDown() override {
    // A test that did not run the loop leaves the window to close here.
    if (HasGLWindow()) DestroyGLWindow();
    if (Window::Peek()) Window::Destroy();
    // Drops events a test pushed but no loop consumed, so that a stray quit or key cannot reach
    // the next test's loop.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
};

}  // namespace

TEST_F(FoundationLoop, InitializeOpensTheWindowAndSetsTheLimiter) {
  Window* window = Window::Get();
  EXPECT_TRUE(window->running);
  EXPECT_EQ(window->clientWidth, 1280);
  EXPECT_EQ(window->clientHeight, 720);
  EXPECT_FLOAT_EQ(window->windowedWidth, 1280.0f);
  EXPECT_EQ(window->x, 10);
  EXPECT_TRUE(FRC::Get()->limiter);
  EXPECT_DOUBLE_EQ(FRC::Get()->targetFrameTime, 1.0 / 60.0);
  ASSERT_NE(ButtonManager::Peek(), nullptr);
  EXPECT_TRUE(ButtonManager::Peek()->mouseMode);
  EXPECT_TRUE(HasGLContext());
  EXPECT_TRUE(GLEW_VERSION_3_3);
}

TEST_F(FoundationLoop, ClosingTheWindowEndsTheLoopAfterThatFrameFinishes) {
  std::vector<std::string> log;
  auto* state = new ScriptedState(log, 3, [] {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  MainEngine::Get()->Run(state, true);
  // Pushed in frame 3, pumped in frame 4, which still updates and renders.
  EXPECT_EQ(Count(log, "Update"), 4);
  EXPECT_EQ(Count(log, "Render"), 4);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "Load");
  EXPECT_EQ(log[1], "Initialize");
  // The last three entries show the order of the ending: Free, then Unload, then the delete.
  const std::vector<std::string> tail(log.end() - 3, log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Free", "Unload", "deleted"}));
  EXPECT_EQ(Window::Peek(), nullptr);
  EXPECT_FALSE(HasGLWindow());
  EXPECT_EQ(ButtonManager::Peek(), nullptr);
}

TEST_F(FoundationLoop, AltF4EndsTheLoopAtTheStartOfTheNextFrame) {
  std::vector<std::string> log;
  auto* state = new ScriptedState(log, 2, [] {
    PushKey(SDL_SCANCODE_LALT, true);
    PushKey(SDL_SCANCODE_F4, true);
  });
  MainEngine::Get()->Run(state, true);
  // Keys pushed in frame 2 are down from frame 3's update; frame 4 leaves at once.
  EXPECT_EQ(Count(log, "Update"), 3);
  EXPECT_EQ(Count(log, "Render"), 3);
  EXPECT_EQ(log.back(), "deleted");
}

TEST_F(FoundationLoop, F4AloneDoesNotQuit) {
  std::vector<std::string> log;
  int frame = 0;
  // The frame to act on is -1, so the empty action never runs and `everyUpdate` does the work.
  auto* state = new ScriptedState(log, -1, [] {});
  state->everyUpdate = [&frame] {
    // No key-up follows, so F4 is still held in the later frames. If it quit by itself, the loop
    // would end after 3 updates, as with Alt+F4; instead the quit pushed in frame 6 is pumped in
    // frame 7, which still updates, giving 7.
    if (++frame == 2) PushKey(SDL_SCANCODE_F4, true);
    if (frame == 6) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  };
  MainEngine::Get()->Run(state, true);
  EXPECT_EQ(Count(log, "Update"), 7);
}

TEST_F(FoundationLoop, NullStateReturnsAtOnce) {
  // Since Run leaves the window open here, TearDown closes it.
  MainEngine::Get()->Run(nullptr, true);
  EXPECT_NE(Window::Peek(), nullptr);  // nothing was shut down
}

TEST_F(FoundationLoop, WindowedSizeRefusalFullScreenAndBack) {
  Window* window = Window::Get();
  DisplayRects display;
  ASSERT_TRUE(GetDisplayRects(display));
  // Measured from the work area's left edge to the display's right edge: with 0 and 1920 it is
  // 1920, and the request below asks for 1971.
  const unsigned monitorWidth = static_cast<unsigned>(display.right - display.workLeft);

  window->SetWindowedSize(monitorWidth + 51, 600);  // refused: nothing changes, nothing is kept
  EXPECT_EQ(window->clientWidth, 1280);
  EXPECT_FLOAT_EQ(window->windowedWidth, 1280.0f);

  window->SetFullscreen(true);
  EXPECT_TRUE(window->fullscreen);
  EXPECT_EQ(window->style, Window::kStylePopup);
  EXPECT_EQ(window->clientWidth, display.right - display.workLeft);
  EXPECT_EQ(window->clientHeight, display.bottom - display.workTop);
  // Cleared by hand so that a repeated switch which resized again would show up as true.
  ViewportResizePending = false;
  window->SetFullscreen(true);  // already on: untouched
  EXPECT_FALSE(ViewportResizePending);

  window->SetWindowedSize(monitorWidth + 51, 600);  // refused while in full screen: stays
  EXPECT_TRUE(window->fullscreen);
  window->SetFullscreen(false);  // back to the size remembered before the refusal
  EXPECT_EQ(window->clientWidth, 1280);
  EXPECT_EQ(window->clientHeight, 720);

  window->SetFullscreen(true);
  window->SetWindowedSize(1000, 700);  // accepted in full screen: framed again at that size
  EXPECT_FALSE(window->fullscreen);
  EXPECT_EQ(window->style, Window::kStyleFramed);
  // The accepted size is compared with the outer size, not with the client size read above.
  EXPECT_EQ(window->outerWidth, 1000);
  EXPECT_EQ(window->outerHeight, 700);
  EXPECT_FLOAT_EQ(window->windowedWidth, 1000.0f);
}

TEST_F(FoundationLoop, CheckGLErrorDrainsTheQueueIntoOneLineEach) {
  ASSERT_TRUE(HasGLContext());
  // Puts one GL_INVALID_ENUM in the context's error queue for the first check to find.
  glEnable(0xFFFF);  // not a capability
  testing::internal::CaptureStderr();
  CheckGLError("Sprite.cpp", 12);
  // The first call has emptied the queue, so no line ending in ":13" may appear in the captured
  // text.
  CheckGLError("Sprite.cpp", 13);  // nothing left
  const std::string out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "GL_INVALID_ENUM - Sprite.cpp:12\n");
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace ZEK
