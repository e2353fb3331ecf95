// The JSON forms of the enemies, their director, controllers and spawners,
// which levels and archetypes are written against. Keys a file lacks keep
// their values (a file is never refused for a missing key).
#include "GameFixture.h"

namespace GameTest {
namespace {

using ComponentJson = GameFixture;

// One table row stands for one registered component type, so renaming a key or changing an
// expected value means editing the matching row here and every level or archetype that spells the
// key the old way. The satyr's row names four keys, while the skeleton's and the cyclops's rows
// also spell out distances, speeds and times.
TEST_F(ComponentJson, EnemyComponentsKeepTheirKeys) {
  // A row holds the type name, a flag, the expected keys with their values and, in some rows, a
  // list of keys that all occur in that same object. The director and the animation controllers
  // expect an empty object. Keep the f on 0.0075f: JSON numbers hold doubles, and that float
  // widened to double differs from the plain literal 0.0075, while the other fractions here, such
  // as 0.5 and 1.5, are exact either way.
  const JsonContract contracts[] = {
      {"SkeletonBehavior",
       true,
       {{"AttackDist", 100.0f},
        {"DetectDist", 400.0f},
        {"WanderSpeed", 50.0f},
        {"FollowSpeed", 170.0f},
        {"IdleTime", 2.0f},
        {"WaitTime", 1.0f},
        {"AttackTime", 1.0f},
        {"HitTime", 0.5f},
        {"DieTime", 1.5f},
        {"KnockbackDistanceX", 70.0f},
        {"KnockbackDistanceY", 0.0f},
        {"Damage", 5.0f},
        {"IsMiniBoss", false}}},
      {"SatyrBehavior",
       true,
       {{"DashVelocity", 45000.0f}, {"DashDist", 400.0f}, {"RechargeTimer", 0.0f}, {"Damage", 10.0f}},
       {"DashDist", "RechargeTimer"}},
      {"RangedCyclopsBehavior",
       true,
       {{"AttackDist", 100.0f},
        {"DetectDist", 200.0f},
        {"WanderSpeed", 50.0f},
        {"FollowSpeed", 70.0f},
        {"RunAwaySpeed", 150.0f},
        {"IdleTime", 2.0f},
        {"FollowPlayerTime", 7.0f},
        {"WanderTime", 5.0f},
        {"DetectTime", 1.0f},
        {"WaitTime", 1.0f},
        {"AttackTime", 1.0f},
        {"HitTime", 0.5f},
        {"DieTime", 1.5f},
        {"KnockbackDistanceX", 70.0f},
        {"KnockbackDistanceY", 0.0f},
        {"Damage", 10.0f}}},
      {"FuriesBehavior",
       true,
       {{"AttackDist", 100.0f},      {"DetectDist", 200.0f},     {"WanderSpeed", 50.0f},  {"FollowSpeed", 70.0f},
        {"IdleTime", 2.0f},          {"FollowPlayerTime", 7.0f}, {"WanderTime", 5.0f},    {"DetectTime", 1.0f},
        {"AttackSpeed", 50.0f},      {"AttackOnkTime", 6.0f},    {"changeDirCounter", 5}, {"angleMin", 30.0f},
        {"angleMax", 60.0f},         {"distanceMin", 60.0f},     {"distanceMax", 120.0f}, {"WaitTime", 1.0f},
        {"AttackTime", 1.0f},        {"HitTime", 0.5f},          {"DieTime", 1.5f},       {"KnockbackDistanceX", 70.0f},
        {"KnockbackDistanceY", 0.0f}}},
      {"furyAttack", true, {{"Speed", 50.0f}, {"LifeTime", 2.0f}, {"Damage", 5.0f}}},
      {"BossBehavior",
       true,
       {{"MinDistance", 200.0f},
        {"MinTimeAxe", 0.0075f},
        {"AxeDeleteTimer", 0.5f},
        {"Health", 175.0f},
        {"MaxHealth", 250},
        {"HealthBarWidth", 100.0f},
        {"AttackPause", 2.0f}},
       {"MinDistance", "MinTimeAxe", "AxeDeleteTimer"}},
      {"EnemyDirector", true, ZEK::json::object()},
      {"SkeletonAnimController", true, ZEK::json::object()},
      {"SatyrAnimController", true, ZEK::json::object()},
      {"CyclopsAnimController", true, ZEK::json::object()},
      {"FuriesAnimController", true, ZEK::json::object()},
      {"BossAnimController", true, ZEK::json::object()},
      {"EnemySpawner", false, {{"Name", "Enemy Spawner"}, {"Maximum Per Room", 6}}, {"Name"}},
      {"DummySpawner", false, {{"Name", "Dummy Spawner"}, {"Maximum Per Room", 6}}, {"Name"}},
  };
  // A fatal assertion inside a helper leaves only that helper, so one failing row does not keep
  // the later ones from being checked.
  for (const JsonContract& contract : contracts) ExpectJsonContract(contract);
}

}  // namespace
}  // namespace GameTest
