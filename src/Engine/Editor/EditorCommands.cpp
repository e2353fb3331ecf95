// The editor's create commands and the deletion of the selection.
#include <algorithm>

#include "Engine/Editor/EditorWindowState.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Light.h"
#include "Engine/Graphics/Components/ParticleSystem.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/GraphicsOps.h"
#include "Engine/Graphics/Model.h"
#include "Engine/Graphics/ShaderProgram.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/TileMapSystem.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEK {

namespace {

// These paths double as resource keys and stored texture names, so AddSprite passes the same
// string to the resource manager and to SetTextureName.
constexpr const char* kDefaultImage = ".\\data\\Images\\Default.png";
constexpr const char* kPointLightImage = ".\\data\\Images\\PointLight.png";
constexpr const char* kFontImage = ".\\data\\Fonts\\OpenSans-Regular.png";

// Links both ways: the space gains the object as a child, and the object gets the back pointer
// that DeleteSelectedObject later reads to find its space. With a null space neither link is made.
GameObject* NewObject(const char* name, Space* space) {
  GameObject* object = Factory::Get()->Create<GameObject>();
  object->SetName(name);
  if (space) {
    space->AddChild(object);
    object->space = space;
  }
  return object;
}

TransformComp* AddTransform(GameObject* object) {
  TransformComp* transform = object->AddComponent<TransformComp>();
  transform->SetName("Transform");
  return transform;
}

void PlaceWorld(TransformComp* transform, const Vector3& at, const Vector2& scale) {
  transform->SetPosition(at);
  transform->SetScale(scale);
  transform->SetRotation(0.0f);
}

// Returns the sprite without starting it, so the caller decides when Start runs; CreateLightObject
// uses this to add its Light component first.
Renderable* AddSprite(GameObject* object, const char* image) {
  ResourceManager* resources = ResourceManager::Get();
  Renderable* sprite = object->AddComponent<Renderable>();
  sprite->SetName("Renderable");
  sprite->texture = resources->GetResource<Texture>(image);
  sprite->model = resources->GetResource<Model>(Renderable::kQuadModel);
  sprite->SetTextureName(image);
  return sprite;
}

}  // namespace

// Depth is dropped, so new objects land under the camera on the z = 0 plane: a camera at (50, -20,
// 80) gives (50, -20, 0). Without an editor transform the result is a default Vector3.
Vector3 GameEditor::CameraPoint() const {
  if (!editorTransform) return {};
  return {editorTransform->local.translation.x, editorTransform->local.translation.y, 0.0f};
}

// Keeps objectCount equal to the size of objectList, as RemoveFromHierarchy does on the way out.
// The name is registered with currentSpace only when the caller asks for it; particle objects do
// not.
void GameEditor::ListCreated(GameObject* object, bool registerName) {
  objectList.push_back(object);
  objectCount = static_cast<int>(objectList.size());
  if (registerName && currentSpace) currentSpace->RegisterObject(object);
}

// Null means there was no current space and nothing was made. On success the new object becomes
// the selection.
GameObject* GameEditor::CreateObject() {
  if (!currentSpace) return nullptr;
  GameObject* object = NewObject("New Object", currentSpace);
  PlaceWorld(AddTransform(object), CameraPoint(), {100.0f, 100.0f});
  AddSprite(object, kDefaultImage)->Start();
  ListCreated(object, true);
  selection = object;
  return object;
}

// The child takes its space from the parent, and the selection is left alone, so pressing the
// command repeatedly makes siblings rather than an ever deeper chain.
GameObject* GameEditor::CreateChildObject(GameObject* parent) {
  if (!parent || !currentSpace) return nullptr;
  GameObject* object = Factory::Get()->Create<GameObject>();
  // A parent named "Door" gives "Door Child". The temporary string lives until the call ends, so
  // its c_str() is valid for SetName.
  object->SetName((parent->name + " Child").c_str());
  parent->AddChild(object);
  object->space = parent->space;
  TransformComp* transform = AddTransform(object);
  AddSprite(object, kDefaultImage)->Start();
  transform->Start();
  PlaceWorld(transform, {0.0f, 0.0f, 0.0f}, {100.0f, 100.0f});
  ListCreated(object, true);
  return object;
}

