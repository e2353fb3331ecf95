#pragma once
// Plays the boss's animations ("Mino_Charge", "Mino_Ranged_Attack",
// "Mino_Idle", "Mino_AOE", "Mino_Start", "Mino_End", "Mino_Death", "Mino_Walk",
// "Mino_Attack"); most of its animation states carry the id of the boss state
// they show. Every boss animation loops but "Mino_Death". The hit state never
// changes the animation; the intro shows the walk.
// The rest is EnemyAnimController's.
#include "Game/Enemies/BossBehavior.h"
#include "Game/Enemies/EnemyAnimController.h"

class BossAnimController : public EnemyAnimControllerOf<BossAnimController, BossBehavior> {
  ZEK_TYPE(BossAnimController, ZEK::Behavior)

 public:
  BossAnimController() { machine.SetOwner(this); }

  // Setup pose, the listener, the machine begun in its initial state, the first pose at once.
  // Without a SkeletonAnimComp or a BossBehavior on the object it does nothing.
  void Start() override;
  // Paused: time scale 0. Otherwise time scale 1 and one tick of the animation machine.
  void Update() override;

 private:
  // Every animation state's enter: the current state's animation on track 0.
  void PlayCurrent();
  // Every animation state's update: the current state's rules against the boss's state.
  void FollowBoss();
};
