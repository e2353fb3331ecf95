#pragma once
// The pair of buttons of the death and win screens: GoToMainButton (restart,
// on the left) and ExitButton (quit to the main menu, on the right). Each
// finds the other's object by name in the first space; the direction pad
// moves a selection between them (right selects the quit button, left the
// restart button) and gamepad button 0 activates the selected one. They keep
// their own selection and their own notion of keyboard or gamepad use and do
// not use the ButtonManager's current button. A picture change sets the
// texture name and texture and the matching size. Not registered itself; no
// JSON keys of its own. It owns nothing; the partner is held by handle.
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
  void Inspect() override;

  bool selected = false;                     // this button holds the pair's gamepad selection
  ObjectHandle partner;                      // the other button's object
  Renderable* buttonRenderable = nullptr;    // own
  TransformComp* buttonTransform = nullptr;  // own
  Vector2 normalSize;                        // the world scale at level start
  Vector2 hoverSize;                         // normalSize plus (5, 1)
  bool keyboardMode = true;                  // the player last used the keyboard (true) or the gamepad
};

}  // namespace ZEK
