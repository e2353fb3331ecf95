// The committed boss content against what the code asks of it: the level
// "Boss" holds the room flow and the gate whose spawner stands where the arena
// must go, the arena's doors pair with the gate's, and the arena's boss, made
// from the archetype as the spawner makes it, goes through its intro and
// attacks a player who stands in front of it.
#include <set>

#include "BossFixture.h"
#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Json.h"
#include "Engine/Scene/Space.h"
#include "Game/Generator/Doors.h"
#include "Game/Generator/GeneratedRooms.h"

namespace GameTest {
namespace {

using ZEK::json;

const json* Named(const json& list, const std::string& name) {
  for (const json& entry : list)
    if (ZEK::ReadString(entry, "name") == name) return &entry;
  return nullptr;
}

const json* Component(const json& object, const std::string& type) {
  for (const json& component : object["components"])
    if (ZEK::ReadString(component, "_type") == type) return &component;
  return nullptr;
}

ZEK::GameObject* Child(const ZEK::GameObject* parent, const std::string& name) {
  for (ZEK::GameObject* child : parent->children)
    if (child->name == name) return child;
  return nullptr;
}

using BossContent = BossFixture;

TEST_F(BossContent, TheLevelHoldsTheRoomFlowAndAGateWhoseSpawnerStandsWhereTheArenaGoes) {
  json level;
  ASSERT_TRUE(ZEK::LoadJsonFile("data/Levels/Boss.json", level));
  const json* main = Named(level["Spaces"], "Main");
  const json* hud = Named(level["Spaces"], "HUD");
  ASSERT_TRUE(main && hud);
  const json* flow = Named((*main)["children"], "RoomFlow");
  ASSERT_NE(flow, nullptr);
  EXPECT_NE(Component(*flow, "RoomFlow"), nullptr);
  const json* gate = Named((*main)["children"], "BossGate");
  ASSERT_NE(gate, nullptr);
  ASSERT_NE(Component(*gate, "DefaultRooms"), nullptr);
  const json* door = Named((*gate)["children"], "RDoor");
  const json* spawner = Named((*gate)["children"], "RSpawner");
  ASSERT_TRUE(door && spawner);
  EXPECT_EQ(ZEK::ReadInt(*Component(*door, "Doors"), "Door Direction"), 'R');
  EXPECT_EQ(ZEK::ReadInt(*Component(*spawner, "Spawners"), "Spawn Direction"), 'R');
  const json* where = Component(*spawner, "TransformComp");
  EXPECT_FLOAT_EQ(ZEK::ReadFloat(*where, "WorldPosX"), 4000.0f) << "one room to the right";
  EXPECT_FLOAT_EQ(ZEK::ReadFloat(*where, "WorldPosY"), 0.0f);
  for (const char* piece : {"BossFrame", "BossHealth", "BossHead"})
    EXPECT_NE(Named((*hud)["children"], piece), nullptr);
  // The bar starts as wide as the boss draws it at full health.
  json arena;
  ASSERT_TRUE(ZEK::LoadJsonFile("data/Archetypes/BossRoom.json", arena));
  const json* boss = Named(arena["children"], "Boss");
  ASSERT_NE(boss, nullptr);
  const json* bar = Named((*hud)["children"], "BossHealth");
  EXPECT_FLOAT_EQ(ZEK::ReadFloat(*Component(*bar, "TransformComp"), "WorldScaleX"),
                  ZEK::ReadFloat(*Component(*boss, "BossBehavior"), "HealthBarWidth"));
}

TEST_F(BossContent, TheArenasBossIntroducesItselfAndAttacksAPlayerInFrontOfIt) {
  ZEK::RegisterCreators();  // archetypes name their components by type, as levels do
  ZEK::ArchetypeManager::Get()->LoadArchetypeList();
  ZEK::GameObject* arena = ZEK::ArchetypeManager::Get()->InstantiateAt(Main(), {4000.0f, 0.0f, 0.0f}, "BossRoom");
  ASSERT_NE(arena, nullptr);
  Main()->UpdateTransforms();  // as the spawner does once the room stands
  EXPECT_EQ(ScaleOf(arena), (ZEK::Vector2{4000.0f, 2000.0f}));
  ZEK::GameObject* back = Child(arena, "LDoor");
  ZEK::GameObject* exit = Child(arena, "ExitDoor");
  ASSERT_TRUE(back && exit);
  EXPECT_NEAR(WorldOf(back).x, 4000.0f - 1880.0f, 1e-2f) << "in its left wall, where every room's left door stands";
  ZEK::GameObject* object = Child(arena, "Boss");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(ScaleOf(object), (ZEK::Vector2{kScale, kScale}));
  auto* boss = object->GetComponent<BossBehavior>();
  ASSERT_NE(boss, nullptr);
  EXPECT_FLOAT_EQ(boss->health, 330.0f);
  EXPECT_EQ(boss->maxHealth, 330);
  EXPECT_FLOAT_EQ(boss->attackPause, 4.0f);

  MakeArmedPlayer({3700.0f, 0.0f, 1.0f});
  boss->OnLevelStart();  // as the arena's room adopts it
  boss->SetEnabled(true);
  EXPECT_EQ(boss->startRoom.Get(), arena);
  std::set<int> seen;
  for (int frame = 0; frame < 5 * 60; ++frame) {
    RunFrames();
    seen.insert(boss->machine.CurrentId());
  }
  EXPECT_TRUE(boss->introDone);
  EXPECT_TRUE(seen.count(BossBehavior::kIntro));
  const bool attacked =
      seen.count(BossBehavior::kStrike) || seen.count(BossBehavior::kMelee) || seen.count(BossBehavior::kWindUp);
  EXPECT_TRUE(attacked) << "within 5 s of meeting the player";
}

TEST_F(BossContent, TheArenasDoorsStayShutUntilTheBossDiesThenOpen) {
  ZEK::RegisterCreators();
  ZEK::ArchetypeManager::Get()->LoadArchetypeList();
  MakeBar();
  MakeArmedPlayer({3700.0f, 0.0f, 1.0f}, kFlailIndex);
  ZEK::GameObject* arena = ZEK::ArchetypeManager::Get()->InstantiateAt(Main(), {4000.0f, 0.0f, 0.0f}, "BossRoom");
  ASSERT_NE(arena, nullptr);
  Main()->UpdateTransforms();
  auto* room = arena->GetComponent<Generator::DefaultRooms>();
  room->OnLevelStart();
  room->SetEnabled(true);
  ZEK::GameObject* object = Child(arena, "Boss");
  ASSERT_TRUE(Listed(room, ZEK::ObjectHandle(object))) << "the arena's start lists the boss";
  generationPending = false;
  arena->SetActive(true);  // the player stands in it
  auto* boss = object->GetComponent<BossBehavior>();
  EXPECT_EQ(boss->startRoom.Get(), arena);
  RunFrames(90);
  const auto* back = Child(arena, "LDoor")->GetComponent<Generator::Doors>();
  const auto* exit = Child(arena, "ExitDoor")->GetComponent<Generator::Doors>();
  EXPECT_TRUE(back->closed && exit->closed) << "shut while the boss lives";
  boss->health = 10.0f;
  Strike(boss, "Attack");
  RunFrames(90);
  EXPECT_FALSE(room->HasEnemies());
  // The back door opens only where it leads somewhere (no gate room here); the way out opens.
  EXPECT_FALSE(exit->closed) << "open a second after the boss fell";
}

}  // namespace
}  // namespace GameTest
