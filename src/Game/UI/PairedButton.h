#pragma once
// The pair of buttons of the death and win screens: GoToMainButton (restart,
// on the left) and ExitButton (quit to the main menu, on the right). Each
// finds the other's object by name in the first space; the direction pad
// moves a selection between them (right selects the quit button, left the
// restart button) and gamepad button 0 activates the selected one. They keep
// their own selection and their own notion of keyboard or gamepad use and do
// not use the ButtonManager's current button. Showing a picture sets the
// texture name and texture, with the matching size.
//
// The two differ only in their Kind and their action. Not registered itself;
// no JSON keys of its own. It owns nothing; the partner is held by handle.
#include "Engine/Logic/Behavior.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/ObjectHandle.h"

namespace ZEK {

class Renderable;
class TransformComp;

class PairedButton : public Behavior {
 public:
  // Links the own renderable and transform and the partner; takes the sizes.
  void OnLevelStart() override;
  // Mode, picture, gamepad button 0, then the pad direction that selects the partner.
  void Update() override;
  void OnButtonClick(OnButtonClickEvent* event) override;
  // Hovered picture and size; rest picture and size.
  void OnButtonHooverEnter(OnButtonHooverEnterEvent* event) override;
  void OnButtonHooverExit(OnButtonHooverExitEvent* event) override;
  void Inspect() override;

  bool selected = false;                     // this button holds the pair's gamepad selection
  ObjectHandle partner;                      // the other button's object
  Renderable* buttonRenderable = nullptr;    // own
  TransformComp* buttonTransform = nullptr;  // own
  Vector2 normalSize;                        // the world scale at level start
  Vector2 hoverSize;                         // normalSize plus (5, 1)
  bool keyboardMode = true;                  // the player last used the keyboard (true) or the gamepad

 protected:
  struct Kind {
    const char* partner;      // the partner's object name, which is also its class's
    const char* restPicture;  // file names under ".\data\Images\"
    const char* hoverPicture;
    int padDirection;      // the hat direction (Input::hats index) that selects the partner
    bool onlyWhileActive;  // click and hover act only while the component is active
  };

  explicit PairedButton(const Kind& buttonKind) : kind(buttonKind) {}
  // The class's action: on a click, or gamepad button 0 while selected.
  virtual void Act() = 0;

  const Kind kind;

 private:
  // The event is about the own object (and, where the kind says so, the component is active).
  bool Concerns(const GameObject* object) const;
  // The hovered (or selected) picture with hoverSize, or the rest picture with normalSize.
  void ShowPicture(bool hovered);
};

}  // namespace ZEK
