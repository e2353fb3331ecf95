/*
 * Prepares a clean scene and fills it with just enough objects for a camera pass to draw. Set-up
 * loads the white texture and the quad model, then empties the render lists and the Scene, so each
 * test starts without objects from the one before. Sprites and cameras are both built on a plain
 * object that already has its transform, and are started by hand because no game loop runs here.
 * The returned pointers stay owned by the Scene; a test may change them before it renders but must
 * not delete them.
 */
#pragma once
// Builds small scenes for the drawing tests: objects with a transform, sprites
// and registered cameras in named spaces, all owned by the Scene.
#include <string>

#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/Graphics/Model.h"
#include "Engine/Graphics/ShaderProgram.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "GraphicsFixture.h"

namespace ZEKTest {

inline const char* const kWhite = ".\\data\\Images\\Default.png";

class GraphicsSceneTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ZEK::RegisterAssetImporters();
    ZEK::ResourceManager::Get()->Load(kWhite, true);
    ZEK::ResourceManager::Get()->Load(ZEK::Renderable::kQuadModel, true);
    ZEK::Graphics::Get()->ClearRenderLists();
    ZEK::Scene::Get()->Reset();
  }
  // The callbacks may refer to locals of the finished test, so they are dropped first. The render
  // lists go before the Scene, so they keep no pointers to objects the reset removes.
  void TearDown() override {
    ZEK::Graphics* graphics = ZEK::Graphics::Get();
    graphics->isPlaying = nullptr;
    graphics->isMapExpanded = nullptr;
    graphics->ClearRenderLists();
    ZEK::Scene::Get()->Reset();
  }

  static ZEK::Space* SpaceNamed(const char* name) { return ZEK::Scene::Get()->AddSpace(name); }

  static ZEK::GameObject* MakeObject(ZEK::Space* space, const char* name, ZEK::Vector3 at, ZEK::Vector2 scale) {
    auto* object = new ZEK::GameObject();
    object->SetName(name);
    object->space = space;
    // From here the space holds the object, so callers never free it.
    space->AddChild(object);
    auto* transform = object->AddComponent<ZEK::TransformComp>();
    transform->SetPosition(at);
    transform->SetScale(scale);
    return object;
  }

  static ZEK::Renderable* AddSprite(ZEK::Space* space, ZEK::Vector3 at, ZEK::Vector2 scale, const std::string& texture,
                                    const float tint[4]) {
    ZEK::GameObject* object = MakeObject(space, "sprite", at, scale);
    auto* sprite = object->AddComponent<ZEK::Renderable>();
    sprite->Start();
    // Texture and tint are set after Start, so nothing Start puts there can replace them.
    sprite->texture = ZEK::ResourceManager::Get()->GetResource<ZEK::Texture>(texture);
    for (int i = 0; i < 4; ++i) sprite->tint[i] = tint[i];
    return sprite;
  }

  // A camera at (x, y, 20) seeing one world unit per pixel, registered for its space.
  static ZEK::Camera* AddCamera(ZEK::Space* space, const char* name, float x = 0, float y = 0) {
    ZEK::GameObject* object = MakeObject(space, name, {x, y, 20}, {1, 1});
    auto* camera = object->AddComponent<ZEK::Camera>();
    camera->Start();
    // The matrices are computed here by hand, after the transform is set; a test that moves the
    // camera later must update them again.
    camera->UpdateMatrices();
    ZEK::Graphics::Get()->AddCamera(camera, space);
    return camera;
  }
};

}  // namespace ZEKTest
