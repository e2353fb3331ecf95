#pragma once
// The game-content generator: each file of this folder adds the steps that
// write its part of data/ (weapon files, enemy positions, room archetypes,
// levels, ...) with GAME_CONTENT_STEP. The steps run in the order of their
// names, each given the data folder; a step answers false when it could not
// write everything, which makes the generator end with code 1 after running
// the rest. Deterministic: no clock, and random draws only from a seeded
// Random15.
#include <string>

namespace GameContent {

using Step = bool (*)(const std::string& dataFolder);

// Registers a step under name (unique); used through GAME_CONTENT_STEP.
bool AddStep(const char* name, Step step);

}  // namespace GameContent

#define GAME_CONTENT_STEP(name, function) \
  [[maybe_unused]] static const bool kGameContentStep_##function = ::GameContent::AddStep(name, function)
