/*
 * Rations attacks among enemies by tokens and works out places to stand around a point. An enemy
 * must join before it may ask to attack: with a token left it moves from waiting to attacking at
 * once, otherwise it is queued and Update promotes it later, in order of asking. A queued enemy
 * stays in the waiting list too. The slot sets are independent of this and hold the positions of
 * their last build.
 */
#include "Game/Enemies/EnemyDirector.h"

#include <algorithm>

#include "Game/Inspectors.h"

namespace {

using Handles = std::vector<ZEK::ObjectHandle>;

bool Holds(const Handles& list, const ZEK::ObjectHandle& enemy) {
  return std::find(list.begin(), list.end(), enemy) != list.end();
}

// Removes the first entry of enemy; false when there is none.
bool Take(Handles& list, const ZEK::ObjectHandle& enemy) {
  auto found = std::find(list.begin(), list.end(), enemy);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

}  // namespace

void EnemyDirector::Update() {
  const auto gone = [](const ZEK::ObjectHandle& enemy) { return !enemy.IsAlive(); };
  // Destroyed attackers give their tokens back before the queue is served, so two deaths can let
  // two queued enemies in during the same update.
  attackTokens += static_cast<float>(std::erase_if(attacking, gone));
  std::erase_if(waiting, gone);
  std::erase_if(queued, gone);
  // A copy, because Promote erases from queued and would invalidate the loop's iterators.
  const Handles asking = queued;
  for (const ZEK::ObjectHandle& enemy : asking)
    if (attackTokens > 0.0f) Promote(enemy);
}

void EnemyDirector::Inspect() { RemoveComponentButton(this); }

void EnemyDirector::Join(ZEK::GameObject* enemy) {
  const ZEK::ObjectHandle handle(enemy);
  // A second entry for the same enemy would outlive Take, which removes just the first.
  if (!enemy || Holds(waiting, handle) || Holds(attacking, handle)) return;
  waiting.push_back(handle);
}

bool EnemyDirector::RequestAttack(ZEK::GameObject* enemy) {
  const ZEK::ObjectHandle handle(enemy);
  if (!enemy) return false;
  if (Holds(attacking, handle)) return true;
  // An enemy that never joined is refused and not queued.
  if (!Holds(waiting, handle)) return false;
  if (attackTokens > 0.0f) {
    Promote(handle);
    return true;
  }
  if (!Holds(queued, handle)) queued.push_back(handle);
  return false;
}

void EnemyDirector::Promote(const ZEK::ObjectHandle& enemy) {
  Take(queued, enemy);
  // Whoever is not waiting costs no token and cannot enter attacking twice.
  if (!Take(waiting, enemy)) return;
  attacking.push_back(enemy);
  attackTokens -= 1.0f;
}

void EnemyDirector::ReleaseAttack(ZEK::GameObject* enemy) {
  const ZEK::ObjectHandle handle(enemy);
  if (Take(attacking, handle)) waiting.push_back(handle);
}

void EnemyDirector::Unregister(ZEK::GameObject* enemy) {
  const ZEK::ObjectHandle handle(enemy);
  // A waiting or queued enemy holds no token, so leaving returns one for an attacker alone.
  if (Take(attacking, handle)) attackTokens += 1.0f;
  Take(waiting, handle);
  Take(queued, handle);
}

bool EnemyDirector::IsAttacking(const ZEK::GameObject* enemy) const {
  return enemy && Holds(attacking, ZEK::ObjectHandle(enemy));
}

bool EnemyDirector::IsWaiting(const ZEK::GameObject* enemy) const {
  return enemy && Holds(waiting, ZEK::ObjectHandle(enemy));
}

void EnemyDirector::BuildMeleeSlots(float x, float y) { Rebuild(Slots::kMelee, x, y); }

void EnemyDirector::BuildFlankSlots(float x, float y) { Rebuild(Slots::kFlank, x, y); }

void EnemyDirector::BuildRangedSlots(float x, float y) { Rebuild(Slots::kRanged, x, y); }

ZEK::Vector2 EnemyDirector::NearestMeleeSlot(float x, float y) const { return Nearest(meleeSlots, x, y); }

ZEK::Vector2 EnemyDirector::NearestFlankSlot(float x, float y) const { return Nearest(flankSlots, x, y); }

ZEK::Vector2 EnemyDirector::NearestRangedSlot(float x, float y) const { return Nearest(rangedSlots, x, y); }

const std::vector<ZEK::Vector2>& EnemyDirector::Rebuild(Slots set, float x, float y) {
  switch (set) {
    case Slots::kMelee:
      return meleeSlots = Around(set, x, y, meleeDistance);
    case Slots::kFlank:
      return flankSlots = Around(set, x, y, flankDistance);
    default:
      return rangedSlots = Around(set, x, y, rangedDistance);
  }
}

// With d = 120 around (0, 0), the melee slots are (120, 10), (120, -30), (-120, 10) and (-120,
// -30).
std::vector<ZEK::Vector2> EnemyDirector::Around(Slots set, float x, float y, float d) {
  switch (set) {
    case Slots::kMelee:  // two on each side, one a little above, one a little below
      return {{x + d, y + d / 12}, {x + d, y - d / 4}, {x - d, y + d / 12}, {x - d, y - d / 4}};
    case Slots::kFlank:
      return {{x + d, y + d / 2}, {x + d, y - d / 2}, {x - d, y + d / 2}, {x - d, y - d / 2}};
    default:  // level with the player, right first
      return {{x + d, y}, {x - d, y}};
  }
}

float EnemyDirector::DistanceOf(Slots set) {
  switch (set) {
    case Slots::kMelee:
      return 100.0f;
    case Slots::kFlank:
      return 200.0f;
    default:
      return 400.0f;
  }
}

// On a tie the earlier slot wins. An empty list, or slots all 100000 or more away, gives the
// default vector.
ZEK::Vector2 EnemyDirector::Nearest(const std::vector<ZEK::Vector2>& slots, float x, float y) {
  ZEK::Vector2 best;
  float bestDistance = 100000.0f;
  for (const ZEK::Vector2& slot : slots) {
    const float distance = (slot - ZEK::Vector2{x, y}).Length();
    if (distance < bestDistance) {
      bestDistance = distance;
      best = slot;
    }
  }
  return best;
}
