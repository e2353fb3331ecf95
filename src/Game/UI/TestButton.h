#pragma once
// The main menu's controller, on every clickable object of "MainMenu" beside
// its UI_Button. Each instance handles the button events of its own object
// (while active); the instance whose object holds the ButtonManager's current
// button also runs, every frame, the gamepad part of the whole menu (direction
// pad, gamepad back), the credits scroll and the start fade. The pages are
// spaces: the main page, "ControlsMenu", "OptionsMenu", "QuitMenu",
// "CreditsMenu"; "PlayButton" and "TutorialButton" fade to black and start a
// run ("FirstForge" or "FirstRoom"), "YesButton" ends the program. The class
// statics make the instances act as one and outlive levels.
//
// It owns nothing: the linked objects are held by handle and skipped when the
// level lacks them (a missing page, a "Credits" object without its sprite or
// body). A fade time of 0 or less ends the fade at once; the fade shows its
// space "Loading Screen" when it starts, which a page visited before had
// hidden. JSON and inspector: MenuController's.
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Game/UI/MenuController.h"

namespace ZEK {

class TestButton : public MenuController {
  ZEK_TYPE(TestButton, Behavior)

 public:
  // Links the objects, hides the pages, sets the texts, the resolution index and the sizes.
  void OnLevelStart() override;
  // Only on the instance holding the current button.
  void Update() override;
  // The action of the own object; ignored in the first three frames after a page change.
  void OnButtonClick(OnButtonClickEvent* event) override;

  // Frames counted by the instance holding the current button; 0 after every page change
  // and, to re-arm the navigation, every 17 frames.
  static int navCounter;
  // Frames since the last page change, not re-armed: clicks count from the third on (the
  // navigation's counter would turn them away in 2 of every 17 frames).
  static int pageFrames;
  // Both counters back to 0: a page change.
  static void RestartCounters();
  // The next direction-pad press may move the selection.
  static bool navArmed;
  // The entry of wideResolutions that the resolution arrows show and Apply uses.
  static int resolutionIndex;

  static constexpr float kCreditsSlow = 35.0f, kCreditsFast = 70.0f;  // world units per second
  static constexpr float kCreditsEnd = 1240.0f;                       // the credits' world y that ends them

  bool fadeActive = false;
  float fadeTimer = 0.0f;                  // seconds left of the fade
  float fadeAlpha = 0.0f;                  // the fade quad's alpha in the last frame
  ObjectHandle loadingScreen;              // "Loading Screen" of "Loading Screen": the fade quad
  ObjectHandle pageTitles[3];              // "ControlsTitle", "OptionsTitle", "QuitTitle"
  ObjectHandle credits;                    // "Credits" of "CreditsMenu", with its Renderable and RigidBody
  Vector2 creditsStart;                    // its world position at level start
  std::vector<Vector2> wideResolutions;    // 3840 x 2160, 1920 x 1080, 1600 x 900, 1280 x 720
  std::vector<Vector2> narrowResolutions;  // 1920 x 1440, 1600 x 1200, 1024 x 768

 protected:
  std::span<const WidgetLook> OwnLooks() const override;

 private:
  void StartResolutionIndex();
  void LinkPages();
  void LinkButtons();
  void ControlsPageStep();
  void CreditsStep();
  void FadeStep();
  // X of the main page becomes current and gets its rest look; only "Main" is shown.
  void BackToMain(const char* button);
  // A click that opens or leaves a page; false for other names.
  bool ChangePage(const std::string& name);
};

}  // namespace ZEK
