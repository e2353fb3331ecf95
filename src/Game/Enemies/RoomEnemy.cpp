#include "Game/Enemies/RoomEnemy.h"

#include "Game/Enemies/EnemyDirector.h"
#include "Game/Enemies/FuriesBehavior.h"
#include "Game/Enemies/RangedCyclopsBehavior.h"
#include "Game/Enemies/SatyrBehavior.h"
#include "Game/Enemies/SkeletonBehavior.h"

RoomEnemy* RoomEnemy::Of(const ZEK::GameObject* object) {
  if (!object) return nullptr;
  if (auto* skeleton = object->GetComponent<SkeletonBehavior>()) return skeleton;
  if (auto* satyr = object->GetComponent<SatyrBehavior>()) return satyr;
  if (auto* cyclops = object->GetComponent<RangedCyclopsBehavior>()) return cyclops;
  return object->GetComponent<FuriesBehavior>();
}

EnemyDirector* RoomEnemy::Director() const { return room.Component<EnemyDirector>(); }
