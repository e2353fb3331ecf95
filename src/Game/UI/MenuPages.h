#pragma once
// What the main menu (TestButton) and the pause menu (PauseButton) share of
// their pages. A menu page is a space of its own, shown by deactivating and
// hiding every space concerned and then activating and showing its space; it
// counts as open while its title's Renderable is visible. A widget shows an
// image of ".\data\Images\" ending in "_Default.png" at rest and the same name
// ending in "_Active.png" while hovered or selected, and grows by a fixed
// addend while highlighted. Objects are held by handle; every helper here
// takes null (a space or object the level lacks) and then does nothing.
#include <span>
#include <string>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Scene/ObjectHandle.h"

namespace ZEK {

class Space;
class UI_Button;

constexpr const char* kMenuImageFolder = ".\\data\\Images\\";
constexpr const char* kMainMenuLevel = "data/Levels/MainMenu.json";
constexpr const char* kFirstForgeLevel = "data/Levels/FirstForge.json";
// The highlighted size is the rest size plus the addend of the widget's kind.
constexpr Vector2 kButtonGrowth{5.0f, 1.0f};
constexpr Vector2 kCheckboxGrowth{3.0f, 3.0f};
constexpr Vector2 kArrowGrowth{1.0f, 3.0f};

// One widget of a page: its object (with a Renderable, a TransformComp and a UI_Button)
// and its rest and highlighted world scale, taken at level start.
struct MenuWidget {
  ObjectHandle object;
  Vector2 normalSize;
  Vector2 hoverSize;
};

// The options page's objects other than its widgets, all in "OptionsMenu".
struct OptionsPageLinks {
  // "FullscreenTitle", "VSyncTitle", "ResolutionTitle", "MusicTitle", "EffectsTitle",
  // "MuteTitle": row labels that change image with their row's widgets.
  ObjectHandle titles[6];
  // "DotFullscreen", "DotVSync", "DotMusic", "DotEffects", "DotMute": the check marks.
  ObjectHandle dots[5];
  // "MusicText", "EffectsText", "ResolutionText" (TextRenderable).
  ObjectHandle texts[3];
  // "VSyncNotice" (TextRenderable, optional): says when the driver refused vertical sync.
  ObjectHandle notice;
};

// The rest and hovered images of a widget (file names under kMenuImageFolder) and the
// options row title that changes with it (an index of OptionsPageLinks::titles, or -1).
struct WidgetLook {
  const char* name;
  const char* rest;
  const char* hover;
  int title = -1;
};

// A row of a direction-pad table: from the current object to its neighbours (null: none),
// all in the space named `space` (null: the menu's main page).
struct NavRow {
  const char* from;
  const char* down;
  const char* up;
  const char* left;
  const char* right;
  const char* space = nullptr;
};

// The object of that name in space, null when either is missing or it is out of play.
GameObject* FindMenuObject(Space* space, const char* name);
// The named space of the scene, or null.
Space* FindMenuSpace(const char* name);
// SetActive and SetVisible with on.
void SwitchSpace(Space* space, bool on);
// Every space of the scene deactivated and hidden, then page (when there is one) shown.
void ShowOnlyPage(Space* page);
// The UI_Button of the named object of space becomes the ButtonManager's current button;
// the selection stays where it is when there is no such button.
void SelectButton(Space* space, const char* name);
// The texture name and texture of the object's Renderable: file under kMenuImageFolder.
void SetMenuImage(GameObject* object, const std::string& file);
// TransformComp::SetScale of the object with size.
void SetMenuSize(GameObject* object, const Vector2& size);
// The Visible flag of the object's Renderable; false without one.
bool IsShown(const ObjectHandle& object);
// The object shown or hidden (GameObject::SetVisible).
void ShowObject(const ObjectHandle& object, bool shown);
// The text of the object's TextRenderable.
void SetMenuText(const ObjectHandle& object, const std::string& text);
// "1920 X 1080": each value cut to a whole number.
std::string SizeText(float width, float height);
// The object "Player" of the first space refreshes its current room (when it is a player).
void RefreshPlayerRoom();
// Gamepad button pressed in this frame (input state 2).
bool PadPressed(int button);
// While the controls page "ControlsMenu" shows (its title visible): the gamepad picture
// "ControlsImageGamePad" in joystick mode, else the keyboard one. False while it does not show.
bool ShowControlsPicture(const ObjectHandle& title);

// One direction-pad step of a menu: re-arms above 16 counted frames, then, while armed,
// takes the first pressed direction of down, up, left, right (using the arming up) and
// selects from's neighbour in that direction when rows have one. mainPage is where the
// rows without a space of their own look.
void NavigateMenu(int& counter, bool& armed, const std::string& from, std::span<const NavRow> rows, Space* mainPage);
// A menu's own direction-pad rows followed by the options page's.
std::vector<NavRow> WithOptionsMoves(std::span<const NavRow> own);
// The looks of the buttons both menus have: "ControlsButton", "OptionsButton",
// "BackButtonControlsMenu", "NoButton" and "YesButton".
std::span<const WidgetLook> CommonLooks();
// The look of name in looks, or null.
const WidgetLook* FindLook(std::span<const WidgetLook> looks, const std::string& name);

}  // namespace ZEK
