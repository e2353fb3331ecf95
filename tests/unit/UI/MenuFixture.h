#pragma once
// The menu tests' world, on top of the game fixture: a 1920 by 1080 client
// area in full screen, program-start settings (vertical sync off, both
// volumes at half, the editor's percentages at 50), the menu classes'
// statics at zero, and a swap interval that the "driver" grants or refuses
// as the test says. Pages are built from code: a space gets a camera that
// shows 1920 by 1080 world units around the origin, so a cursor position in
// pixels from the client-area centre is the world point under it.
//
//   ZEK::Space* page = AddPage("OptionsMenu");
//   AddButton<ZEK::TestButton>(page, "MusicLeftArrow", {-200, 0}, {60, 80});
//   ClickAt(-200, 0);
//
// Everything it makes belongs to its space; the event log is a behaviour on an
// object of "Main".
#include <string>
#include <vector>

#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Logic/Behavior.h"
#include "Game/UI/UI_Button.h"
#include "GameFixture.h"

namespace ZEK {
class Camera;
class TextRenderable;
}  // namespace ZEK

namespace MenuTest {

// Every button event, in delivery order: "click PlayButton", "enter PlayButton", "exit PlayButton".
class ButtonEventLog : public ZEK::Behavior {
  ZEK_TYPE(ButtonEventLog, ZEK::Behavior)

 public:
  void OnButtonClick(ZEK::OnButtonClickEvent* event) override { Record("click", event->object); }
  void OnButtonHooverEnter(ZEK::OnButtonHooverEnterEvent* event) override { Record("enter", event->object); }
  void OnButtonHooverExit(ZEK::OnButtonHooverExitEvent* event) override { Record("exit", event->object); }
  // The events since the last call, then forgotten.
  std::vector<std::string> Take();

 private:
  void Record(const char* kind, const ZEK::GameObject* object);
  std::vector<std::string> events;
};

class MenuFixture : public GameTest::GameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The space of that name with a camera (that does not clear) showing the whole screen.
  static ZEK::Space* AddPage(const char* name);
  static ZEK::Camera* AddCamera(ZEK::Space* space);
  // An object with a Renderable (the image file under ".\data\Images\"), a started "UIButton"
  // and a T, at (x, y) with that size.
  template <class T>
  static T* AddButton(ZEK::Space* space, const std::string& name, ZEK::Vector2 at, ZEK::Vector2 size,
                      const std::string& image = "Default.png");
  static ZEK::GameObject* AddButtonObject(ZEK::Space* space, const std::string& name, ZEK::Vector2 at,
                                          ZEK::Vector2 size, const std::string& image);
  // An object with a started Renderable (titles, marks, pictures).
  static ZEK::GameObject* AddSprite(ZEK::Space* space, const std::string& name,
                                    const std::string& image = "Default.png", ZEK::Vector2 at = {},
                                    ZEK::Vector2 size = {10.0f, 10.0f});
  static ZEK::TextRenderable* AddText(ZEK::Space* space, const std::string& name);
  // The event log on an object of Main.
  static ButtonEventLog* AddLog();

  // The menus as their levels hold them, built with controller T on every button: the
  // main menu (level "MainMenu": the main page in Main, "ControlsMenu", "OptionsMenu",
  // "QuitMenu", "CreditsMenu" with "Credits" and "DummyButton", "Loading Screen") and
  // the pause menu (level "FirstForge": "Pause" and the four pages, a Player in Main).
  // Neither runs the level start.
  void BuildMainMenu();
  void BuildPauseMenu();
  // The options page of either menu, and a question page (title, "No" and "Yes" buttons).
  template <class T>
  static void BuildOptionsPage(ZEK::Space* page);
  template <class T>
  static void BuildQuestion(ZEK::Space* page, const char* title, const char* no, const char* yes);
  // A column of buttons at x 0 from y 300 down, 120 apart.
  template <class T>
  static void BuildColumn(ZEK::Space* page, std::initializer_list<const char*> names);

  // A click (or a hover) on the named object's centre, one frame.
  void ClickOn(ZEK::Space* space, const char* name);
  void HoverOn(ZEK::Space* space, const char* name);
  // Frames run until the level manager holds a level request (the frame of the request
  // counted), at most limit; the request is left pending.
  int FramesUntilRequest(int limit);
  // Frames until the menu takes clicks after a page change (its counter past 2).
  void Settle() { RunFrames(3); }

