#pragma once
// The game-content generator: each file of this folder adds the steps that
// write its part of data/ (weapon files, enemy positions, room archetypes,
// ...) with GAME_CONTENT_STEP, and the levels with GAME_CONTENT_LEVEL, which
// run after every other step because a level's resource list reads the
// archetype files. Within each group steps run in the order of their names,
// each given the data folder; a step answers false when it could not
// write everything, which makes the generator end with code 1 after running
// the rest. Deterministic: no clock, and random draws only from a seeded
// Random15.
#include <string>

namespace GameContent {

using Step = bool (*)(const std::string& dataFolder);

// Registers a step under name (unique in its group); used through the macros below.
bool AddStep(const char* name, Step step, bool level = false);

}  // namespace GameContent

#define GAME_CONTENT_STEP(name, function) \
  [[maybe_unused]] static const bool kGameContentStep_##function = ::GameContent::AddStep(name, function)
#define GAME_CONTENT_LEVEL(name, function) \
  [[maybe_unused]] static const bool kGameContentStep_##function = ::GameContent::AddStep(name, function, true)
