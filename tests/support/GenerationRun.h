#pragma once
// One real generation of a room-based level, with no window: the engine set up
// as a test fixture sets it up, the committed level loaded through the level
// manager, a bare "Player" added when the level has none (the room flow waits
// for one), then play frames at a fixed frame time and no sleep until the room
// flow ends generation or the frame limit is reached. The pictures of the level's
// resource list are loaded as the program loads them. The result is a snapshot
// of the rooms and doors the level ended with, the cost of the frames played
// while generation was pending, and the problems CheckGeneration finds.
//
// The run leaves its level loaded; the next run (or the caller) resets the
// engine. It owns nothing beyond its result.
#include <string>
#include <vector>

namespace GenerationTest {

struct DoorSnapshot {
  std::string name;
  char letter = 0;
  int linkedRoom = -1;  // index in the snapshot's rooms, -1 without a live link
  char linkedLetter = 0;
  bool linksBack = false;  // the linked door's own link is this door
};

struct RoomSnapshot {
  std::string name, roomName;
  float x = 0, y = 0, width = 0, height = 0;
  bool movedAway = false;  // the dead end the exit room replaced
  std::vector<DoorSnapshot> doors;
};

struct GenerationOptions {
  double frameTime = 1.0 / 60.0;
  int maxFrames = 60 * 120;
  bool timeFrames = false;  // measure every frame played while generation is pending
  // As played, the level's rooms and tiles are made ahead in the frames that build none;
  // None reads every one from its file when it is built; All makes every planned one
  // before the first frame.
  enum class Ahead { AsPlayed, None, All } roomsAhead = Ahead::AsPlayed;
};

struct GenerationResult {
  bool finished = false;  // generation ended within the frame limit
  int frames = 0;
  std::vector<double> frameSeconds;  // the cost of each frame played while generation was pending
  std::vector<RoomSnapshot> rooms;
  std::vector<std::string> messages;  // message boxes shown while the level grew (a picture not loaded)

  // The rooms that make up the level (the moved-away dead end left out).
  int PlacedRooms() const;
};

GenerationResult RunGeneration(const std::string& level, unsigned seed, const GenerationOptions& options = {});

// What must hold of every generated level, one line per fault: generation ended with no
// message box, exactly one exit room, no two rooms overlap, every door that opens leads
// into the room beside it through a door facing back, and every room can be reached from
// the first.
std::vector<std::string> CheckGeneration(const GenerationResult& result);

// The cost of each of frames play frames of the loaded level, timed the same way.
std::vector<double> TimePlayFrames(int frames, double frameTime);

// Resets what RunGeneration set up: the scene, the engine's lists and the editor.
void ResetEngine();

// The committed archetype files and index copied over the scratch copy's again: tests that
// save archetypes under committed names leave their own files behind.
void RestoreCommittedArchetypes();

// Runs read the committed archetype index; while a guard lives the names they add are
// taken out again at its end, so later tests find the archetype list as they left it.
class ArchetypeListGuard {
 public:
  ArchetypeListGuard();
  ~ArchetypeListGuard();
  ArchetypeListGuard(const ArchetypeListGuard&) = delete;
  ArchetypeListGuard& operator=(const ArchetypeListGuard&) = delete;

 private:
  std::vector<std::string> before;
};

}  // namespace GenerationTest
