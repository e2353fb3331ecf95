// The player's archetypes ("Player", and "arrow" and "Shadow", which the player makes
// while it plays) and the collision rows its handlers react to.
#include "Common/Level/ContentFiles.h"
#include "Engine/Scene/GameObject.h"
#include "GameContent.h"
#include "PlayerContent.h"

namespace {

bool WriteOne(const std::string& data, const char* name, ZEK::GameObject* (*build)()) {
  ZEK::GameObject* object = build();
  const bool ok = Tools::Level::WriteArchetype(data, name, *object);
  delete object;
  return ok;
}

bool WritePlayerArchetypes(const std::string& data) {
  bool ok = WriteOne(data, "Player", PlayerContent::BuildPlayer);
  ok = WriteOne(data, "arrow", PlayerContent::BuildArrow) && ok;
  return WriteOne(data, "Shadow", PlayerContent::BuildShadow) && ok;
}

// Walking enemies push the player and are pushed back; the hovering fury and the charging
// boss only report their contacts (their own rows say so); the bolt only reports walls.
bool WritePlayerCollisionRows(const std::string& data) {
  return Tools::Level::SetCollisionRows(
      data,
      {{"Player", "SkeletonCol", 2}, {"Player", "SatyrCol", 2}, {"Player", "RangedCyclops", 2}, {"arrow", "Wall", 1}});
}

}  // namespace

GAME_CONTENT_STEP("Player archetypes", WritePlayerArchetypes);
GAME_CONTENT_STEP("Player collision rows", WritePlayerCollisionRows);
