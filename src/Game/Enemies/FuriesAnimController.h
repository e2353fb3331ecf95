#pragma once
// Plays the fury's animations ("Fury_Feather_Attack", "Fury_Damaged",
// "Fury_Death", "Fury_Idle", "Fury_Idle_NoCombat", "Fury_Walk").
// The rest is EnemyAnimController's.
#include "Game/Enemies/EnemyAnimController.h"
#include "Game/Enemies/FuriesBehavior.h"

class FuriesAnimController : public EnemyAnimControllerOf<FuriesAnimController, FuriesBehavior> {
  ZEK_TYPE(FuriesAnimController, ZEK::Behavior)

 public:
  FuriesAnimController() { machine.SetOwner(this); }

  // Setup pose, the listener, the machine begun in its initial state, the first pose at once.
  void Start() override;

 private:
  // The rules of the current animation state: the behaviour's state decides the next one.
  void Follow();
};
