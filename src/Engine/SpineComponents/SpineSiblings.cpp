/*
 * Finds the Spine components beside a behaviour by type name and drives their animation state,
 * turning an absent object, component or animation into a null result or no action. A listener set
 * through ListenToSpine is taken off by passing the state it returned to StopListeningToSpine.
 */
#include "Engine/SpineComponents/SpineSiblings.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"

namespace ZEK {

SpineSiblings FindSpineSiblings(const GameObject* owner) {
  if (!owner) return {};
  return {dynamic_cast<SkeletonAnimComp*>(owner->FindComponent("SkeletonAnimComp")),
          dynamic_cast<SkeletonRenderable*>(owner->FindComponent("SkeletonRenderable")),
          dynamic_cast<TransformComp*>(owner->FindComponent("TransformComp"))};
}

spine::TrackEntry* PlaySpineAnimation(SkeletonAnimComp* anim, int track, const std::string& name, bool loop) {
  if (!anim || !anim->animationState) return nullptr;
  spine::Animation* animation = anim->FindAnimation(name);
  if (!animation) return nullptr;
  return anim->animationState->setAnimation(static_cast<std::size_t>(track), animation, loop);
}

spine::AnimationState* ListenToSpine(SkeletonAnimComp* anim, spine::AnimationStateListenerObject* listener) {
  if (!anim || !anim->skeleton || !anim->animationState) return nullptr;
  anim->animationState->setListener(listener);
  return anim->animationState;
}

void StopListeningToSpine(const GameObject* owner, spine::AnimationState* listened) {
  if (!listened) return;
  SkeletonAnimComp* anim = FindSpineSiblings(owner).anim;
  // The old address is only compared, and used once it proves to be the component's current state,
  // because the state listened to may have been replaced since.
  if (anim && anim->animationState == listened)
    listened->setListener(static_cast<spine::AnimationStateListener>(nullptr));
}

}  // namespace ZEK
