#pragma once
// What the main menu (TestButton) and the pause menu (PauseButton) share of
// their pages. A menu page is a space of its own, shown by deactivating and
// hiding every space concerned and then activating and showing its space; it
// counts as open while its title's Renderable is visible. A widget shows an
// image of ".\data\Images\" ending in "_Default.png" at rest and the same name
// ending in "_Active.png" while hovered or selected, and grows by a fixed
// addend while highlighted. Objects are held by handle and skipped when a
// level lacks them.
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/ObjectHandle.h"

namespace ZEK {

constexpr const char* kMenuImageFolder = ".\\data\\Images\\";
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
};

}  // namespace ZEK
