/*
 * Fills a room with enemies once the player has entered it. Update holds the wave back until the
 * room is known and has no enemies; SpawnWave then reads the room's positions, DrawSlot picks the
 * archetypes of a position by game level, and Place makes, parents, starts and lists one enemy at
 * a time. CountWave closes the wave by setting aliveCount and finished, which stop Update from
 * spawning again. OnLevelStart has to load gameLevel before the wave, since the initial 0 draws
 * nothing outside the tutorial room. The dummy variant uses neither positions nor draw and shares
 * Place and CountWave.
 */
#include "Game/Enemies/EnemySpawner.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Components/ZOrderer.h"
#include "Engine/Json.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Enemies/RoomEnemy.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Inspectors.h"
#include "Game/Player/Progression.h"
#include "Platform/Random.h"

namespace {

// More positions than any room could use: a count beyond it is a malformed file.
constexpr int kMostPositions = 1000;

// One coordinate of position n ("1X", "2Y", ...), or false when it is missing or no number.
bool ReadCoordinate(const ZEK::json& file, int n, char axis, float& out) {
  const ZEK::json* value = ZEK::FindKey(file, std::to_string(n) + axis);
  if (!value || !value->is_number()) return false;
  out = value->get<float>();
  return true;
}

}  // namespace

EnemySpawner* EnemySpawner::Of(const ZEK::GameObject* spawnerObject) {
  if (!spawnerObject) return nullptr;
  if (spawnerObject->name == "Enemy Spawner") return spawnerObject->GetComponent<EnemySpawner>();
  if (spawnerObject->name == "Dummy Spawner") return spawnerObject->GetComponent<DummySpawner>();
  return nullptr;
}

void EnemySpawner::ToJson(ZEK::json& out) const {
  out["Name"] = "Enemy Spawner";
  out["Maximum Per Room"] = maxPerRoom;
}

void EnemySpawner::FromJson(const ZEK::json& in) {
  name = ZEK::ReadString(in, "Name", name);
  maxPerRoom = ZEK::ReadInt(in, "Maximum Per Room", maxPerRoom);
}

void EnemySpawner::OnLevelStart() { gameLevel = LoadGameLevel(); }

std::string EnemySpawner::PositionsPath(const std::string& roomName) { return "data/Enemies/" + roomName + ".json"; }

// Positions are gathered in a local list and appended only at the end, so a file that fails at its
// last entry still leaves out as it was. A count of 0 is valid and succeeds without adding
// anything.
bool EnemySpawner::ReadPositions(const std::string& path, std::vector<ZEK::Vector3>& out) {
  ZEK::json file;
  if (!ZEK::LoadJsonFile(path, file)) return false;
  const ZEK::json* count = ZEK::FindKey(file, "Number of Positions");
  // Read as a double so that 2.5 or a huge number is refused before the cast to int; a missing or
  // non-numeric count becomes -1 and fails the same test.
  const double n = count && count->is_number() ? count->get<double>() : -1.0;
  if (n < 0.0 || n > kMostPositions || n != std::floor(n)) {
    ZEK::LogLine("EnemySpawner: %s has no whole \"Number of Positions\" from 0 to %d; no positions read", path.c_str(),
                 kMostPositions);
    return false;
  }
  std::vector<ZEK::Vector3> positions;
  for (int i = 1; i <= static_cast<int>(n); ++i) {
    ZEK::Vector3 p;
    if (!ReadCoordinate(file, i, 'X', p.x) || !ReadCoordinate(file, i, 'Y', p.y) ||
        !ReadCoordinate(file, i, 'Z', p.z)) {
      ZEK::LogLine("EnemySpawner: %s lacks a number for %dX, %dY or %dZ; no positions read", path.c_str(), i, i, i);
      return false;
    }
    positions.push_back(p);
  }
  out.insert(out.end(), positions.begin(), positions.end());
  return true;
}

void EnemySpawner::Update() {
  if (!active || !activated || finished || aliveCount > 0) return;
  ZEK::GameObject* roomObject = room.Get();
  if (!roomObject) return;
  const auto* rooms = roomObject->GetComponent<Generator::DefaultRooms>();
  // The room's own list is asked as well as aliveCount, so enemies that did not come from this
  // spawner also hold the wave back.
  if (rooms && rooms->HasEnemies()) return;
  SpawnWave(roomObject);
}

