// The spawn-position files: one per room that can hold an enemy spawner, each
// listing kSpawnPositions offsets inside the room's floor. Generated and exit
// rooms have the standard 4000 x 2000 floor; a tutorial room takes the size
// its archetype gives it, once that is written, and a small safe floor before.
// Run GameContent again when the rooms change.
#include <filesystem>

#include "Enemies.h"
#include "Engine/Json.h"
#include "Game/Generator/RoomCodes.h"
#include "GameContent.h"

namespace GameContent {

namespace {

// A floor every tutorial room is at least as large as.
constexpr RoomFloor kSmallFloor{1800.0f, 900.0f};

// The spots as fractions of the floor's half size: the four outer ones first, then the
// inner ones, none near a door (each door is in the middle of its side).
constexpr float kSpots[kSpawnPositions][2] = {{-0.6f, 0.35f}, {0.6f, 0.35f}, {-0.6f, -0.4f},  {0.6f, -0.4f},
                                              {-0.3f, 0.1f},  {0.3f, 0.1f},  {-0.3f, -0.55f}, {0.3f, -0.55f}};

// The floor of a room archetype that keeps its own size: its transform's scale.
RoomFloor TemplateFloor(const std::string& data, const std::string& room) {
  ZEK::json archetype;
  const std::string path = data + "/Archetypes/" + room + ".json";
  if (!std::filesystem::exists(path) || !ZEK::LoadJsonFile(path, archetype)) return kSmallFloor;
  const ZEK::json* components = ZEK::FindKey(archetype, "components");
  if (!components || !components->is_array()) return kSmallFloor;
  for (const ZEK::json& component : *components) {
    if (ZEK::ReadString(component, "_type") != "TransformComp") continue;
    const RoomFloor floor{ZEK::ReadFloat(component, "LocalScaleX"), ZEK::ReadFloat(component, "LocalScaleY")};
    // A room drawn by its children alone has no size of its own.
    if (floor.width >= kSmallFloor.width && floor.height >= kSmallFloor.height) return floor;
  }
  return kSmallFloor;
}

bool IsTutorialRoom(const std::string& room) { return room.rfind("Tuto", 0) == 0; }

bool WriteAllSpawnPositions(const std::string& data) {
  std::error_code ec;
  std::filesystem::create_directories(data + "/Enemies", ec);
  bool ok = true;
  for (const std::string& room : FightingRooms()) {
    const RoomFloor floor = IsTutorialRoom(room) ? TemplateFloor(data, room) : RoomFloor{};
    ok = WriteSpawnPositions(data + "/Enemies/" + room + ".json", SpawnPositions(floor)) && ok;
  }
  return ok;
}

}  // namespace

std::vector<ZEK::Vector3> SpawnPositions(const RoomFloor& floor) {
  std::vector<ZEK::Vector3> positions;
  for (const auto& spot : kSpots)
    positions.push_back({spot[0] * floor.width * 0.5f, spot[1] * floor.height * 0.5f, 1.0f});
  return positions;
}

std::vector<std::string> FightingRooms() {
  InitRoomVariantCounts();
  std::vector<std::string> rooms;
  for (const char* level : {"Gen2", "Gen3"}) {
    const int digit = LevelDigit(level);
    for (const auto& [code, count] : digit == 1 ? FirstVariantCounts : SecondVariantCounts)
      for (int variant = 1; variant <= count; ++variant) rooms.push_back(RoomArchetypeName(code, digit, variant));
    for (char letter : kDoorLetters) rooms.push_back(std::string(1, letter) + "+Exit" + std::to_string(digit) + "_1");
  }
  for (const char* tutorial : {"Tuto1", "Tuto2", "Tuto3"}) rooms.push_back(tutorial);
  ClearRoomVariantCounts();
  return rooms;
}

bool WriteSpawnPositions(const std::string& path, const std::vector<ZEK::Vector3>& positions) {
  ZEK::json file = ZEK::json::object();
  file["Number of Positions"] = positions.size();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    file[n + "X"] = positions[i].x;
    file[n + "Y"] = positions[i].y;
    file[n + "Z"] = positions[i].z;
  }
  return ZEK::SaveJsonFile(path, file);
}

GAME_CONTENT_STEP("EnemyPositions", WriteAllSpawnPositions);

}  // namespace GameContent
