#pragma once
// The creator table: the type names the editor's start-up registers with the
// Factory, in a fixed order, each with the function that makes its creator.
// The engine lists its own classes (EngineCreators); the game's table lists
// every class, its own and the engine's, in the fixed order, and reaches the
// engine through GameHooks::creators. RegisterCreators registers the installed
// table, or the engine's own when no game is installed; an entry without a
// maker (a name the engine does not know) is skipped with one console line.
#include <string>
#include <vector>

#include "Engine/Factory/Factory.h"

namespace ZEK {

struct CreatorEntry {
  std::string name;
  ICreator* (*make)() = nullptr;
};

template <class T>
ICreator* MakeCreator() {
  return new TCreator<T>();
}

template <class T>
CreatorEntry Creator(const char* name) {
  return {name, &MakeCreator<T>};
}

// The engine's classes, in the order the full table gives them.
const std::vector<CreatorEntry>& EngineCreators();
// The engine's entry of that name, or null.
const CreatorEntry* FindEngineCreator(const std::string& name);

}  // namespace ZEK
