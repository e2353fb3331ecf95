#pragma once
// What the two menu controllers, TestButton (main menu) and PauseButton
// (pause menu), have in common: the "FadeInTime" key and its inspector, the
// own button, the space of the menu's main page, the widgets (by object name,
// with their rest and highlighted sizes), the options page's links, the
// window's client size at level start, and the hover handling, which shows a
// widget's hovered or rest images and size by the controller's image tables.
// Each controller sits on every button object of its menu; see their headers
// for the rest. Not registered itself. JSON: the IBase keys and "FadeInTime".
//
// Event handlers act only on events of the own object while the component is
// active. A click on a button whose picture is hidden (a page that is not
// shown) is ignored: such a button can be active again when the window
// regains focus, and must not act from under the page on show.
#include <map>
#include <span>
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
  // Hovered images and size of the own object; rest images and size.
  void OnButtonHooverEnter(OnButtonHooverEnterEvent* event) override;
  void OnButtonHooverExit(OnButtonHooverExitEvent* event) override;

  // A page takes clicks from its third frame on.
  static constexpr int kSettledFrames = 3;

  float fadeInTime = 5.0f;                    // "FadeInTime"
  UI_Button* ownButton = nullptr;             // own
  Space* menuSpace = nullptr;                 // the main page ("Main" in "MainMenu", "Pause" in play levels)
  std::map<std::string, MenuWidget> widgets;  // the buttons and options widgets, by object name
  OptionsPageLinks options;
  float clientWidth = 0.0f;  // the window's client size at level start
  float clientHeight = 0.0f;

 protected:
  // The controller's own widgets with their images (CommonLooks and the options page's come on top).
  virtual std::span<const WidgetLook> OwnLooks() const = 0;

  // The own button is the ButtonManager's current button.
  bool HoldsSelection() const;
  // The event is about the own object and the component is active.
  bool Concerns(const GameObject* object) const;
  // Concerns, pageFrames has passed the first three frames of a page, and the own picture shows.
  bool TakesClick(const GameObject* object, int pageFrames) const;
  // The window's client size; ownButton (and the selection when the owner is named selectedName).
  void LinkOwnButton(const char* selectedName);
  // A widget of page: its object, its world scale as rest size and that plus growth.
  void LinkWidget(Space* page, const char* name, const Vector2& growth);
  // The options page's widgets, titles, marks and texts, and its texts set.
  void LinkOptionsPage(Space* page);
  // The widget's hovered or rest images (with its row title's) and size; nothing for other names.
  void ShowLook(const std::string& name, bool hovered);
  GameObject* Widget(const std::string& name) const;
};

}  // namespace ZEK
