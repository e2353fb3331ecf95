// The ImGui frame feed: keys, typed characters, mouse and frame time, from injected input.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/FRC.h"
#include "Engine/Core/Input.h"
#include "Engine/Editor/GUI.h"

using namespace ZEK;

namespace {

class GuiFeed : public testing::Test {
 protected:
  void SetUp() override {
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Build();
    io.IniFilename = nullptr;
    // The codes MainEngine::Initialize maps.
    io.KeyMap[ImGuiKey_Backspace] = 8;
    io.KeyMap[ImGuiKey_Enter] = 13;
    io.KeyMap[ImGuiKey_LeftArrow] = 37;
  }
  void TearDown() override { ImGui::DestroyContext(context); }

  // One frame: the raw key states the window would have written, then Input::Update and the feed.
  std::string Frame(std::vector<int> down) {
    for (int k = 0; k < Input::kKeys; ++k) input.keys[k] = 0;
    for (int k : down) input.keys[k] = 1;
    input.Update();  // raw 1s become edges against the previous frame
    ImGuiIO& io = ImGui::GetIO();
    io.InputQueueCharacters.resize(0);
    FeedImGuiInput(io, input, source);
    std::string typed;
    for (ImWchar c : io.InputQueueCharacters) typed += static_cast<char>(c);
    return typed;
  }
  ImGuiContext* context = nullptr;
  Input input;
  GuiFrameSource source{1920, 1080, 1.0 / 60.0, 0, 0, false};
};

}  // namespace

TEST(GuiCharacterTable, KeysMapToTheirCharacters) {
  struct Case {
    int code;
    bool shift, caps;
    unsigned expected;
  };
  const Case cases[] = {
      {'A', false, false, 'a'},
      {'Z', false, false, 'z'},
      {'A', true, false, 'A'},
      {'A', false, true, 'A'},
      {'A', true, true, 'A'},
      {'1', true, false, '1'},
      {'0', false, false, '0'},
      {32, true, false, ' '},
      {106, false, false, '*'},
      {107, false, false, '+'},
      {187, true, false, '+'},
      {187, false, false, '+'},
      {109, false, false, '-'},
      {189, true, false, '-'},
      {110, false, false, '.'},
      {190, false, false, '.'},
      {111, false, false, '/'},
      {186, false, false, ';'},
      {188, true, false, ','},
      {96, false, false, '0'},
      {105, false, false, '9'},
      {13, false, false, 13},
      {9, false, false, 9},
      // Keys that type nothing.
      {0, false, false, 0},
      {8, false, false, 0},
      {37, false, false, 0},
      {40, false, false, 0},
      {46, false, false, 0},
      {33, false, false, 0},
      {34, false, false, 0},
      {35, false, false, 0},
      {36, false, false, 0},
      {45, false, false, 0},
      {112, false, false, 0},
      {123, false, false, 0},
      {135, false, false, 0},
      {10, false, false, 0},
      {16, true, false, 0},
      {17, false, false, 0},
      {20, false, true, 0},
      {27, false, false, 0},
      {44, false, false, 0},
      {91, false, false, 0},
      {144, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(CharacterForKey(c.code, c.shift, c.caps), c.expected);
  }
}

TEST_F(GuiFeed, TypedCharactersFollowShiftCapsAndThePressedList) {
  EXPECT_EQ(Frame({'A'}), "a");
  EXPECT_EQ(Frame({}), "");
  EXPECT_EQ(Frame({16}), "");             // Shift alone
  EXPECT_EQ(Frame({16, 'A'}), "A");       // Shift held, A pressed
  EXPECT_EQ(Frame({16, 'A', '1'}), "1");  // Shift with the digit 1 types "1"; A is held, not pressed
  EXPECT_EQ(Frame({}), "");
  EXPECT_EQ(Frame({0xBB}), "+");
  EXPECT_EQ(Frame({16, 0xBB}), "");  // still held
  EXPECT_EQ(Frame({}), "");
  EXPECT_EQ(Frame({16}), "");
  EXPECT_EQ(Frame({16, 0xBB}), "+");
  // Two keys in one frame come in ascending code order, whatever order they went down.
  EXPECT_EQ(Frame({}), "");
  EXPECT_EQ(Frame({'Z', 'B', ' '}), " bz");

  source.capsLockToggled = true;
  EXPECT_EQ(Frame({}), "");
  EXPECT_EQ(Frame({'Q'}), "Q");
  EXPECT_EQ(Frame({}), "");
  EXPECT_EQ(Frame({16, 'Q'}), "Q");
  EXPECT_EQ(Frame({}), "");
  // Caps Lock held down while the letter is pressed: lower case.
  EXPECT_EQ(Frame({20, 'Q'}), "q");
}

TEST_F(GuiFeed, HeldKeyTypesOnceButStaysDown) {
  ImGuiIO& io = ImGui::GetIO();
  EXPECT_EQ(Frame({'K'}), "k");
  EXPECT_TRUE(io.KeysDown['K']);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(Frame({'K'}), "") << "auto-repeat adds no character";
    EXPECT_TRUE(io.KeysDown['K']);
  }
  EXPECT_EQ(Frame({}), "");
  for (int k = 0; k < 256; ++k) EXPECT_FALSE(io.KeysDown[k]) << k;
}

