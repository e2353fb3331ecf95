// Writes the game's content into data/ through the steps the folder's files
// register. Usage: GameContent [data folder], default "data".
#include "GameContent.h"

#include <cstdio>
#include <map>
#include <utility>

namespace GameContent {

namespace {

// Keyed by (level step, name): the levels come last.
std::map<std::pair<bool, std::string>, Step>& Steps() {
  static std::map<std::pair<bool, std::string>, Step> steps;
  return steps;
}

}  // namespace

bool AddStep(const char* name, Step step, bool level) { return Steps().emplace(std::pair(level, name), step).second; }

}  // namespace GameContent

int main(int argc, char** argv) {
  const std::string data = argc > 1 ? argv[1] : "data";
  bool ok = true;
  for (const auto& [key, step] : GameContent::Steps()) {
    if (step(data)) continue;
    std::fprintf(stderr, "GameContent: step \"%s\" did not write everything\n", key.second.c_str());
    ok = false;
  }
  return ok ? 0 : 1;
}
