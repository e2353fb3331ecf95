#pragma once
// Plays the boss's animations ("Mino_Charge", "Mino_Ranged_Attack",
// "Mino_Idle", "Mino_AOE", "Mino_Start", "Mino_End", "Mino_Death", "Mino_Walk",
// "Mino_Attack"); most of its animation states carry the id of the boss state
// they show. Every boss animation loops but "Mino_Death".
// The rest is EnemyAnimController's.
#include "Game/Enemies/BossBehavior.h"
#include "Game/Enemies/EnemyAnimController.h"

class BossAnimController : public EnemyAnimControllerOf<BossAnimController, BossBehavior> {
  ZEK_TYPE(BossAnimController, ZEK::Behavior)

 public:
  BossAnimController() { machine.SetOwner(this); }

  // Setup pose, the listener, the machine begun in its initial state, the first pose at once.
  void Start() override;
};