TEST_F(GuiFeed, NonCharacterKeysAreDownButTypeNothing) {
  ImGuiIO& io = ImGui::GetIO();
  EXPECT_EQ(Frame({10, 8, 37, 46, 36, 35, 33, 34, 45, 112, 115, 27}), "");
  for (int k : {10, 8, 37, 46, 36, 35, 33, 34, 45, 112, 115, 27}) EXPECT_TRUE(io.KeysDown[k]) << k;
  Frame({17, 16});
  EXPECT_TRUE(io.KeyCtrl);
  EXPECT_TRUE(io.KeyShift);
  EXPECT_FALSE(io.KeyAlt);
  Frame({});
  EXPECT_FALSE(io.KeyCtrl);
  EXPECT_FALSE(io.KeyShift);
}

TEST_F(GuiFeed, MouseDisplayAndTime) {
  ImGuiIO& io = ImGui::GetIO();
  source.cursorX = 300;
  source.cursorY = 40;
  input.mouseButtons[0] = 1;
  input.mouseButtons[1] = 0;
  input.mouseButtons[2] = 1;
  input.cursorInside = true;
  input.wheel = -2.0f;
  FeedImGuiInput(io, input, source);
  EXPECT_EQ(io.MousePos.x, 300.0f);
  EXPECT_EQ(io.MousePos.y, 40.0f);
  EXPECT_TRUE(io.MouseDown[0]);
  EXPECT_FALSE(io.MouseDown[1]);
  EXPECT_FALSE(io.MouseDown[2]) << "the middle button is not fed";
  EXPECT_EQ(io.MouseWheel, -2.0f);
  EXPECT_EQ(io.DisplaySize.x, 1920.0f);
  EXPECT_EQ(io.DisplaySize.y, 1080.0f);
  EXPECT_FLOAT_EQ(io.DeltaTime, 1.0f / 60.0f);

  input.cursorInside = false;
  input.mouseButtons[1] = 2;
  source.clientWidth = -5;
  FeedImGuiInput(io, input, source);
  EXPECT_EQ(io.MousePos.x, -1.0f);
  EXPECT_EQ(io.MousePos.y, -1.0f);
  EXPECT_TRUE(io.MouseDown[1]) << "buttons are fed with the cursor outside";
  EXPECT_EQ(io.DisplaySize.x, 0.0f);
}

TEST(GuiDeltaTime, NeverZeroOrNegative) {
  EXPECT_FLOAT_EQ(GuiDeltaTime(0.02), 0.02f);
  for (double bad :
       {0.0, -0.5, 1e-60, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(bad);
    EXPECT_FLOAT_EQ(GuiDeltaTime(bad), 1.0f / 60.0f);
  }
}

// Whole frames through ImGui itself: a zero frame time does not abort, and typed keys reach a text field.
TEST_F(GuiFeed, FramesThroughImGuiTypeIntoATextField) {
  FRC::Get()->frameTime = 0.0;
  Input& live = *Input::Get();
  char buffer[32] = "";
  bool focus = true;
  auto frame = [&](std::vector<int> down) {
    for (int k = 0; k < Input::kKeys; ++k) live.keys[k] = 0;
    for (int k : down) live.keys[k] = 1;
    live.Update();
    GUI::Get()->NewFrame();
    EXPECT_GT(ImGui::GetIO().DeltaTime, 0.0f);
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::Begin("Feed");
    if (focus) ImGui::SetKeyboardFocusHere();
    focus = false;
    ImGui::InputText("##text", buffer, sizeof buffer);
    ImGui::End();
    GUI::Get()->RenderDrawData();  // no GL objects: it only ends the frame
  };
  frame({});
  frame({});
  for (int k : {'H', 'I'}) {
    frame({k});
    frame({});
  }
  frame({16, '2'});
  frame({});
  frame({8});  // Backspace reaches ImGui as a held key through the key map
  frame({});
  EXPECT_STREQ(buffer, "hi");
  EXPECT_EQ(ImGui::GetFrameCount(), 10);
}
