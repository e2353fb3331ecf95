#pragma once
// The pause menu's controller, on every button object of the play levels'
// spaces "Pause", "ControlsMenu", "OptionsMenu", "QuitMenu" and "RestartMenu"
// beside its UI_Button. Each instance handles the button events of its own
// object (while active and only with its page open); the instance whose
// object holds the ButtonManager's current button also runs the gamepad part
// of the whole menu every frame (direction pad, gamepad back, resume). The
// page flags and counters are class statics, so the instances act as one.
// Resume, restart ("FirstForge", new run) and quit ("MainMenu") leave the menu;
// the options page acts as the main menu's. Opening, closing and resuming
// refresh the player's current room.
//
// The main page is "Pause" in the play levels (in any level that has one) and
// the first space in "MainMenu". While the game runs, "Pause" is switched off
// from level start on, so its buttons do nothing until the game pauses.
// It owns nothing: linked objects are held by handle and a page the level
// lacks is never opened. JSON and inspector: MenuController's ("FadeInTime"
// is stored, never used).
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Game/UI/MenuController.h"

namespace ZEK {

class PauseButton : public MenuController {
  ZEK_TYPE(PauseButton, Behavior)

 public:
  static constexpr const char* kSelectionSound = ".\\data\\Sounds\\Quillmarch.mp3";
  enum class Page { Main, Controls, Options, Quit, Restart };

  // Links the objects, fills the resolution list, sets the texts and the sizes.
  void OnLevelStart() override;
  // Only on the instance holding the current button.
  void Update() override;
  // The action of the own object; ignored in the first three frames after a page change.
  void OnButtonClick(OnButtonClickEvent* event) override;

  // The page flags become page's only.
  static void OpenOnly(Page page);
  static bool& PageFlag(Page page);

  // The open page (one at a time); mainPageOpen is set at every level start.
  static bool mainPageOpen;
  static bool controlsPageOpen;
  static bool optionsPageOpen;
  static bool quitPageOpen;
  static bool restartPageOpen;
  static bool navArmed;   // the next direction-pad press may move the selection
  static int navCounter;  // frames of the instance holding the current button; 0 at a page change
  // Frames since the last page change or option click, not re-armed with navCounter: clicks
  // count from the third on (navCounter would turn them away in 2 of every 17 frames).
  static int pageFrames;
  // Both counters back to 0: a page change or an option click.
  static void RestartCounters();
  static int resolutionIndex;  // the entry of resolutions the arrows show and Apply uses

  ObjectHandle pageTitles[4];        // "ControlsTitle", "OptionsTitle", "QuitTitle", "RestartTitle"
  std::vector<Vector2> resolutions;  // 3840 x 2160, 1920 x 1080, 1600 x 900, 1280 x 720

 protected:
  std::span<const WidgetLook> OwnLooks() const override;

 private:
  void StartResolutionIndex();
  void LinkPages();
  void LinkButtons();
  // Gamepad button 1 on an open page: back to the pause page.
  void GamepadBack();
  // Back to the pause page with button of menuSpace selected; restObject gets its rest look.
  void BackToPause(Page page, const char* button, const char* restObject);
  void Resume();
  // A click that opens or leaves a page (its flag needed); false for other names.
  bool ChangePage(const std::string& name);
};

}  // namespace ZEK
