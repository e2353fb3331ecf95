/*
 * Loads a level, plays frames until its rooms are generated or a frame limit is reached, and
 * copies the outcome into snapshots of names, numbers and room indices. The checks read only those
 * snapshots, so they still work after the next run has reset the engine. RunGeneration starts with
 * ResetEngine and seeds the random function after the level is loaded; CheckGeneration then looks
 * for overlaps, bad door links and rooms that cannot be reached. The archetype helpers bring files
 * and listed names back to what they were between runs.
 */
#include "GenerationRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Core/FRC.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/Logic/Behavior.h"
#include "Engine/Logic/LogicSystem.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/CollisionTests.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/Doors.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Generator/RoomCodes.h"
#include "Game/Player/Progression.h"
#include "GameFixture.h"
#include "Platform/Random.h"
#include "Scratch.h"

namespace GenerationTest {

namespace {

// A room whose x is beyond this counts as moved out of play, and the checks do not hold its
// position against it.
constexpr float kFarAway = 100000.0f;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The levels' HUD texts build their meshes from the game font, which the program loads at
// start; a run without a window loads it here once.
void UseGameFont() {
  // SetGameFont keeps using this address, so the font must last as long as the process. The load
  // is tried once; if it fails, later calls do not try again.
  static ZEK::ZKGfxFont font;
  static const bool loaded = ZEK::LoadFont(ZEK::kGameFontPixelSize, &font, nullptr);
  if (loaded && !ZEK::TextRenderable::GetGameFont()) ZEK::TextRenderable::SetGameFont(&font);
}

// Does nothing when the level already brought a "Player" or has no space. The object made here has
// a transform and no controller.
void AddBarePlayer() {
  ZEK::Space* main = ZEK::Scene::Get()->FirstSpace();
  if (!main || main->FindObject("Player")) return;
  auto* player = new ZEK::GameObject();
  player->SetName("Player");
  player->space = main;
  main->AddChild(player);
  main->RegisterObject(player);
  auto* transform = player->AddComponent<ZEK::TransformComp>();
  transform->SetName("Transform");
  transform->Start();
  transform->SetPosition({0, -50, 1});
  transform->SetScale({100, 150});
}

// linkedRoom keeps its initial value when the object has no Doors, no live linked door, or a
// linked door whose parent is not in rooms; the checks read a negative index as a shut door.
DoorSnapshot SnapshotDoor(const ZEK::GameObject& object, const std::vector<ZEK::GameObject*>& rooms) {
  DoorSnapshot door;
  door.name = object.name;
  const auto* doors = object.GetComponent<Generator::Doors>();
  if (!doors) return door;
  door.letter = doors->doorLetter;
  const ZEK::GameObject* linked = doors->linkedDoor.Get();
  if (!linked) return door;
  // A door's parent is its room. The index counts in the same order as Snapshot's result, so it
  // can be used on GenerationResult::rooms directly.
  for (std::size_t i = 0; i < rooms.size(); ++i)
    if (rooms[i] == linked->parent) door.linkedRoom = static_cast<int>(i);
  if (const auto* other = linked->GetComponent<Generator::Doors>()) {
    door.linkedLetter = other->doorLetter;
    door.linksBack = other->linkedDoor.Get() == &object;
  }
  return door;
}

std::vector<RoomSnapshot> Snapshot() {
  const std::vector<ZEK::GameObject*> rooms = LiveGeneratedRooms();
  std::vector<RoomSnapshot> snapshot;
  for (ZEK::GameObject* object : rooms) {
    RoomSnapshot room;
    room.name = object->name;
    if (const auto* transform = object->GetComponent<ZEK::TransformComp>()) {
      room.x = transform->world.position.x;
      room.y = transform->world.position.y;
      room.width = transform->world.scale.x;
      room.height = transform->world.scale.y;
    }
    room.movedAway = room.x > kFarAway;
    if (const auto* rooms_ = object->GetComponent<Generator::DefaultRooms>()) {
      room.roomName = rooms_->roomName;
      // Handles whose door no longer exists are passed over, so doors may be shorter than the
      // component's list.
      for (const ZEK::ObjectHandle& door : rooms_->doors)
        if (const ZEK::GameObject* doorObject = door.Get()) room.doors.push_back(SnapshotDoor(*doorObject, rooms));
    }
    // Every live room is added, even one without a transform or DefaultRooms: skipping one would
    // shift the indices stored in linkedRoom.
    snapshot.push_back(room);
  }
  return snapshot;
}

// A tolerance of under one unit absorbs float rounding in positions added up from room sizes.
bool Near(float a, float b) { return std::fabs(a - b) < 1.0f; }

// The strict overlap of two rooms: sharing an edge is being neighbours.
bool Overlap(const RoomSnapshot& a, const RoomSnapshot& b) {
  // Both axes must overlap by more than 1. Two rooms 100 wide at x 0 and x 100 are 100 apart
  // against a limit of 99, so they only touch; at x 98 they overlap on that axis.
  return std::fabs(a.x - b.x) < (a.width + b.width) / 2 - 1 && std::fabs(a.y - b.y) < (a.height + b.height) / 2 - 1;
}

// The step is the full size of from: with from at (0, 0) and 800 wide, 'L' expects to at (-800,
// 0). This takes neighbours to be equal in size, as an 800 and a 600 wide room touch at 700 and
// would fail.
bool Beside(const RoomSnapshot& from, const RoomSnapshot& to, char letter) {
  const float dx = letter == 'L' ? -from.width : letter == 'R' ? from.width : 0;
  const float dy = letter == 'B' ? -from.height : letter == 'T' ? from.height : 0;
  return Near(to.x, from.x + dx) && Near(to.y, from.y + dy);
}

void CheckDoors(const GenerationResult& result, std::vector<std::string>& problems) {
  for (const RoomSnapshot& room : result.rooms) {
    if (room.movedAway) continue;
    for (const DoorSnapshot& door : room.doors) {
      if (door.linkedRoom < 0 || door.name == "ExitDoor") continue;  // a shut door, or the way out
      const RoomSnapshot& other = result.rooms[door.linkedRoom];
      const std::string where = room.name + " door " + door.name;
      if (other.movedAway || !Beside(room, other, door.letter))
        problems.push_back(where + " leads to " + other.name + ", which is not beside it");
      // Tested apart from the position, so one door can report two problems. Each link is looked
      // at from both of its ends.
      if (door.linkedLetter != OppositeDoor(door.letter) || !door.linksBack)
        problems.push_back(where + " is not answered by a door facing back");
    }
  }
}

// A breadth-first walk from room 0, so the list must not be empty; CheckGeneration returns before
// this call if it is.
void CheckReach(const GenerationResult& result, std::vector<std::string>& problems) {
  std::vector<bool> seen(result.rooms.size(), false);
  std::deque<int> next{0};
  seen[0] = true;
  while (!next.empty()) {
    // The reference is into result.rooms, not into the queue, so it stays valid after pop_front.
    const RoomSnapshot& room = result.rooms[next.front()];
    next.pop_front();
    for (const DoorSnapshot& door : room.doors)
      if (door.linkedRoom >= 0 && door.name != "ExitDoor" && !seen[door.linkedRoom]) {
        // Marked when queued, not when visited, so a room enters the queue once at most and rings
        // of doors end.
        seen[door.linkedRoom] = true;
        next.push_back(door.linkedRoom);
      }
  }
  for (std::size_t i = 0; i < result.rooms.size(); ++i)
    if (!seen[i] && !result.rooms[i].movedAway) problems.push_back(result.rooms[i].name + " cannot be reached");
}

}  // namespace

int GenerationResult::PlacedRooms() const {
  int count = 0;
  for (const RoomSnapshot& room : rooms) count += room.movedAway ? 0 : 1;
  return count;
}

void ResetEngine() {
  ZEK::GameEditor::Destroy();
  ZEK::LogicSystem::Get()->RemoveAll();
  ZEK::PhysicsSystem::Get()->ClearBodies();
  ZEK::CollisionSystem::Destroy();
  ZEK::Graphics::Get()->ClearRenderLists();
  ZEK::Scene::Get()->Reset();
  MakeGeneratedRoomsReady();
  // Sets generationPending too, the flag that keeps RunGeneration's loop going.
  ClearGeneratedRooms();
  ZEK::SetRandom15Source(nullptr);
}

GenerationResult RunGeneration(const std::string& level, unsigned seed, const GenerationOptions& options) {
  ResetEngine();
  ZEK::RegisterCreators();  // as the editor's start-up does: levels name their components by type
  ZEK::RegisterAssetImporters();
  ZEK::SetUpCollisionSystem();
  // Once per process (and again after a guard took the names out), so files stay parsed.
  if (!ZEK::ArchetypeManager::Get()->IsListed("X")) ZEK::ArchetypeManager::Get()->LoadArchetypeList();
  ResetProgression();
  ZEK::GameEditor* editor = ZEK::GameEditor::Get();
  editor->playing = true;
  UseGameFont();
  GameTest::SetFixedFrameTime(options.frameTime);
  editor->ChangeLevel("data/Levels/" + level + ".json");
  if (options.roomsAhead == GenerationOptions::Ahead::None) ZEK::ArchetypeManager::Get()->DropPrepared();
  // Steps until nothing is left to prepare, so that work is not counted in the first timed frames.
  // With neither option the state ChangeLevel left is used.
  if (options.roomsAhead == GenerationOptions::Ahead::All)
    while (ZEK::ArchetypeManager::Get()->PrepareStep(1.0)) {
    }
  AddBarePlayer();
  // Seeded after the level load, so draws made while loading do not shift the sequence and a seed
  // gives the same start each time.
  ZEK::SeedRandom15(seed);
  GenerationResult result;
  const std::size_t boxesBefore = ZEKTest::RecordedBoxes().size();
  // If nothing is pending at the start, no frame is played and the run counts as finished; at
  // maxFrames it ends unfinished.
  while (result.frames < options.maxFrames && generationPending) {
    const auto start = std::chrono::steady_clock::now();
    GameTest::PlayFrame(options.frameTime);
    if (options.timeFrames) result.frameSeconds.push_back(Seconds(std::chrono::steady_clock::now() - start));
    ++result.frames;
  }
  result.finished = !generationPending;
  result.rooms = Snapshot();
  for (std::size_t i = boxesBefore; i < ZEKTest::RecordedBoxes().size(); ++i)
    result.messages.push_back(ZEKTest::RecordedBoxes()[i].text);
  // Takes this run's boxes back out: with 2 recorded before and 3 raised, messages gets 3 and the
  // list returns to 2.
  ZEKTest::RecordedBoxes().resize(boxesBefore);
  return result;
}

// An empty list means that every check passed. Problems are gathered rather than stopping at the
// first, except when there are no rooms to look at.
std::vector<std::string> CheckGeneration(const GenerationResult& result) {
  std::vector<std::string> problems;
  if (!result.finished) problems.push_back("generation did not end");
  for (const std::string& message : result.messages) problems.push_back("message box: " + message);
  if (result.rooms.empty()) {
    problems.push_back("no rooms");
    return problems;
  }
  int exits = 0;
  // Counts exit doors, so two in one room make 2 and are reported as well.
  for (const RoomSnapshot& room : result.rooms)
    for (const DoorSnapshot& door : room.doors) exits += !room.movedAway && door.name == "ExitDoor" ? 1 : 0;
  if (exits != 1) problems.push_back(std::to_string(exits) + " exit rooms");
  // j starts after i, so each pair is compared once: 4 rooms make 6 comparisons.
  for (std::size_t i = 0; i < result.rooms.size(); ++i)
    for (std::size_t j = i + 1; j < result.rooms.size(); ++j)
      if (!result.rooms[i].movedAway && !result.rooms[j].movedAway && Overlap(result.rooms[i], result.rooms[j]))
        problems.push_back(result.rooms[i].name + " overlaps " + result.rooms[j].name);
  CheckDoors(result, problems);
  CheckReach(result, problems);
  return problems;
}

// Files with the same name are overwritten, but files found only in the working copy stay, as
// copying removes nothing. Errors go to ec instead of being thrown.
void RestoreCommittedArchetypes() {
  namespace fs = std::filesystem;
  const fs::path committed = fs::path(ZEK_SOURCE_DIR) / "data" / "Archetypes";
  std::error_code ec;
  fs::copy(committed, "data/Archetypes", fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
}

// The destructor searches these names with binary_search, so GetArchetypes has to list them in
// ascending order.
ArchetypeListGuard::ArchetypeListGuard() {
  for (const auto& [name, path] : ZEK::ArchetypeManager::Get()->GetArchetypes()) before.push_back(name);
}

ArchetypeListGuard::~ArchetypeListGuard() {
  ZEK::ArchetypeManager* archetypes = ZEK::ArchetypeManager::Get();
  // Names are collected first and removed afterwards, because removing while walking the list
  // would disturb the walk. Names that vanished during the guard's life are not put back.
  std::vector<std::string> added;
  for (const auto& [name, path] : archetypes->GetArchetypes())
    if (!std::binary_search(before.begin(), before.end(), name)) added.push_back(name);
  for (const std::string& name : added) archetypes->RemoveArchetype(name);
}

// Gives one wall-clock cost in seconds per frame, in order. Input is not stepped here, so its
// state stays as it was.
std::vector<double> TimePlayFrames(int frames, double frameTime) {
  std::vector<double> costs;
  for (int i = 0; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    GameTest::PlayFrame(frameTime);
    costs.push_back(Seconds(std::chrono::steady_clock::now() - start));
  }
  return costs;
}

}  // namespace GenerationTest
