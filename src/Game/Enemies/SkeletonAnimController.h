#pragma once
// Plays the skeleton's animations. The names depend on the skeleton's skin
// (0 to 5): skin s plays "Skeleton<s+1>/Ske_0<s+1>_..." (Attack, Damaged, Death,
// Drilling, Idle, Walk). A skeleton that stops walking shows its idle or its
// drilling animation at random; the attack animation starts once the bone is out.
// The rest is EnemyAnimController's.
#include "Game/Enemies/EnemyAnimController.h"
#include "Game/Enemies/SkeletonBehavior.h"

class SkeletonAnimController : public EnemyAnimControllerOf<SkeletonAnimController, SkeletonBehavior> {
  ZEK_TYPE(SkeletonAnimController, ZEK::Behavior)

 public:
  SkeletonAnimController() { machine.SetOwner(this); }

  // Setup pose, the listener, the machine begun in its initial state, the first pose at once.
  void Start() override;

 private:
  // The rules of the current animation state: the behaviour's state decides the next one.
  void Follow();
  // "Skeleton<s+1>/Ske_0<s+1>_<kind>" for the skin s.
  std::string NameOf(const Animation& entry) const override;
};
