/*
 * Runs a screen wipe in the HUD as a small state machine over mode and pastMiddle. StartWipe only
 * records a mode and a target; Update then moves the matching wipe object step by step through
 * StepWipe, which also works out whether the middle has been passed. HandOver acts on that answer
 * one update later and puts the player at the target. OnLevelStart has to run first, since it
 * fills the handles and the start records that the steps compare with.
 */
#include "Game/Generator/RoomTransitions.h"

#include <imgui.h>

#include "Engine/Core/FRC.h"
#include "Engine/Core/Log.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Json.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/RoomLookup.h"
#include "Game/Inspectors.h"
#include "Game/Player/PlayerController.h"

namespace {

// Indexed by mode - 1, like kRules, wipes and startStates, so the order has to follow the Mode
// enum.
constexpr const char* kWipeNames[4] = {"LeftToRight", "RightToLeft", "TopToBottom", "BottomToTop"};

// How one wipe runs: along x or y, towards larger or smaller values.
struct WipeRule {
  bool horizontal;
  float direction;  // +1 towards larger values
};

constexpr WipeRule kRules[4] = {{true, 1.0f}, {true, -1.0f}, {false, -1.0f}, {false, 1.0f}};

float& Along(ZEK::Vector2& position, bool horizontal) { return horizontal ? position.x : position.y; }
float Along(const ZEK::Vector2& position, bool horizontal) { return horizontal ? position.x : position.y; }

}  // namespace

void RoomTransitions::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  out["Transition Velocity"] = transitionVelocity;
}

void RoomTransitions::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  transitionVelocity = ZEK::ReadFloat(in, "Transition Velocity", transitionVelocity);
}

void RoomTransitions::OnLevelStart() {
  mode = kNoWipe;
  levelName = ZEK::GameEditor::Get()->GetCurrentLevelName();
  ZEK::Space* hud = ZEK::Scene::Get()->FindSpace("HUD");
  newCam = ZEK::ObjectHandle(hud ? hud->FindObject("New Cam") : nullptr);
  for (int i = 0; i < 4; ++i) {
    ZEK::GameObject* wipe = hud ? hud->FindObject(kWipeNames[i]) : nullptr;
    wipes[i] = ZEK::ObjectHandle(wipe);
    if (const ZEK::TransformComp* transform = Generator::TransformOf(wipe)) startStates[i] = transform->local;
  }
  if (levelName != "Boss" && (!newCam.IsAlive() || !Generator::TransformOf(newCam.Get())))
    ZEK::LogLine("RoomTransitions: no \"New Cam\" with a transform in \"HUD\"; doors will not wipe");
}

void RoomTransitions::Update() {
  if (!active || levelName == "Boss") return;
  PlayerController* player = Generator::FindPlayerController();
  // pastMiddle is the answer of the previous StepWipe, so the hand-over repeats while the wipe
  // runs beyond its middle, and happens once more after the wipe has ended, with mode already back
  // at 0.
  if (pastMiddle) HandOver(player);
  if (mode < kLeftToRight || mode > kBottomToTop) return;
  ZEK::TransformComp* wipe = Generator::TransformOf(wipes[mode - 1].Get());
  const ZEK::TransformComp* camera = Generator::TransformOf(newCam.Get());
  if (!wipe || !camera) return;
  StepWipe(*wipe, *camera, player);
}

// The player goes to the target and takes the controls back; the current room is
// refreshed on alternate hand-overs.
void RoomTransitions::HandOver(PlayerController* player) {
  if (ZEK::TransformComp* placed = Generator::TransformOf(player ? player->owner : nullptr)) {
    placed->SetPosition(target);
    Generator::RefreshTransforms(player->owner);
  }
  // Skipped once the wipe has ended: that last hand-over still places the player but leaves
  // roomUpdated as it is.
  if (mode >= kLeftToRight && mode <= kBottomToTop) {
    if (!roomUpdated) {
      if (player) player->UpdateCurrentRoom();
      roomUpdated = true;
    } else {
      roomUpdated = false;
    }
  }
  pastMiddle = false;
  if (player) player->active = true;
}

void RoomTransitions::StepWipe(ZEK::TransformComp& wipe, const ZEK::TransformComp& camera, PlayerController* player) {
  const WipeRule& rule = kRules[mode - 1];
  const ZEK::TransformRecord& start = startStates[mode - 1];
  const float p = Along(wipe.local.position, rule.horizontal);
  // Exact equality works because the end of a wipe copies the start record back; it holds until
  // the first step moves the wipe.
  if (p == Along(start.position, rule.horizontal) && player) player->active = false;
  const float end = Along(camera.local.position, rule.horizontal) +
                    rule.direction * (Along(camera.local.scale, rule.horizontal) + offset);
  // With the camera at 0, a scale of 800 and an offset of 100, a wipe towards larger values has
  // end 900: the middle counts as passed above 450 - 250 = 200, and the wipe runs until 1020. The
  // opposite direction mirrors this to -200 and -1020.
  pastMiddle = rule.direction > 0 ? p > end / 2 - 250.0f : p < end / 2 + 250.0f;
  const bool running = rule.direction > 0 ? p < end + 120.0f : p > end - 120.0f;
  if (!running) {
    wipe.local = start;
    mode = kNoWipe;
    return;
  }
  ZEK::Vector2 moved = wipe.local.position;
  Along(moved, rule.horizontal) =
      p + rule.direction * transitionVelocity * static_cast<float>(ZEK::FRC::Get()->frameTime);
  wipe.local.position = moved;
  wipe.local.translation = {moved.x, moved.y, 1.0f};
}

void RoomTransitions::Inspect() {
  ImGui::DragFloat("Transition Velocity", &transitionVelocity, 1.0f, 0.0f, 0.0f, "%.3f");
  ImGui::DragFloat("Offset", &offset, 1.0f, 0.0f, 500.0f, "%.3f");
  RemoveComponentButton(this);
}

void RoomTransitions::StartWipe(int wipeMode, const ZEK::Vector3& arrival) {
  mode = wipeMode;
  target = arrival;
}