  // The cursor on world point (x, y) from the next frame on, and one frame run.
  void HoverAt(float x, float y);
  // The cursor there and the left button pressed, for one frame.
  void ClickAt(float x, float y);

  // The image file its Renderable shows (the texture name without the images folder).
  static std::string ImageOf(const ZEK::GameObject* object);
  static std::string ImageOf(ZEK::Space* space, const char* name);
  static ZEK::Vector2 SizeOf(ZEK::Space* space, const char* name);
  static bool Shown(ZEK::Space* space, const char* name);
  // The page space is active and its last object (as the builders make it, a title, text or
  // button) shows; and which of pages do.
  static bool PageShown(const char* page);
  static std::vector<std::string> ShownPages(std::initializer_list<const char*> pages);
  static std::string TextOf(ZEK::Space* space, const char* name);
  // The object of the ButtonManager's current button, or "" without one.
  static std::string Selected();
  static ZEK::UI_Button* ButtonOf(ZEK::Space* space, const char* name);

 public:
  // What the swap-interval setter answers, and the intervals it was asked for.
  static bool swapGranted;
  static std::vector<int> swapRequests;
};

template <class T>
T* MenuFixture::AddButton(ZEK::Space* space, const std::string& name, ZEK::Vector2 at, ZEK::Vector2 size,
                          const std::string& image) {
  ZEK::GameObject* object = AddButtonObject(space, name, at, size, image);
  T* behaviour = Add<T>(object);
  behaviour->SetName(ZEK::GetTypeName<T>().c_str());
  return behaviour;
}

template <class T>
void MenuFixture::BuildColumn(ZEK::Space* page, std::initializer_list<const char*> names) {
  float y = 300.0f;
  for (const char* name : names) {
    AddButton<T>(page, name, {0.0f, y}, {420.0f, 100.0f}, std::string(name) + "_Default.png");
    y -= 120.0f;
  }
}

template <class T>
void MenuFixture::BuildQuestion(ZEK::Space* page, const char* title, const char* no, const char* yes) {
  AddSprite(page, title, "Default.png", {0.0f, 300.0f}, {900.0f, 150.0f});
  AddButton<T>(page, no, {150.0f, -100.0f}, {240.0f, 100.0f}, "NO_button_Default.png");
  AddButton<T>(page, yes, {-150.0f, -100.0f}, {240.0f, 100.0f}, "YES_button_Default.png");
}

template <class T>
void MenuFixture::BuildOptionsPage(ZEK::Space* page) {
  AddSprite(page, "OptionsTitle", "Title_Options.png", {0.0f, 420.0f}, {1400.0f, 200.0f});
  const char* rows[6][2] = {{"FullscreenTitle", "Fullscreen"}, {"VSyncTitle", "VSync"},
                            {"ResolutionTitle", "Resolution"}, {"MusicTitle", "Music"},
                            {"EffectsTitle", "Effects"},       {"MuteTitle", "Mute"}};
  float y = 300.0f;
  for (const auto& row : rows) {
    AddSprite(page, row[0], "Default.png", {-400.0f, y}, {360.0f, 80.0f});
    const std::string kind = row[1];
    if (kind != "Resolution") {
      AddButton<T>(page, kind + "Checkbox", {-100.0f, y}, {80.0f, 80.0f}, "Checkbox_Default.png");
      AddSprite(page, "Dot" + kind, "Default.png", {-100.0f, y}, {40.0f, 40.0f});
    }
    if (kind == "Resolution" || kind == "Music" || kind == "Effects") {
      AddButton<T>(page, kind + "LeftArrow", {50.0f, y}, {60.0f, 80.0f}, "ArrowL_button_Default.png");
      AddButton<T>(page, kind + "RightArrow", {350.0f, y}, {60.0f, 80.0f}, "ArrowR_button_Default.png");
      AddText(page, kind + "Text");
    }
    y -= 100.0f;
  }
  AddButton<T>(page, "ApplyButton", {600.0f, 100.0f}, {420.0f, 100.0f}, "APPLY_Default.png");
  AddButton<T>(page, "BackButtonOptionsMenu", {0.0f, -400.0f}, {420.0f, 100.0f}, "BACK_button_Default.png");
  AddText(page, "VSyncNotice");
}

}  // namespace MenuTest
