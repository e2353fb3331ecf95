#pragma once
// TileMapSystem is the process-wide list of started tile maps (not owned). A
// tile map joins it once in Start and leaves it in its destructor; the level
// change empties it and the program's shutdown deletes the system. A
// static-pointer singleton created on first use; Peek never creates it, so
// teardown paths do not bring it back.
#include <vector>

#include "Engine/IBase.h"

namespace ZEK {

class GameObject;
class TileMap;

class TileMapSystem : public IBase {
 public:
  static TileMapSystem* Get();
  static TileMapSystem* Peek();
  static void Destroy();
  ~TileMapSystem() override;

  // Appends the map unless it is listed already.
  void Add(TileMap* map);
  // Takes out the first entry that is this map.
  void Remove(const TileMap* map);
  void Clear() { maps.clear(); }

  std::vector<TileMap*> maps;
};

// Graphics::AddRenderables for a drawable's start, without listing any drawable
// twice when the start runs again.
void AddRenderablesOnce(GameObject* object);

}  // namespace ZEK