GameObject* GameEditor::CreateCameraObject() {
  if (!currentSpace) return nullptr;
  GameObject* object = NewObject("New Cam", currentSpace);
  TransformComp* transform = AddTransform(object);
  // Writes the local fields directly instead of using PlaceWorld. The x and y are held twice, in
  // position and in translation, and must agree; translation alone carries the depth of 20.
  transform->local.position = {-200.0f, 0.0f};
  transform->local.translation = {-200.0f, 0.0f, 20.0f};
  transform->local.scale = {100.0f, 100.0f};
  transform->local.rotation = 0.0f;
  Camera* camera = object->AddComponent<Camera>();
  camera->SetName("Camera");
  camera->SetTransform(transform);
  camera->viewrectX = 600.0f;
  camera->viewrectY = 400.0f;
  const float background[4] = {0.13f, 0.13f, 0.13f, 1.0f};
  std::copy(background, background + 4, camera->ClearColor);
  camera->ShouldClearBg = false;
  // Comes after the transform is attached and the view size set, so the matrices are built from
  // the new values.
  camera->UpdateMatrices();
  selection = object;
  return object;
}

GameObject* GameEditor::CreateLightObject() {
  if (!currentSpace) return nullptr;
  GameObject* object = NewObject("Light", currentSpace);
  PlaceWorld(AddTransform(object), CameraPoint(), {100.0f, 100.0f});
  Renderable* sprite = AddSprite(object, kPointLightImage);
  object->AddComponent<Light>()->SetName("Light");
  // Started only now, when the object already holds its transform, sprite and light.
  sprite->Start();
  ListCreated(object, true);
  selection = object;
  return object;
}

// Makes the component before the object, so a refusal leaves no empty object behind in the space.
// The selection does not move to the new object.
GameObject* GameEditor::CreateParticleObject() {
  if (!currentSpace) return nullptr;
  // The creator is asked whether it makes components before anything is created; otherwise an
  // instance of another kind would be lost when dynamic_cast returned null.
  const ICreator* creator = Factory::Get()->FindCreator("ParticleSystem");
  IComp* particles =
      creator && creator->MakesComponent() ? dynamic_cast<IComp*>(Factory::Get()->Create("ParticleSystem")) : nullptr;
  if (!particles) {
    ui.consoleMessages.push_back("Create Error: particle systems are not available");
    return nullptr;
  }
  GameObject* object = NewObject("ParticleSystem", currentSpace);
  TransformComp* transform = AddTransform(object);
  const Vector3 at = CameraPoint();
  transform->local.position = {at.x, at.y};
  transform->local.translation = at;
  transform->local.scale = {100.0f, 100.0f};
  // The component came from the factory by name, not from AddComponent, so its owner and its place
  // in the component list are set by hand.
  particles->owner = object;
  object->components.push_back(particles);
  // Through the component's own reader: it keeps its defaults for every key not set here
  // and loads its pool, quad and program afterwards.
  json settings = json::object();
  particles->ToJson(settings);
  settings["Name"] = "ParticleSystem";
  settings["PositionX"] = settings["PositionY"] = 0.0;
  settings["VelocityX"] = settings["VelocityY"] = 0.0;
  settings["VelocityVarX"] = settings["VelocityVarY"] = 20.0;
  settings["BeginColors"] = {0.0, 0.0, 0.0, 1.0};
  settings["EndColors"] = {1.0, 1.0, 1.0, 1.0};
  settings["SizeBegin"] = 20.0;
  settings["SizeEnd"] = 0.0;
  settings["SizeVariation"] = 0.0;
  settings["RotationSpeed"] = 0.1;
  settings["LifeTime"] = 1.0;
  settings["LifeTimeVar"] = 10.0;
  settings["UseBlending"] = false;
  particles->FromJson(settings);
  particles->SetName("ParticleSystem");
  // Starts the object as a whole, after the settings have been read into the component.
  object->Start();
  ListCreated(object, false);
  return object;
}

