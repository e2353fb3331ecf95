#include "Engine/SpineComponents/AnimatedBG.h"

#include <imgui.h>

#include "Engine/Scene/GameObject.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SpineSiblings.h"

namespace ZEK {

void AnimatedBG::ToJson(json& out) const { IBase::ToJson(out); }

void AnimatedBG::FromJson(const json& in) { IBase::FromJson(in); }

void AnimatedBG::FindSiblings() {
  const SpineSiblings found = FindSpineSiblings(owner);
  animComp = found.anim;
  skeletonDrawer = found.drawer;
  transform = found.transform;
}

void AnimatedBG::Initialize() { FindSiblings(); }

void AnimatedBG::OnLevelStart() {
  FindSiblings();
  if (animComp && animComp->skeleton) {
    animComp->skeleton->setToSetupPose();
    listened = ListenToSpine(animComp, this);
  }
  movement.SetOwner(this);
  movement.AddState(0, &AnimatedBG::EnterLoop, nullptr, nullptr);
  movement.Begin(0);
  if (animComp) animComp->Update();
}

void AnimatedBG::EnterLoop() { PlaySpineAnimation(animComp, 0, "animation", true); }

void AnimatedBG::Update() { movement.Update(); }

void AnimatedBG::Shutdown() {
  StopListeningToSpine(owner, listened);
  listened = nullptr;
}

void AnimatedBG::Inspect() {
  if (ImGui::Button("Remove Component") && owner) owner->RemoveComponent(this);
}

}  // namespace ZEK
