#include "Engine/SpineComponents/EvrinAnimation.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

#include "Engine/Scene/GameObject.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Engine/SpineComponents/SpineSiblings.h"
#include "Platform/Random.h"

namespace ZEK {

void EvrinAnimation::ToJson(json& out) const { IBase::ToJson(out); }

void EvrinAnimation::FromJson(const json& in) { IBase::FromJson(in); }

void EvrinAnimation::FindSiblings() {
  const SpineSiblings found = FindSpineSiblings(owner);
  animComp = found.anim;
  skeletonDrawer = found.drawer;
  transform = found.transform;
}

void EvrinAnimation::Initialize() { FindSiblings(); }

void EvrinAnimation::OnLevelStart() {
  FindSiblings();
  if (animComp && animComp->skeleton) {
    animComp->skeleton->setToSetupPose();
    listened = ListenToSpine(animComp, this);
  }
  movement.SetOwner(this);
  movement.AddState(0, nullptr, nullptr, nullptr);
  movement.Begin(0);
  if (animComp) animComp->Update();
  if (skeletonDrawer) {
    const float red[4] = {1, 0, 0, 1};
    std::copy(red, red + 4, skeletonDrawer->tint);
  }
  const int r = Random15();
  // Without "Flame" there is no entry to speed up: the icon stays still.
  if (spine::TrackEntry* entry = PlaySpineAnimation(animComp, 0, "Flame", true)) entry->setTimeScale(FlameSpeed(r));
  if (animComp && animComp->animationState) std::printf("%f\n", animComp->animationState->getTimeScale());
}

void EvrinAnimation::Update() { movement.Update(); }

void EvrinAnimation::Shutdown() {
  StopListeningToSpine(owner, listened);
  listened = nullptr;
}

void EvrinAnimation::Inspect() {
  if (ImGui::Button("Remove Component") && owner) owner->RemoveComponent(this);
}

}  // namespace ZEK
