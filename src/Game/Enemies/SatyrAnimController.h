#pragma once
// Plays the satyr's animations ("Sat_Attack" for the roll, "Sat_Damaged",
// "Sat_Death", "Sat_Idle", "Sat_Walk"). Its Start also sets the mix from
// "Sat_Attack" to "Sat_Idle", "Sat_No_Agro" and "Sat_Walk" to 0.25 s.
// The rest is EnemyAnimController's.
#include "Game/Enemies/EnemyAnimController.h"
#include "Game/Enemies/SatyrBehavior.h"

class SatyrAnimController : public EnemyAnimControllerOf<SatyrAnimController, SatyrBehavior> {
  ZEK_TYPE(SatyrAnimController, ZEK::Behavior)

 public:
  SatyrAnimController() { machine.SetOwner(this); }

  // Setup pose, the listener, the machine begun in its initial state, the first pose at once.
  void Start() override;

 private:
  // The rules of the current animation state: the behaviour's state decides the next one.
  void Follow();
};
