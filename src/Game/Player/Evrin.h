#pragma once
// The currency pickup: a Spine-animated flame ("Flame", looped on track 0, at a
// randomly flickering speed) on the archetype "AnimatedEvrin". Touching it adds
// 1 to the player's currency (PlayerController::AddEvrin) of the player found
// at launch. The launch draws Random15 in this order: the tint, the flame's
// speed, then the Pickup's four draws (angle, speed, bob speed, amplitude). While the game is
// paused the flame and the flight stand still. It listens to its animation
// state (ignoring what it hears) and takes the listener back at Shutdown. The
// flight, JSON and inspector are the Pickup's.
#include "Game/Player/Pickup.h"
#include "Platform/Spine/TrackEntry.h"

namespace ZEK {
class SkeletonAnimComp;
class SkeletonRenderable;
}  // namespace ZEK

class Evrin : public Pickup, public spine::AnimationStateListenerObject {
  ZEK_TYPE(Evrin, ZEK::Behavior)

 public:
  // Takes the own SkeletonAnimComp and SkeletonRenderable.
  void Initialize() override;
  void Shutdown() override;
  void OnLevelStart() override;
  void Update() override;
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) override;
  void callback(spine::AnimationState*, spine::EventType, spine::TrackEntry*, spine::Event*) override {}

  // The drawer's tint for a draw r in [0, 1]: the flame's own colours, slightly varied.
  static void FlameTint(float r, float tint[4]);

  ZEK::SkeletonAnimComp* animation = nullptr;
  ZEK::SkeletonRenderable* skeletonDrawer = nullptr;

 private:
  spine::AnimationState* listened = nullptr;  // the state whose listener this is
};
