/*
 * Builds a ready-to-draw textured quad: an object with a started transform and a started
 * renderable. The object gets its space pointer here but is neither added to the space's children
 * nor registered by name.
 */
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Model.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEK {

GameObject* CreateSpriteObject(Space* space, const std::string& name, const Vector3& position, const Vector2& scale,
                               float rotation, const std::string& texturePath) {
  GameObject* object = Factory::Get()->Create<GameObject>();
  object->SetName(name.c_str());
  TransformComp* transform = object->AddComponent<TransformComp>();
  Renderable* renderable = object->AddComponent<Renderable>();
  transform->SetName("Transform");
  transform->Start();
  // The setters follow Start because it looks up the parent transform they convert against;
  // without a parent, the values go unchanged into both the local and world records.
  transform->SetPosition(position);
  transform->SetScale(scale);
  transform->SetRotation(rotation);
  object->space = space;
  if (!renderable) return object;  // a foreign creator under "Renderable"
  renderable->SetName("Renderable");
  renderable->Start();
  // The name too, so a saved sprite names the texture it shows.
  renderable->SetTextureName(texturePath);
  renderable->texture = ResourceManager::Get()->GetResource<Texture>(texturePath);
  renderable->model = ResourceManager::Get()->GetResource<Model>(Renderable::kQuadModel);
  return object;
}

}  // namespace ZEK
