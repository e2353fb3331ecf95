#pragma once
// Shared steps of the Spine-driven behaviours: finding the object's
// SkeletonAnimComp, SkeletonRenderable and TransformComp (exact type name,
// first match, null when absent), playing an animation by name (nothing when
// the skeleton lacks it), and listening to an animation state without ever
// leaving a listener behind that is about to be deleted.
#include <string>

#include "Platform/Spine/TrackEntry.h"

namespace ZEK {

class GameObject;
class SkeletonAnimComp;
class SkeletonRenderable;
class TransformComp;

struct SpineSiblings {
  SkeletonAnimComp* anim = nullptr;
  SkeletonRenderable* drawer = nullptr;
  TransformComp* transform = nullptr;
};

SpineSiblings FindSpineSiblings(const GameObject* owner);

// The entry set on the track, or null when there is no state or no such animation.
spine::TrackEntry* PlaySpineAnimation(SkeletonAnimComp* anim, int track, const std::string& name, bool loop);

// Makes listener the state's listener object; returns the state listened to (or null).
spine::AnimationState* ListenToSpine(SkeletonAnimComp* anim, spine::AnimationStateListenerObject* listener);
// Puts the do-nothing listener back when the object's current state is still the one listened to.
void StopListeningToSpine(const GameObject* owner, spine::AnimationState* listened);

}  // namespace ZEK
