#include "Engine/Graphics/TileMapSystem.h"

#include <algorithm>
#include <map>

#include "Engine/Graphics/Graphics.h"
#include "Engine/Scene/GameObject.h"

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
  std::map<Space*, std::size_t> before;
  for (auto& [space, list] : graphics->renderLists) before[space] = list.size();
  graphics->AddRenderables(object, object->space);
  // AddRenderables appends at most one entry and never looks: drop it when it was there already.
  for (auto& [space, list] : graphics->renderLists) {
    auto known = before.find(space);
    const std::size_t old = known == before.end() ? 0 : known->second;
    if (list.size() <= old) continue;
    const auto end = list.begin() + static_cast<std::ptrdiff_t>(old);
    if (std::find(list.begin(), end, list.back()) != end) list.pop_back();
  }
}

}  // namespace ZEK
