#pragma once
// What the two menu controllers, TestButton (main menu) and PauseButton
// (pause menu), have in common: the "FadeInTime" key and its inspector, the
// own button, the space of the menu's main page, the widgets and the options
// page's links, and the window's client size at level start. Each controller
// sits on every button object of its menu; see their headers for the rest.
// Not registered itself. JSON: the IBase keys and "FadeInTime".
#include <map>
#include <string>

#include "Engine/Logic/Behavior.h"
#include "Game/UI/MenuPages.h"

namespace ZEK {

class Space;
class UI_Button;

class MenuController : public Behavior {
 public:
  void ToJson(json& out) const override;
  void FromJson(const json& in) override;
  // A float drag "Fade in time", then "Remove component".
  void Inspect() override;

  float fadeInTime = 5.0f;                    // "FadeInTime"
  UI_Button* ownButton = nullptr;             // own
  Space* menuSpace = nullptr;                 // the main page ("Main" in "MainMenu", "Pause" in play levels)
  std::map<std::string, MenuWidget> widgets;  // the buttons and options widgets, by object name
  OptionsPageLinks options;
  float clientWidth = 0.0f;  // the window's client size at level start
  float clientHeight = 0.0f;
};

}  // namespace ZEK
