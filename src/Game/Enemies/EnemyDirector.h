#pragma once
// The per-room referee of the room enemies, on a room object. It rations the
// attacks on the player with tokens and hands out stand-off positions around
// the player; it moves nobody. Every enemy of the room finds it through the
// player's current room at its level start, joins its waiting list, asks for
// permission (RequestAttack), gives it back when its attack is over
// (ReleaseAttack, then adds 1 to attackTokens itself) and leaves when it dies
// (Unregister).
//
// The lists hold handles of the enemies' objects, in insertion order, and own
// nothing; an entry may appear more than once, and entries of destroyed
// enemies may stay in the attacking list: they are only compared, never
// followed. An enemy without a director skips every call. All positions are
// world (x, y); the centre passed in is the player's world position.
#include <vector>

#include "Engine/Logic/Behavior.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/ObjectHandle.h"

class EnemyDirector : public ZEK::Behavior {
  ZEK_TYPE(EnemyDirector, ZEK::Behavior)

 public:
  void Update() override;
  void Inspect() override;

  // Appends enemy to the waiting list (the enemy's level start).
  void Join(ZEK::GameObject* enemy);
  // True for an enemy in the attacking list; otherwise, while a token is free, moves the
  // enemy's first waiting entry to the attacking list for one token; false for the rest.
  bool RequestAttack(ZEK::GameObject* enemy);
  // Moves the enemy's first attacking entry to the end of the waiting list; tokens untouched.
  void ReleaseAttack(ZEK::GameObject* enemy);
  // Removes the enemy's first waiting entry; the attacking list and tokens untouched.
  void Unregister(ZEK::GameObject* enemy);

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

  std::vector<ZEK::ObjectHandle> waiting;
  std::vector<ZEK::ObjectHandle> attacking;
  float attackTokens = 4.0f;  // permissions still free
  std::vector<ZEK::Vector2> meleeSlots;
  std::vector<ZEK::Vector2> flankSlots;
  std::vector<ZEK::Vector2> rangedSlots;
  float meleeDistance = 100.0f;  // horizontal offsets of the three sets; fixed
  float flankDistance = 200.0f;
  float rangedDistance = 400.0f;
};
