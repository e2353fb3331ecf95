#pragma once
// The fill floor of a whole game frame: the cheapest frame that fills as many
// pixels, that is window-sized blended quads of one texture, one draw call
// each, the last one cut to the remainder, cleared, swapped and finished like
// a frame. On software GL every pixel costs, so a frame is judged by its ratio
// to this floor, drawn in turn within the same run.
//
// The floor lives in a space of its own that is not in the scene (the game's
// frame draws every scene space), owned by the caller through Floor. The same
// helper with the same arguments lives in RenderedFrame.h on the branch that
// batches the drawing (FloorLook, BuildFloor, DrawFloorFrame); once that is
// merged, the game-frame benchmark can take it instead and this file can go.
#include <cstdint>
#include <memory>

#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "RenderedFrame.h"

namespace FillFloor {

// What the quads draw like: a texture and the size in pixels one repeat of it covers.
struct Look {
  const char* texture = ".\\data\\Images\\Default.png";
  float texelRepeat = 64;
};

// A space outside the scene holding quads over pixels pixels of a width by height window.
class Floor {
 public:
  Floor(std::uint64_t pixels, const Look& look, int width, int height) : space(std::make_unique<ZEK::Space>()) {
    space->SetName("Floor");
    const std::uint64_t layer = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    for (std::uint64_t left = pixels; left > 0;) {
      const float h = left >= layer ? static_cast<float>(height) : static_cast<float>(left) / static_cast<float>(width);
      left -= left >= layer ? layer : left;
      // A cut quad sits at the bottom of the window.
      auto* sprite =
          Add((h - static_cast<float>(height)) / 2, static_cast<float>(width), h)->AddComponent<ZEK::Renderable>();
      sprite->Start();
      sprite->texture = ZEK::ResourceManager::Get()->GetResource<ZEK::Texture>(look.texture);
      sprite->texLoop = true;
      sprite->texScale = {static_cast<float>(width) / look.texelRepeat, h / look.texelRepeat};
    }
    ZEK::GameObject* eye = Add(0, 1, 1);
    auto* camera = eye->AddComponent<ZEK::Camera>();
    camera->SetTransform(eye->GetComponent<ZEK::TransformComp>());
    camera->viewrectX = static_cast<float>(width);
    camera->viewrectY = static_cast<float>(height);
    camera->SetViewport(0, 0, static_cast<float>(width), static_cast<float>(height));
    eye->GetComponent<ZEK::TransformComp>()->SetPosition({0, 0, 20});
    camera->UpdateMatrices();
    ZEK::Graphics::Get()->AddCamera(camera, space.get());
  }
  ~Floor() {
    ZEK::Graphics* graphics = ZEK::Graphics::Get();
    graphics->renderLists.erase(space.get());
    graphics->cameraLists.erase(space.get());
  }
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;

  void Draw() { DrawFrame(space.get()); }

 private:
  ZEK::GameObject* Add(float y, float w, float h) {
    auto* object = new ZEK::GameObject();
    object->space = space.get();
    space->AddChild(object);
    auto* transform = object->AddComponent<ZEK::TransformComp>();
    transform->SetPosition({0, y, 0});
    transform->SetScale({w, h});
    return object;
  }

  std::unique_ptr<ZEK::Space> space;
};

}  // namespace FillFloor