GameObject* GameEditor::CreateTextObject() {
  if (!currentSpace) return nullptr;
  GameObject* object = NewObject("New Text", currentSpace);
  // Scale is 1 by 1 here, unlike the 100 by 100 given to sprites.
  PlaceWorld(AddTransform(object), CameraPoint(), {1.0f, 1.0f});
  ResourceManager* resources = ResourceManager::Get();
  TextRenderable* text = object->AddComponent<TextRenderable>();
  text->SetName("TextRenderable");
  text->shaderProgram = resources->GetResource<ShaderProgram>(TextRenderable::kFontProgram);
  text->texture = resources->GetResource<Texture>(kFontImage);
  text->SetTextureName(kFontImage);
  text->model = nullptr;
  text->font = font;
  text->minFilter = text->magFilter = kLinearFilter;
  // Program, texture, font and filters are assigned before Start, and the sample text is set after
  // it.
  text->Start();
  text->SetText("Sample Text...");
  selection = object;
  return object;
}

// Drops the references to the object first, then destroys it. An object without a space of its own
// is treated as belonging to the current one; with no selection nothing happens.
void GameEditor::DeleteSelectedObject() {
  GameObject* doomed = selection;
  if (!doomed) return;
  Space* space = doomed->space ? doomed->space : currentSpace;
  if (space) space->UnregisterObject(doomed);
  Graphics::Get()->RemoveObject(doomed, space);
  RemoveFromHierarchy(doomed);
  selection = nullptr;
  // These lists hold plain pointers that may name the object or one of its descendants, so they
  // are emptied before it goes.
  pickedObjects.clear();
  ForgetWindowObjects();
  // Out of play at once: its behaviours, colliders, bodies and voices stop with its shutdown,
  // and the space deletes it at its next update.
  if (space) {
    space->DestroyObject(doomed);
    return;
  }
  // No space means no later update to delete the object, so it is shut down and deleted here. It
  // is already detached from its parent, which therefore keeps no pointer to it.
  doomed->Shutdown();
  delete doomed;
}

// Takes the object and all its descendants out of the editor's lists and unlinks the root from its
// parent, but deletes nothing: the caller still owns the tree.
void GameEditor::RemoveFromHierarchy(GameObject* object) {
  if (!object) return;
  // The tree stays whole under its root, so whoever deletes the root deletes all of it.
  std::vector<GameObject*> tree = {object};
  // Collects the tree level by level while the vector grows: A with children B and C, and D under
  // B, gives A, B, C, D. An index is used because insertion may reallocate and invalidate
  // iterators.
  for (std::size_t i = 0; i < tree.size(); ++i)
    tree.insert(tree.end(), tree[i]->children.begin(), tree[i]->children.end());
  for (GameObject* member : tree) {
    // Erases every equal entry, so an object listed twice leaves no stale pointer.
    std::erase(objectList, member);
    ForgetObject(member);
    // Tile maps and particle systems are also tracked in lists of their own, which must let go of
    // them too.
    if (const TileMap* map = member->GetComponent<TileMap>()) TileMapSystem::Get()->Remove(map);
    if (const ParticleSystem* particles = member->GetComponent<ParticleSystem>()) RemoveFromParticleList(particles);
  }
  objectCount = static_cast<int>(objectList.size());
  if (object->parent) object->parent->RemoveChild(object);
}

}  // namespace ZEK

namespace ZEK {

// An existing space of that name is reused and gains one more camera. The selection ends on the
// new camera, because CreateCameraObject sets it.
bool CreateSpaceWithCamera(GameEditor& editor, const std::string& name) {
  if (name.empty()) {
    editor.ui.consoleMessages.push_back("Space Error: a space needs a name");
    return false;
  }
  Scene* scene = Scene::Get();
  Space* space = scene->FindSpace(name.c_str());
  if (!space) {
    space = Factory::Get()->Create<Space>();
    space->SetName(name.c_str());
    scene->spaces.push_back(space);
  }
  // CreateCameraObject builds in currentSpace, so the target is swapped in for that one call and
  // the user's space is put back afterwards.
  Space* previous = editor.currentSpace;
  editor.currentSpace = space;
  editor.CreateCameraObject();
  editor.currentSpace = previous;
  return true;
}

}  // namespace ZEK
