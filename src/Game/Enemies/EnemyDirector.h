#pragma once
// The per-room referee of the room enemies, on a room object. It rations the
// attacks on the player with tokens and hands out stand-off positions around
// the player; it moves nobody. Every enemy of the room finds it through the
// player's current room at its level start, joins its waiting list, asks for
// permission (RequestAttack), gives it back when its attack is over
// (ReleaseAttack, then adds 1 to attackTokens itself) and leaves when it dies
// (Unregister).
//
// The lists hold handles of the enemies' objects, in insertion order, own
// nothing and hold each enemy at most once. A token is only ever held by an
// attacker, so attackers plus free tokens stay at the start's four: a dying
// enemy (Unregister) and a destroyed one (pruned each frame) leave both lists
// and give their token back. An enemy refused a token queues for one; the
// per-frame update hands freed tokens to the queued enemies in waiting order.
// An enemy without a director skips every call. All positions are world
// (x, y); the centre passed in is the player's world position.
#include <vector>

#include "Engine/Logic/Behavior.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/ObjectHandle.h"

class EnemyDirector : public ZEK::Behavior {
  ZEK_TYPE(EnemyDirector, ZEK::Behavior)

 public:
  // Drops destroyed enemies (an attacker's token comes back), then promotes queued enemies.
  void Update() override;
  void Inspect() override;

  // Appends enemy to the waiting list (the enemy's level start); nothing when it is listed.
  void Join(ZEK::GameObject* enemy);
  // True for an enemy in the attacking list; otherwise, while a token is free, moves the
  // enemy from the waiting list to the attacking list for one token; a waiting enemy that
  // finds no token queues for one; false for the rest.
  bool RequestAttack(ZEK::GameObject* enemy);
  // Moves the enemy from the attacking list to the end of the waiting list; tokens untouched
  // (the enemy adds its token back itself, and only when IsAttacking answered true).
  void ReleaseAttack(ZEK::GameObject* enemy);
  // Takes the enemy out of both lists; an attacker's token comes back.
  void Unregister(ZEK::GameObject* enemy);
  bool IsAttacking(const ZEK::GameObject* enemy) const;
  bool IsWaiting(const ZEK::GameObject* enemy) const;

  // Four close positions around (x, y): two on each side, one a little above, one below.
  void BuildMeleeSlots(float x, float y);
  // Four wider positions around (x, y).
  void BuildFlankSlots(float x, float y);
  // Two distant positions level with (x, y), right first.
  void BuildRangedSlots(float x, float y);
  // The nearest entry of its list to (x, y); the earlier entry wins a tie. The list is built first.
  ZEK::Vector2 NearestMeleeSlot(float x, float y) const;
  ZEK::Vector2 NearestFlankSlot(float x, float y) const;
  ZEK::Vector2 NearestRangedSlot(float x, float y) const;

  enum class Slots { kMelee, kFlank, kRanged };
  // Rebuilds one set around (x, y) and answers it.
  const std::vector<ZEK::Vector2>& Rebuild(Slots set, float x, float y);
  // One set around (x, y) at horizontal distance d, in its order.
  static std::vector<ZEK::Vector2> Around(Slots set, float x, float y, float d);
  // The distance of a set, as every director has it.
  static float DistanceOf(Slots set);
  // The nearest entry of slots to (x, y), the earlier winning a tie ((0, 0) for an empty list).
  static ZEK::Vector2 Nearest(const std::vector<ZEK::Vector2>& slots, float x, float y);

  std::vector<ZEK::ObjectHandle> waiting;
  std::vector<ZEK::ObjectHandle> attacking;
  std::vector<ZEK::ObjectHandle> queued;  // waiting enemies refused a token, in the order they asked
  float attackTokens = 4.0f;              // permissions still free
  std::vector<ZEK::Vector2> meleeSlots;
  std::vector<ZEK::Vector2> flankSlots;
  std::vector<ZEK::Vector2> rangedSlots;
  float meleeDistance = DistanceOf(Slots::kMelee);  // horizontal offsets of the three sets; fixed
  float flankDistance = DistanceOf(Slots::kFlank);
  float rangedDistance = DistanceOf(Slots::kRanged);

 private:
  void Promote(const ZEK::ObjectHandle& enemy);
};
