#pragma once
// Objects for the drawable tests: a scene reset to its lone "Main" space and
// objects placed in it that the space owns (deleted by the next reset).
#include "Engine/Graphics/Graphics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEKTest {

inline ZEK::Space* FreshScene() {
  ZEK::Graphics::Get()->ClearRenderLists();
  ZEK::Scene::Get()->Reset();
  return ZEK::Scene::Get()->spaces.front();
}

// A named object of space, with a transform at (x, y, 0) of scale (sx, sy).
inline ZEK::GameObject* AddObject(ZEK::Space* space, const char* name, float x, float y, float sx, float sy) {
  auto* object = new ZEK::GameObject();
  object->SetName(name);
  object->space = space;
  space->AddChild(object);
  space->RegisterObject(object);
  auto* transform = object->AddComponent<ZEK::TransformComp>();
  transform->SetScale({sx, sy});
  transform->SetPosition({x, y, 0});
  return object;
}

}  // namespace ZEKTest
