/*
 * Sets the icon up once per level start: pose, listener, tint and flame all happen in
 * OnLevelStart. Afterwards Update steps only a state machine whose one state has no handlers.
 */
#include "Engine/SpineComponents/EvrinAnimation.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Engine/SpineComponents/SpineSiblings.h"
#include "Platform/Random.h"

namespace ZEK {

void EvrinAnimation::OnLevelStart() {
  FindSiblings();
  if (animComp && animComp->skeleton) {
    animComp->skeleton->setToSetupPose();
    ListenToAnimation();
  }
  movement.SetOwner(this);
  movement.AddState(0, nullptr, nullptr, nullptr);
  movement.Begin(0);
  if (animComp) animComp->Update();
  if (skeletonDrawer) {
    const float red[4] = {1, 0, 0, 1};
    std::copy(red, red + 4, skeletonDrawer->tint);
  }
  // FlameSpeed maps the draw linearly: 0 gives 0.5, 32767 gives 1.6. The result goes on the track
  // entry, so the animation state's own time scale is unchanged.
  const int r = Random15();
  // Without "Flame" there is no entry to speed up: the icon stays still.
  if (spine::TrackEntry* entry = PlaySpineAnimation(animComp, 0, "Flame", true)) entry->setTimeScale(FlameSpeed(r));
  if (animComp && animComp->animationState) LogLine("%f", animComp->animationState->getTimeScale());
}

void EvrinAnimation::Update() { movement.Update(); }

}  // namespace ZEK
