/*
 * Builds menu pages from small builders stacked on one another: a button is a picture with a
 * button component and a controller, and the page fillers set pictures, buttons and texts at fixed
 * coordinates. The caller picks the controller once per page and it is handed down to the buttons,
 * so one layout serves both the main menu and the pause menu. Depth keeps the layers apart:
 * backgrounds and veils at 0, titles and panels from 1, buttons at 2, checkbox dots at 3 and texts
 * at 4. The fillers add neither camera nor background, so the caller makes the page and its
 * backdrop itself.
 */
#include "MenuBuilders.h"

#include "Common/Level/LevelBuilder.h"
#include "Engine/Audio/Emitter.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Scene/Scene.h"
#include "Game/UI/PauseButton.h"
#include "Game/UI/TestButton.h"
#include "Game/UI/UI_Button.h"

namespace GameContent::Menus {

namespace {

using Tools::Level::AddObject;
using Tools::Level::AddSprite;
using Tools::Level::ImageKey;
using ZEK::GameObject;
using ZEK::Space;

// The options page's columns and rows.
// The page spans from the titles' left edge to Apply's right edge, centred on the screen.
constexpr float kTitleX = -560.0f, kCheckboxX = -270.0f, kLeftArrowX = -130.0f, kValueX = 50.0f, kRightArrowX = 230.0f;
constexpr float kApplyX = 560.0f;
// Six rows run from 280 down to 280 - 5 * 112 = -280. With pictures 80 high the last one ends at
// -320, clear of the back button, whose top is at -370.
constexpr float kFirstRowY = 280.0f, kRowStep = 112.0f;
constexpr float kValueHeight = 36.0f;

// Any value other than MainMenu gets the pause controller, so a new Controller value needs its own
// branch here.
void AddController(GameObject* object, Controller controller) {
  if (controller == Controller::MainMenu)
    object->AddComponent<ZEK::TestButton>()->SetName("TestButton");
  else
    object->AddComponent<ZEK::PauseButton>()->SetName("PauseButton");
}

// A row of the options page: its title picture, and what the row holds.
struct OptionsRow {
  // Also the stem of the names built in AddOptionsRow: "Music" gives "MusicTitle",
  // "MusicCheckbox", "DotMusic", "MusicLeftArrow", "MusicRightArrow" and "MusicText".
  const char* kind;   // "Fullscreen", "VSync", ...: the objects' names
  const char* title;  // the title picture, "<title>_Default.png"
  bool checkbox;
  // Brings the value text as well as the two arrows.
  bool arrows;
};
// Listed from top to bottom. FillOptionsPage counts on VSync being second and Resolution third
// when it places the notice and the Apply button, so reordering the rows means changing it too.
constexpr OptionsRow kRows[] = {
    {"Fullscreen", "FULLSCREEN_button", true, false}, {"VSync", "VSYNCY_button", true, false},
    {"Resolution", "RESOLUTION_button", false, true}, {"Music", "MUSIC_button", true, true},
    {"Effects", "EFFECTS_button", true, true},        {"Mute", "MUTE ALL_button", true, false},
};

void AddOptionsRow(Space* page, const OptionsRow& row, float y, Controller controller) {
  const std::string kind = row.kind;
  AddPicture(page, (kind + "Title").c_str(), std::string(row.title) + "_Default.png", kTitleX, y, 1, 360, 80);
  if (row.checkbox) {
    AddButton(page, (kind + "Checkbox").c_str(), "Checkbox_", kCheckboxX, y, controller, 80, 80);
    // The dot is a plain quad at depth 3, in front of its checkbox at 2, and at 36 of 80 units it
    // leaves the box's frame visible.
    GameObject* dot = AddPicture(page, ("Dot" + kind).c_str(), "Default.png", kCheckboxX, y, 3, 36, 36);
    float* tint = dot->GetComponent<ZEK::Renderable>()->tint;
    for (int i = 0; i < 3; ++i) tint[i] = kBright[i];
  }
  if (!row.arrows) return;
  AddButton(page, (kind + "LeftArrow").c_str(), "ArrowL_button_", kLeftArrowX, y, controller, 60, 80);
  AddButton(page, (kind + "RightArrow").c_str(), "ArrowR_button_", kRightArrowX, y, controller, 60, 80);
  // Texts start at their left edge: placed so the value at level start stands centred.
  const std::string value = kind == "Resolution" ? "1920 X 1080" : "50 %";
  // The baseline sits 36 * 0.36, about 13 units, below the row's centre, so that the characters,
  // which rise from it, stand level with the arrows.
  AddCentredText(page, (kind + "Text").c_str(), value, kValueX, y - kValueHeight * 0.36f, kValueHeight, kGold);
}

}  // namespace

Space* AddPage(ZEK::Scene& scene, const char* name) {
  Space* page = scene.AddSpace(name);
  Tools::Level::AddCamera(page, (std::string(name) + " Camera").c_str(), false);
  return page;
}

void AddBackground(Space* page) { AddPicture(page, "Background", "MenuBackground.png", 0, 0, 0, 1920, 1080); }

// An alpha of 0 leaves the game fully visible and 1 hides it behind black.
void AddVeil(Space* page, float alpha) {
  GameObject* veil = AddPicture(page, "Veil", "Default.png", 0, 0, 0, 1920, 1080);
  float* tint = veil->GetComponent<ZEK::Renderable>()->tint;
  tint[0] = tint[1] = tint[2] = 0.0f;
  tint[3] = alpha;
}

GameObject* AddPicture(Space* page, const char* name, const std::string& file, float x, float y, float z, float width,
                       float height) {
  return AddSprite(page, name, ImageKey(file), x, y, z, width, height);
}

// The image is a prefix that must bring its own trailing underscore: "BACK_button_" becomes
// "BACK_button_Default.png".
GameObject* AddButton(Space* page, const char* name, const std::string& image, float x, float y, Controller controller,
                      float width, float height) {
  GameObject* object = AddPicture(page, name, image + "Default.png", x, y, 2, width, height);
  object->AddComponent<ZEK::UI_Button>()->SetName("UIButton");
  AddController(object, controller);
  return object;
}

// AddText starts at the left edge, so the text is moved left by half its measured width: 200 units
// wide at x = 50, it starts at -50. The width must be measured at the same pixelHeight the text is
// drawn with.
GameObject* AddCentredText(Space* page, const char* name, const std::string& text, float x, float y, float pixelHeight,
                           const float rgb[3]) {
  const float width = Tools::Level::TextWidth(text, pixelHeight);
  return Tools::Level::AddText(page, name, text, x - width * 0.5f, y, 4, pixelHeight, rgb);
}

// Both controls pictures are added at the same place and size; the gamepad's lies slightly in
// front, at 1.1 against 1, so the two never share a depth.
void FillControlsPage(Space* page, Controller controller) {
  AddPicture(page, "ControlsTitle", "Title_Controls.png", 0, 440, 1, 1050, 150);
  AddPicture(page, "ControlsImageKeyboard", "keyboard_controlls_tutorial.png", 0, 15, 1, 1120, 630);
  AddPicture(page, "ControlsImageGamePad", "controller_controlls_tutorial.png", 0, 15, 1.1f, 1120, 630);
  AddButton(page, "BackButtonControlsMenu", "BACK_button_", 0, -410, controller);
}

void FillOptionsPage(Space* page, Controller controller) {
  AddPicture(page, "OptionsTitle", "Title_Options.png", 0, 440, 1, 1050, 150);
  float y = kFirstRowY;
  for (const OptionsRow& row : kRows) {
    AddOptionsRow(page, row, y, controller);
    y -= kRowStep;
  }
  // The y of the third row, 280 - 224 = 56, which puts Apply level with the resolution it belongs
  // to.
  const float resolutionY = kFirstRowY - 2 * kRowStep;
  AddButton(page, "ApplyButton", "APPLY_", kApplyX, resolutionY, controller);
  // Empty until the driver refuses vertical sync; beside its checkbox.
  Tools::Level::AddText(page, "VSyncNotice", "", kCheckboxX + 70, kFirstRowY - kRowStep - 10, 4, 28, kWarning);
  AddButton(page, "BackButtonOptionsMenu", "BACK_button_", 0, -420, controller);
}

// The names come as no, then yes, the reverse of how the buttons stand; both are plain strings, so
// swapping them would compile and exchange the answers.
void FillQuestionPage(Space* page, const char* title, const std::string& question, const char* no, const char* yes,
                      Controller controller) {
  AddPicture(page, title, "PausePanel.png", 0, 20, 1, 760, 520);
  AddCentredText(page, "Question", question, 0, 110, 48, kBright);
  // Left selects yes and right no, as the buttons stand.
  AddButton(page, yes, "YES_button_", -150, -100, controller, 240, 100);
  AddButton(page, no, "NO_button_", 150, -100, controller, 240, 100);
}

void AddMenuMusic(Space* page) {
  GameObject* object = AddObject(page, "MenuMusic", 0, 0, 0, 1, 1);
  auto* music = object->AddComponent<Emitter>();
  music->SetName("Emitter");
  music->Filename = Tools::Level::SoundKey("Music_Menu.mp3");
  music->Looped = music->PlayOnInit = music->IsMusic = true;
}

}  // namespace GameContent::Menus
