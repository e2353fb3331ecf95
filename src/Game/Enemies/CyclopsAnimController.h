#pragma once
// Plays the ranged cyclops's animations ("Cyc_Attack", "Cyc_Damage",
// "Cyc_Death", "Cyc_No_Agro_Idle", "Cyc_Idle", "Cyc_Walk").
// The rest is EnemyAnimController's.
#include "Game/Enemies/EnemyAnimController.h"
#include "Game/Enemies/RangedCyclopsBehavior.h"

class CyclopsAnimController : public EnemyAnimControllerOf<CyclopsAnimController, RangedCyclopsBehavior> {
  ZEK_TYPE(CyclopsAnimController, ZEK::Behavior)

 public:
  CyclopsAnimController() { machine.SetOwner(this); }

  // Setup pose, the listener, the machine begun in its initial state, the first pose at once.
  void Start() override;

 private:
  // The rules of the current animation state: the behaviour's state decides the next one.
  void Follow();
};