void EnemySpawner::SpawnWave(ZEK::GameObject* roomObject) {
  const auto* roomTransform = roomObject->GetComponent<ZEK::TransformComp>();
  const ZEK::Vector2 origin = roomTransform ? roomTransform->world.position : ZEK::Vector2{};
  const std::string path = PositionsPath(roomObject->name);
  // The file is read only while the list is empty; positions already present are used as they are.
  if (spawnPositions.empty()) ReadPositions(path, spawnPositions);
  const int slots = std::max(maxPerRoom, 0);
  if (static_cast<int>(spawnPositions.size()) < slots)
    ZEK::LogLine("EnemySpawner: %s gives %d positions for %d enemies; the others are not placed", path.c_str(),
                 static_cast<int>(spawnPositions.size()), slots);
  const bool tutorial = RoomEnemy::CurrentLevel() == "FirstRoom";
  // The smaller count wins: 6 slots with 4 positions fill 4, and a negative maxPerRoom, raised to
  // 0 above, fills none.
  const int placed = std::min(slots, static_cast<int>(spawnPositions.size()));
  for (int i = 0; i < placed; ++i) {
    const ZEK::Vector3& p = spawnPositions[static_cast<std::size_t>(i)];
    const ZEK::Vector3 at{origin.x + p.x, origin.y + p.y, p.z};
    // No draw takes place here, so gameLevel plays no part in the tutorial room.
    if (tutorial) {
      Place("Skeleton", at);
      continue;
    }
    for (const char* archetype : DrawSlot()) Place(archetype, at);
  }
  CountWave();
}

std::vector<const char*> EnemySpawner::DrawSlot() const {
  if (gameLevel < 1 || gameLevel > 3) return {};
  // d runs from 1 to 100, so the bounds below read as cumulative percentages. Level 1 gives 64
  // skeleton and 36 cyclops; level 2 gives 24, 25, 25 and 26 for skeleton, cyclops, satyr and
  // fury; level 3 gives 29 for two skeletons at the same position, 20 for a cyclops (30 to 49) and
  // 51 for a fury.
  const int d = ZEK::Random15() % 100 + 1;
  switch (gameLevel) {
    case 1:
      return {d <= 64 ? "Skeleton" : "RangedCyclops"};
    case 2:
      return {d <= 24 ? "Skeleton" : d <= 49 ? "RangedCyclops" : d <= 74 ? "Satyr" : "Fury"};
    default:
      if (d <= 29) return {"Skeleton", "Skeleton"};
      return {d <= 49 ? "RangedCyclops" : "Fury"};
  }
}

ZEK::GameObject* EnemySpawner::Place(const std::string& archetype, const ZEK::Vector3& at) {
  ZEK::GameObject* roomObject = room.Get();
  ZEK::Space* main = RoomEnemy::MainSpace();
  ZEK::GameObject* made = ZEK::ArchetypeManager::Get()->InstantiateAt(main, at, archetype);
  RoomEnemy* enemy = RoomEnemy::Of(made);
  if (!enemy) {
    ZEK::LogLine("EnemySpawner: the archetype \"%s\" gives no enemy; nothing placed", archetype.c_str());
    // The object exists by now even though it is no enemy, so it is destroyed again instead of
    // being left in the space.
    if (made) ZEK::DestroyObject(made, main);
    return nullptr;
  }
  // Under its room first, so its level start finds the room it fights in.
  if (roomObject) roomObject->AddChild(made);
  enemy->spawner = ZEK::ObjectHandle(owner);
  enemy->OnLevelStart();
  if (archetype != "Fury")
    if (auto* orderer = made->GetComponent<ZEK::ZOrderer>()) orderer->OnLevelStart();
  // Listed last, so the room's list receives only objects that have their enemy behaviour and have
  // been started.
  if (auto* rooms = roomObject ? roomObject->GetComponent<Generator::DefaultRooms>() : nullptr) rooms->AddEnemy(made);
  return made;
}

void EnemySpawner::CountWave() {
  wavesSpawned += 1;
  aliveCount = maxPerRoom;
  if (wavesSpawned == waveCount) finished = true;
}

void EnemySpawner::Inspect() {
  ImGui::InputInt("Maximum Enemies", &maxPerRoom, 2, 100);  // ImGui steps by 100 while Ctrl is held
  ImGui::NewLine();
  RemoveComponentButton(this);
}

void DummySpawner::ToJson(ZEK::json& out) const {
  EnemySpawner::ToJson(out);
  // Replaces the name the base has just written; the other key is shared.
  out["Name"] = "Dummy Spawner";
}

void DummySpawner::Update() {
  if (finished || aliveCount > 0) return;
  const auto* roomTransform = room.Component<ZEK::TransformComp>();
  if (!roomTransform) return;  // not adopted by its room yet
  const ZEK::Vector3 origin = roomTransform->local.translation;
  const float px = static_cast<float>(ZEK::Random15() % 1000);
  // Clamping gathers draws at the borders: 200 becomes 409, 900 becomes 725 and 600 stays, so
  // roughly two thirds of the points lie exactly on one of the two border heights.
  const float py = static_cast<float>(std::clamp(ZEK::Random15() % 1000, 409, 725));
  Place("RangedCyclops", {origin.x + px, origin.y + py, origin.z + 1.0f});
  // With waveCount at 1 this sets finished, so the next update returns at its first line.
  CountWave();
}
