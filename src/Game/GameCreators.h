#pragma once
// The creator table the editor's start-up registers: every type name that
// level and archetype files may name, engine and game classes together, in
// the fixed order of kCreatorOrder. The game's own classes are listed in
// GameCreators.cpp (one line each); their place in the table comes from
// kCreatorOrder, so a line may go anywhere in that list. A name of the order
// that has no class yet is left out; a game class missing from the order is
// appended after the ordered ones.
#include <vector>

#include "Engine/Factory/CreatorTable.h"

namespace ZEK {

// The 61 registered names, in registration order.
extern const char* const kCreatorOrder[61];

// The table in its registration order: the engine's classes and the game's built ones.
std::vector<CreatorEntry> GameCreatorTable();

}  // namespace ZEK
