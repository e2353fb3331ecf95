/*
 * Runs two state machines over one skeleton: movement plays on track 0, aim on track 1. Start sets
 * the pose, blend times and listener before it begins either machine. Each Update finds the
 * siblings again and steps movement, then aim; their update handlers poll the input, and their
 * enter handlers start the animations.
 */
#include "Engine/SpineComponents/SpineBoyController.h"

#include "Engine/Core/Input.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SpineSiblings.h"
#include "Platform/Spine/Bone.h"

namespace ZEK {

namespace {

constexpr int kSpace = 32;
constexpr int kRightButton = 1;

bool Down(int key) { return Input::Get()->keys[key] != 0; }
// The value 2 marks a fresh press, while Down accepts any nonzero value, so a key that is Pressed
// is also Down.
bool Pressed(int key) { return Input::Get()->keys[key] == 2; }
bool RightButtonDown() { return Input::Get()->mouseButtons[kRightButton] != 0; }

}  // namespace

void SpineBoyController::Start() {
  FindSiblings();
  if (animComp && animComp->skeleton) {
    animComp->skeleton->setToSetupPose();
    // Blend times hold per direction: idle to run takes 0.25 seconds, run to idle 0.5.
    animComp->SetMix("idle", "run", 0.25f);
    animComp->SetMix("run", "idle", 0.5f);
    animComp->SetMix("jump", "idle", 0.25f);
    ListenToAnimation();
  }
  // A fresh machine drops the states an earlier Start added, so they are not added twice.
  movement = StateMachine<SpineBoyController>(this);
  movement.AddState(kIdle, &SpineBoyController::EnterIdle, &SpineBoyController::UpdateIdle, nullptr);
  movement.AddState(kRun, &SpineBoyController::EnterRun, &SpineBoyController::UpdateRun, nullptr);
  // Jump has no update handler, so movement keys are ignored until callback returns the machine to
  // idle.
  movement.AddState(kJump, &SpineBoyController::EnterJump, nullptr, nullptr);
  movement.Begin(kIdle);
  aim = StateMachine<SpineBoyController>(this);
  aim.AddState(kNotAiming, nullptr, &SpineBoyController::UpdateNotAiming, nullptr);
  aim.AddState(kAiming, &SpineBoyController::EnterAim, &SpineBoyController::UpdateAim, &SpineBoyController::ExitAim);
  aim.Begin(kNotAiming);
}

void SpineBoyController::Update() {
  // The siblings may have been removed in the editor since Start.
  FindSiblings();
  movement.Update();
  aim.Update();
  // Replaces the track 0 animation without changing the movement state; the next state entered
  // puts its own animation back.
  if (Pressed('L')) PlaySpineAnimation(animComp, 0, "aim", true);
}

void SpineBoyController::callback(spine::AnimationState*, spine::EventType type, spine::TrackEntry*, spine::Event*) {
  // Complete is also reported at the end of each loop, so the state check keeps looping idle and
  // run animations from forcing a change.
  if (type == spine::EventType_Complete && movement.CurrentId() == kJump) movement.ChangeState(kIdle);
}

void SpineBoyController::EnterIdle() { PlaySpineAnimation(animComp, 0, "idle", true); }

void SpineBoyController::UpdateIdle() {
  if (Down('A') || Down('D')) movement.ChangeState(kRun);
  if (Pressed(kSpace)) movement.ChangeState(kJump);
}

void SpineBoyController::EnterRun() { PlaySpineAnimation(animComp, 0, "run", true); }

// FlipX is only what the JSON writer reads: the figure does not turn.
void SpineBoyController::UpdateRun() {
  if (!Down('A') && !Down('D')) movement.ChangeState(kIdle);
  if (!transform) return;
  const float scaleX = transform->local.scale.x;
  if ((Down('A') && scaleX > 0) || (Down('D') && scaleX < 0)) transform->FlipX = true;
}

void SpineBoyController::EnterJump() { PlaySpineAnimation(animComp, 0, "jump", false); }

void SpineBoyController::UpdateNotAiming() {
  if (RightButtonDown()) aim.ChangeState(kAiming);
}

void SpineBoyController::EnterAim() {
  // Full alpha lets "aim" override track 0 on whatever it animates. The entry is null when nothing
  // could be played.
  if (spine::TrackEntry* entry = PlaySpineAnimation(animComp, 1, "aim", true)) entry->setAlpha(1.0f);
}

void SpineBoyController::UpdateAim() {
  MoveCrosshair();
  if (!RightButtonDown()) aim.ChangeState(kNotAiming);
}

void SpineBoyController::ExitAim() {
  // Clearing the track does not reset the pose: bones keep their last aimed values until something
  // else sets them.
  if (animComp && animComp->animationState) animComp->animationState->clearTrack(1);
}

void SpineBoyController::MoveCrosshair() {
  spine::Bone* bone = animComp && animComp->skeleton ? animComp->skeleton->findBone("crosshair") : nullptr;
  if (!bone || !transform) return;
  const Input* input = Input::Get();
  // The third component of 1 makes the inverse matrix's translation count, turning the world point
  // into the object's space.
  const Vector3 local = transform->world.InverseMatrix3() * Vector3(input->cursorX, input->cursorY, 1.0f);
  float x = local.x, y = local.y;
  if (const spine::Bone* parent = bone->getParent()) {
    const float dx = x - parent->getWorldX(), dy = y - parent->getWorldY();
    // Inverts the parent's 2x2 matrix to get from skeleton space to the parent's. With the parent
    // at (2, 1), A = D = 2 and B = C = 0, the point (6, 3) gives dx 4, dy 2, det 4 and so x 2, y
    // 1.
    const float det = parent->getA() * parent->getD() - parent->getB() * parent->getC();
    // A parent scaled flat has no inverse; the bone keeps its place.
    if (det == 0.0f) return;
    x = (dx * parent->getD() - dy * parent->getB()) / det;
    y = (dy * parent->getA() - dx * parent->getC()) / det;
  }
  // Sets only the local position, which shows after the next updateWorldTransform.
  bone->setX(x);
  bone->setY(y);
}

}  // namespace ZEK
