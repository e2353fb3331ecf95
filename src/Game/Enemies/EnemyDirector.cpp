#include "Game/Enemies/EnemyDirector.h"

#include "Game/Inspectors.h"

void EnemyDirector::Update() {}

void EnemyDirector::Inspect() { RemoveComponentButton(this); }

void EnemyDirector::Join(ZEK::GameObject*) {}

bool EnemyDirector::RequestAttack(ZEK::GameObject*) { return false; }

void EnemyDirector::ReleaseAttack(ZEK::GameObject*) {}

void EnemyDirector::Unregister(ZEK::GameObject*) {}

void EnemyDirector::BuildMeleeSlots(float, float) {}

void EnemyDirector::BuildFlankSlots(float, float) {}

void EnemyDirector::BuildRangedSlots(float, float) {}

ZEK::Vector2 EnemyDirector::NearestMeleeSlot(float, float) const { return {}; }

ZEK::Vector2 EnemyDirector::NearestFlankSlot(float, float) const { return {}; }

ZEK::Vector2 EnemyDirector::NearestRangedSlot(float, float) const { return {}; }
