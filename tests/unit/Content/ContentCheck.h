#pragma once
// The content check: reads data/ below the working directory with the engine's
// own readers and answers every problem as one line naming the file and the
// missing or malformed name. An empty answer means the content is sound.
#include <string>
#include <vector>

namespace ContentCheck {

using Problems = std::vector<std::string>;

// Every level parses; every picture, sound and skeleton it or an archetype it can
// create refers to exists with that exact spelling and is in its resource list.
Problems CheckLevels();
// In every space after the first, no picture or text is drawn after a nearer picture that
// lies over it or over the whole view.
Problems CheckDrawOrder();
// Every room with an enemy spawner carries an EnemyDirector (levels and archetypes).
Problems CheckEnemyRooms();
// Archetype index and files, resource lists, spawn-position and weapon files parse.
Problems CheckDataFiles();
// Every handled collision pair has a row in the collision table.
Problems CheckCollisionTable();
// All of data/ within the budget, no texture side over the limit.
Problems CheckBudget();

}  // namespace ContentCheck
