#pragma once
// The logo splashes of the level "Intro": "KQLogo", "FmodLogo" and "morlLogo"
// (objects of the first space with a Renderable each) fade in, hold and fade
// out one after another with a pause between them; then the main menu is
// requested. Any key or gamepad press skips to the main menu. The logos are
// looked up by name every frame, so a logo that is missing or gone is simply
// not drawn and the sequence keeps its timing.
#include "Engine/Logic/Behavior.h"

namespace ZEK {

class Renderable;

class Intros : public Behavior {
  ZEK_TYPE(Intros, Behavior)

 public:
  static constexpr const char* kMainMenu = "data/Levels/MainMenu.json";
  enum class Phase { FirstLogo, FirstPause, SecondLogo, SecondPause, ThirdLogo, Done };

  void ToJson(json& out) const override;
  void FromJson(const json& in) override;
  void Update() override;
  void Inspect() override;
  void OnLevelStart() override;

  // One frame of a logo's fade-in, hold and fade-out; true in the frame its fade-out ends.
  bool FadeLogo(Renderable* logo);

  float logoTimer = 5.0f;
  float kqLogoTimer = 5.0f;
  float waitTimer = 3.0f;
  float waitTime = 3.0f;
  float holdTimer = 3.0f;
  float holdTime = 3.0f;
  bool fadingOut = false;
  Phase phase = Phase::FirstLogo;

 private:
  // The renderables of "FmodLogo", "KQLogo" and "morlLogo", in that order.
  void LinkLogos();
  void StepPhase();

  Renderable* logos[3] = {};
};

}  // namespace ZEK
