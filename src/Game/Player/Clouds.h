#pragma once
// Sways its object sideways with a speed and an amplitude of its own, drawn at
// level start (so the clouds of a level sway out of step). The offset adds up
// frame after frame, so the object drifts back and forth about its start.
// No JSON keys of its own; owns nothing.
#include "Engine/Logic/Behavior.h"

namespace ZEK {
class TransformComp;
}

class Clouds : public ZEK::Behavior {
  ZEK_TYPE(Clouds, ZEK::Behavior)

 public:
  Clouds();

  // Takes the own transform and draws the speed and the amplitude.
  void OnLevelStart() override;
  void Update() override;
  void Inspect() override;

  ZEK::TransformComp* transform = nullptr;
  float phase = 0.0f;  // sway angle in radians; drawn at construction
  float speed = 0.0f;  // radians per second
  float amplitude = 0.0f;

 private:
  // Takes the own transform and draws speed, then amplitude.
  void DrawSway();
};
