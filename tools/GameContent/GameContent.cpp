// Writes the game's content into data/ through the steps the folder's files
// register. Usage: GameContent [data folder], default "data".
#include "GameContent.h"

#include <cstdio>
#include <map>

namespace GameContent {

namespace {

std::map<std::string, Step>& Steps() {
  static std::map<std::string, Step> steps;
  return steps;
}

}  // namespace

bool AddStep(const char* name, Step step) { return Steps().emplace(name, step).second; }

}  // namespace GameContent

int main(int argc, char** argv) {
  const std::string data = argc > 1 ? argv[1] : "data";
  bool ok = true;
  for (const auto& [name, step] : GameContent::Steps()) {
    if (step(data)) continue;
    std::fprintf(stderr, "GameContent: step \"%s\" did not write everything\n", name.c_str());
    ok = false;
  }
  return ok ? 0 : 1;
}
