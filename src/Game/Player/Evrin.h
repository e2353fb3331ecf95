#pragma once
// The currency pickup: a Spine-animated flame ("Flame", looped on track 0, at a
// randomly flickering speed) on the archetype "AnimatedEvrin". Touching it adds
// 1 to the player's currency (PlayerController::AddEvrin). While the game is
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

  ZEK::SkeletonAnimComp* animation = nullptr;
  ZEK::SkeletonRenderable* skeletonDrawer = nullptr;
};
