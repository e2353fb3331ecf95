/*
 * Implements the sibling lookup, listener handling and inspector button that Spine-driven
 * behaviours inherit.
 */
#include "Engine/SpineComponents/SpineBehavior.h"

#include <imgui.h>

#include "Engine/Scene/GameObject.h"
#include "Engine/SpineComponents/SpineSiblings.h"

namespace ZEK {

void SpineBehavior::FindSiblings() {
  const SpineSiblings found = FindSpineSiblings(owner);
  animComp = found.anim;
  skeletonDrawer = found.drawer;
  transform = found.transform;
}

// Keeps the result apart from animComp, which FindSiblings may change before Shutdown takes the
// listener back.
void SpineBehavior::ListenToAnimation() { listened = ListenToSpine(animComp, this); }

void SpineBehavior::Shutdown() {
  StopListeningToSpine(owner, listened);
  listened = nullptr;
}

void SpineBehavior::Inspect() {
  if (ImGui::Button("Remove Component") && owner) owner->RemoveComponent(this);
}

}  // namespace ZEK
