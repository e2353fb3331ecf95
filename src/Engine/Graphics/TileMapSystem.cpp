#include "Engine/Graphics/TileMapSystem.h"

#include <algorithm>

#include "Engine/Graphics/Graphics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"

namespace ZEK {

namespace {
TileMapSystem* instance = nullptr;
}  // namespace

TileMapSystem* TileMapSystem::Get() {
  if (!instance) instance = new TileMapSystem();
  return instance;
}

TileMapSystem* TileMapSystem::Peek() { return instance; }

void TileMapSystem::Destroy() {
  delete instance;
  instance = nullptr;
}

TileMapSystem::~TileMapSystem() {
  if (instance == this) instance = nullptr;
}

void TileMapSystem::Add(TileMap* map) {
  if (map && std::find(maps.begin(), maps.end(), map) == maps.end()) maps.push_back(map);
}

void TileMapSystem::Remove(const TileMap* map) {
  auto it = std::find(maps.begin(), maps.end(), map);
  if (it != maps.end()) maps.erase(it);
}

void AddRenderablesOnce(GameObject* object) {
  if (!object) return;
  Graphics* graphics = Graphics::Get();
  // AddRenderables appends at most one entry, to the object's space's list or (tile maps and
  // particles) the first space's, and never looks: drop the entry when it was there already.
  // Only those two lists are looked at: the render lists keep the keys of spaces long gone.
  Graphics::RenderList* lists[2] = {&graphics->GetRenderList(object->space),
                                    &graphics->GetRenderList(Scene::Get()->FirstSpace())};
  const std::size_t sizes[2] = {lists[0]->size(), lists[1]->size()};
  graphics->AddRenderables(object, object->space);
  for (int i = 0; i < 2; ++i) {
    Graphics::RenderList& list = *lists[i];
    if (list.size() <= sizes[i]) continue;
    const auto end = list.begin() + static_cast<std::ptrdiff_t>(sizes[i]);
    if (std::find(list.begin(), end, list.back()) != end) list.pop_back();
    return;
  }
}

}  // namespace ZEK
