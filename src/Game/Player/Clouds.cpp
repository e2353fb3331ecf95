/*
 * Draws a random speed and amplitude and moves the object sideways by a sine each frame, counting
 * the phase on from its constructor draw. Update looks the transform up again while it is missing.
 */
#include "Game/Player/Clouds.h"

#include <cmath>

#include "Engine/Core/FRC.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Inspectors.h"
#include "Platform/Random.h"

namespace {

float DrawFraction() { return static_cast<float>(ZEK::Random15()) / ZEK::kRandomMax; }

}  // namespace

Clouds::Clouds() : phase(DrawFraction() * 2.5f + 0.5f) {}

void Clouds::DrawSway() {
  transform = owner ? owner->GetComponent<ZEK::TransformComp>() : nullptr;
  // Speeds fall in 0.5 to 3.0 and amplitudes in 0.05 to 0.13.
  speed = DrawFraction() * 2.5f + 0.5f;
  amplitude = DrawFraction() * 0.08f + 0.05f;
}

void Clouds::OnLevelStart() { DrawSway(); }

void Clouds::Update() {
  if (!active) return;
  if (!transform) DrawSway();
  if (!transform) return;
  phase += speed * static_cast<float>(ZEK::FRC::Get()->frameTime);
  const ZEK::Vector3& at = transform->world.translation;
  transform->SetPosition({at.x + std::sin(phase) * amplitude, at.y, at.z});
}

void Clouds::Inspect() { RemoveComponentButton(this); }
