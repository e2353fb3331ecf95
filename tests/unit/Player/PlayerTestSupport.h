#pragma once
// The player's tests start from a level with the player at the origin (scale
// 100 x 150, facing right, a body without drag so speeds read exactly), a
// "HUD" with the health bar laid out full at scale x 100, the creators
// registered and the archetype index loaded, and the controller's level start
// run. Tests that need more (rooms, the loading screen) build it first.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Player/PlayerController.h"
#include "GameFixture.h"

namespace GameTest {

class PlayerTest : public GameFixture {
 protected:
  void SetUp() override;

  // The HUD the controller drives: "Health" (100 x 10 at (0, 0)), "healthText", "ArrowText",
  // "EvrinText" and "LowLife" (tint alpha 0).
  static ZEK::Space* MakeHud();
  // MakePlayer with spec, then its level start.
  PlayerController* StartPlayer(const PlayerSpec& spec = {.skeleton = ""});

  int State() const { return player->stateMachine.CurrentId(); }
  ZEK::Vector2 Velocity() const { return player->body->velocity; }
  const ZEK::TransformRecord& PlayerWorld() const { return player->transform->world; }
  // Frames until done() holds (checked after each frame); -1 when it never did within limit.
  int RunUntil(const std::function<bool()>& done, int limit = 600);
  // The objects of the first space named name that are still in play, registered or not.
  static std::vector<ZEK::GameObject*> InPlay(const std::string& name);
  static ZEK::GameObject* OnlyInPlay(const std::string& name);
  // The console lines logged while run runs.
  static std::vector<std::string> LinesLoggedBy(const std::function<void()>& run);

  PlayerController* player = nullptr;
};

}  // namespace GameTest
