/*
 * Drives looped scenery through a state machine with the single state 0, whose callback starts the
 * animation. OnLevelStart looks up the siblings first, because posing and playing both go through
 * animComp.
 */
#include "Engine/SpineComponents/AnimatedBG.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SpineSiblings.h"

namespace ZEK {

void AnimatedBG::OnLevelStart() {
  FindSiblings();
  if (animComp && animComp->skeleton) {
    animComp->skeleton->setToSetupPose();
    ListenToAnimation();
  }
  movement.SetOwner(this);
  movement.AddState(0, &AnimatedBG::EnterLoop, nullptr, nullptr);
  movement.Begin(0);
  if (animComp) animComp->Update();
}

void AnimatedBG::EnterLoop() { PlaySpineAnimation(animComp, 0, "animation", true); }

void AnimatedBG::Update() { movement.Update(); }

}  // namespace ZEK
