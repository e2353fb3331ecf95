#pragma once
// The options page ("OptionsMenu") of both menus: window or borderless full
// screen, vertical sync, a window size from a fixed list, the music and
// effects volumes in steps of ten percent, either channel off, or both muted.
// The settings live in the window, the graphics system, the audio manager and
// the GameEditor for the run; the page only shows and changes them. Every
// object is looked up by name and skipped when the page lacks it.
//
// A swap interval the driver refuses leaves vertical sync as it was and says
// so on the page ("VSyncNotice"). Turning one channel back on after muting
// all clears the all-muted flag, so the arrows set its volume again.
#include <span>
#include <string>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Game/UI/MenuPages.h"

namespace ZEK {

class MenuController;

namespace OptionsPage {

// The sizes offered by the resolution arrows and the ones that only serve to find the
// starting index of a window narrower than 16:9 (the main menu).
const std::vector<Vector2>& WideResolutions();
const std::vector<Vector2>& NarrowResolutions();
inline constexpr const char* kVSyncRefused = "NOT AVAILABLE ON THIS DISPLAY";

// The page's widgets with their images and row titles, and its direction-pad moves.
std::span<const WidgetLook> Looks();
std::span<const NavRow> Moves();
// The rest and hovered images of row title `title` (an index of OptionsPageLinks::titles).
const WidgetLook& TitleLook(int title);

// Links the page's widgets (with their sizes), titles, marks and texts into menu.
void Link(MenuController& menu, Space* page);
// "MusicText", "EffectsText" ("50 %") and "ResolutionText" (the client size, "1920 X 1080").
void SetTexts(MenuController& menu);
// The marks from the current settings, as the page opens; the notice emptied.
void SetMarks(MenuController& menu);
// A click on widget name (anything but the back button) with the menu's size list and
// index; false when name is no option widget.
bool Click(MenuController& menu, const std::string& name, const std::vector<Vector2>& sizes, int& index);

// Sets the swap interval (0 or 1); false when refused. The platform's by default; tests
// replace it and put it back with null.
using SwapIntervalSetter = bool (*)(int interval);
void SetSwapIntervalSetter(SwapIntervalSetter setter);

}  // namespace OptionsPage
}  // namespace ZEK
