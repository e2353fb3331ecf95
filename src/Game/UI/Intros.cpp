/*
 * Plays three logos in turn, each fading in, holding and fading out, with a pause between them,
 * then requests the main menu. A key or pad press requests it early. Update advances a phase
 * machine, which moves on from a logo when FadeLogo reports it finished. The logos share one set
 * of timers, so these are rewound after each use.
 */
#include "Game/UI/Intros.h"

#include <imgui.h>

#include "Engine/Core/FRC.h"
#include "Engine/Core/Input.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Json.h"
#include "Engine/Scene/Scene.h"

namespace ZEK {

namespace {

// Indexed by the enum below, so the two must keep the same order. The playing order is separate
// and set in StepPhase, which starts with "KQLogo".
constexpr const char* kLogoNames[3] = {"FmodLogo", "KQLogo", "morlLogo"};
enum { kFmod, kKQ, kMorl };

float FrameTime() { return static_cast<float>(FRC::Get()->frameTime); }

void SetAlpha(Renderable* logo, float alpha) {
  if (!logo) return;
  // The colour channels are overwritten too, so any tint the logo had is dropped.
  logo->tint[0] = logo->tint[1] = logo->tint[2] = 1.0f;
  logo->tint[3] = alpha;
}

}  // namespace

void Intros::ToJson(json& out) const {
  IBase::ToJson(out);
  out["KQLogoTimer"] = kqLogoTimer;
  out["WaitTime"] = waitTime;
}

void Intros::FromJson(const json& in) {
  IBase::FromJson(in);
  kqLogoTimer = ReadFloat(in, "KQLogoTimer", kqLogoTimer);
  waitTime = ReadFloat(in, "WaitTime", waitTime);
}

// Runs again on each Update, so a logo destroyed meanwhile becomes null instead of a dangling
// pointer. Its phase still takes its full time, since the timers do not depend on the picture.
void Intros::LinkLogos() {
  Scene* scene = Scene::Get();
  Space* first = scene->spaces.empty() ? nullptr : scene->spaces.front();
  for (int i = 0; i < 3; ++i) {
    GameObject* object = first ? first->FindObject(kLogoNames[i]) : nullptr;
    logos[i] = object && !object->pendingDestruction ? object->GetComponent<Renderable>() : nullptr;
  }
}

void Intros::OnLevelStart() {
  LinkLogos();
  for (Renderable* logo : logos) SetAlpha(logo, 0.0f);
  logoTimer = kqLogoTimer;
  waitTimer = waitTime;
  holdTimer = holdTime;
}

void Intros::Update() {
  const Input* input = Input::Get();
  if (input->anyKeyPressed || input->anyJoystickPressed) GameEditor::Get()->RequestLevelChange(kMainMenu);
  LinkLogos();
  StepPhase();
}

void Intros::StepPhase() {
  auto logoPhase = [&](Renderable* logo, Phase next) {
    if (!FadeLogo(logo)) return;
    logoTimer = kqLogoTimer;
    phase = next;
    if (next == Phase::Done) GameEditor::Get()->RequestLevelChange(kMainMenu);
  };
  auto pausePhase = [&](Phase next) {
    waitTimer -= FrameTime();
    // A wait time of zero or less ends the pause on its first frame.
    if (waitTimer > 0.0f) return;
    waitTimer = waitTime;
    phase = next;
  };
  switch (phase) {
    case Phase::FirstLogo:
      logoPhase(logos[kKQ], Phase::FirstPause);
      break;
    case Phase::FirstPause:
      pausePhase(Phase::SecondLogo);
      break;
    case Phase::SecondLogo:
      logoPhase(logos[kFmod], Phase::SecondPause);
      break;
    case Phase::SecondPause:
      pausePhase(Phase::ThirdLogo);
      break;
    case Phase::ThirdLogo:
      logoPhase(logos[kMorl], Phase::Done);
      break;
    // The level change was requested on entering this phase, so it is not requested again here.
    case Phase::Done:
      break;
  }
}

// Called once per frame; returns true only in the frame the fade-out ends, with logoTimer and
// fadingOut already rewound for the next logo. During the fade-in, a fade time of 2 with 0.5 left
// gives alpha 1 - 0.5 / 2 = 0.75.
bool Intros::FadeLogo(Renderable* logo) {
  const float dt = FrameTime();
  if (logoTimer > 0.0f && !fadingOut) {
    // A zero fade time would divide by zero: such a fade is over at once.
    SetAlpha(logo, kqLogoTimer > 0.0f ? 1.0f - logoTimer / kqLogoTimer : 1.0f);
    logoTimer -= dt;
  } else if (!fadingOut) {
    holdTimer -= dt;
    if (holdTimer <= 0.0f) {
      holdTimer = holdTime;
      logoTimer = kqLogoTimer;
      // The fade-out code below already runs in this same frame, which is why logoTimer is
      // refilled first.
      fadingOut = true;
    }
  }
  if (!fadingOut) return false;
  // The alpha is the time left itself, so the logo stays opaque until its last second.
  SetAlpha(logo, logoTimer);
  logoTimer -= dt;
  if (logoTimer > 0.0f) return false;
  logoTimer = kqLogoTimer;
  fadingOut = false;
  return true;
}

void Intros::Inspect() {
  ImGui::DragFloat("KQLogo Timer", &kqLogoTimer, 1.0f, 0.0f, 0.0f, "%.3f");
  ImGui::NewLine();
  ImGui::DragFloat("WaitTime", &waitTime, 1.0f, 0.0f, 0.0f, "%.3f");
  ImGui::NewLine();
  if (ImGui::Button("Remove Component") && owner) owner->RemoveComponent(this);
}

}  // namespace ZEK
