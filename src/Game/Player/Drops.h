#pragma once
// The heart and arrow pickups: plain sprites with the Pickup's flight. An
// object named "DropArrow" gives one crossbow bolt (PlayerController::AddArrow),
// any other ("DropHeart") heals 10 (PlayerController::ChangeHealth). The player
// is taken from "Player" of the first space at the moment of collection.
#include "Game/Player/Pickup.h"

class Drops : public Pickup {
  ZEK_TYPE(Drops, ZEK::Behavior)

 public:
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) override;
};
