// The editor's object commands and the object list.
#include <algorithm>

#include "Engine/Editor/EditorWindowState.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEK {

// Creates, lists, forgets and pastes the objects that the editor works on. objectList is the
// shared state: creation and pasting append to it, a rebuild replaces it with the tree of the
// current space, and ForgetTree strikes out a tree that is leaving. objectCount is set again after
// these changes to match its size. ForgetTree must run while the tree can still be read.
GameObject* GameEditor::CreateEmptyObject() {
  GameObject* object = Factory::Get()->Create<GameObject>();
  object->SetName("New Empty");
  TransformComp* transform = object->AddComponent<TransformComp>();
  transform->SetName("Transform");
  // The 2D position and the 3D translation describe the same place, so both are set.
  transform->local.position = {-200.0f, 0.0f};
  transform->local.translation = {-200.0f, 0.0f, 0.0f};
  transform->local.scale = {100.0f, 100.0f};
  transform->local.rotation = 0.0f;
  // Without a current space the object still enters objectList but has no parent.
  if (currentSpace) {
    currentSpace->AddChild(object);
    object->space = currentSpace;
    currentSpace->RegisterObject(object);
  }
  objectList.push_back(object);
  objectCount = static_cast<int>(objectList.size());
  return object;
}

// Adds one level only; callers reach deeper levels by walking the list as it grows.
void GameEditor::AppendChildrenToObjectList(GameObject* object) {
  if (!object) return;
  for (GameObject* child : object->children) {
    objectList.push_back(child);
    objectCount = static_cast<int>(objectList.size());
  }
}

void GameEditor::AppendTreeToObjectList(GameObject* object) {
  if (!object) return;
  // Only entries from here on are expanded. With 5 objects listed, the new one gets index 5 and
  // its children start at 6, and the older five are not expanded again.
  const std::size_t start = objectList.size();
  objectList.push_back(object);
  for (std::size_t i = start; i < objectList.size(); ++i) AppendChildrenToObjectList(objectList[i]);
  objectCount = static_cast<int>(objectList.size());
}

void GameEditor::ForgetTree(const GameObject* object) {
  // The whole tree is collected before anything is erased. object must not be null, and its
  // children must still be attached and alive.
  std::vector<const GameObject*> tree = {object};
  for (std::size_t i = 0; i < tree.size(); ++i)
    tree.insert(tree.end(), tree[i]->children.begin(), tree[i]->children.end());
  auto inTree = [&tree](const GameObject* o) { return std::find(tree.begin(), tree.end(), o) != tree.end(); };
  std::erase_if(objectList, inTree);
  std::erase_if(lightQueue, inTree);
  for (const GameObject* member : tree) ForgetObject(member);
  // This reads through firstCamera, so the camera must not have been destroyed yet.
  if (firstCamera && inTree(firstCamera->GetOwner())) firstCamera = nullptr;
  EditorWindowState& windows = WindowState();
  std::erase_if(windows.dragList, inTree);
  if (inTree(windows.editedObject)) windows.editedObject = nullptr;
  objectCount = static_cast<int>(objectList.size());
}

void GameEditor::ListTree(Space* space) {
  objectList.clear();
  if (space) objectList = space->children;
  objectCount = static_cast<int>(objectList.size());
  for (std::size_t i = 0; i < objectList.size(); ++i) AppendChildrenToObjectList(objectList[i]);
}

void GameEditor::RebuildObjectList() {
  ListTree(currentSpace);
  Scene* scene = Scene::Get();
  for (Space* space : scene->GetSpaces())
    for (GameObject* object : objectList)
      if (object->space == space) space->RegisterObject(object);
  Levels::FindFirstCamera(*this);
  // Every flag is noted before any goes off: switching a parent off switches its children too.
  if (!playing)
    for (GameObject* object : objectList) editModeFlags.Remember(object);
  // Edit mode switches the listed objects off and play mode switches them on.
  for (GameObject* object : objectList) object->SetEnabled(playing);
  for (Space* space : scene->GetSpaces()) space->Start();
}

// Compares addresses without reading the object.
void GameEditor::ForgetObject(const GameObject* object) {
  if (!object) return;
  if (selection == object) selection = nullptr;
  if (clipboard == object) clipboard = nullptr;
  std::erase(pickedObjects, object);
}

void GameEditor::Paste() {
  // Only an object still in the edited tree can be copied; anything else may be gone.
  const bool live =
      std::find(objectList.begin(), objectList.end(), clipboard) != objectList.end() && !clipboard->pendingDestruction;
  // The clipboard is read only once its address was found in the list. On failure it is dropped,
  // so later pastes do nothing until something is copied again.
  if (!live || !currentSpace) {
    clipboard = nullptr;
    return;
  }
  // Taken before the copy is appended, so the loop at the end expands just the copy and its
  // descendants.
  const std::size_t start = static_cast<std::size_t>(std::max(objectCount, 0));
  json copied = json::object();
  // Going through JSON gives the copy its own components and children instead of sharing the
  // original's.
  clipboard->ToJson(copied);
  GameObject* object = Factory::Get()->Create<GameObject>();
  currentSpace->AddChild(object);
  object->space = currentSpace;
  object->FromJson(copied);
  object->name = clipboard->name;
  if (!clipboard->archetypeName.empty()) object->archetypeName = clipboard->archetypeName;
  object->Initialize();
  object->SetEnabled(false);
  if (TransformComp* transform = object->GetComponent<TransformComp>()) {
    // The copy appears at the editor camera's x and y but keeps its own depth: a camera at (50,
    // 20, 300) and an object at z 5 give (50, 20, 5). Without an editor transform, x and y are 0.
    const Vector3 at = editorTransform ? editorTransform->local.translation : Vector3{};
    transform->SetPosition({at.x, at.y, transform->world.translation.z});
  }
  objectList.push_back(object);
  objectCount = static_cast<int>(objectList.size());
  for (std::size_t i = std::min(start, objectList.size()); i < objectList.size(); ++i)
    AppendChildrenToObjectList(objectList[i]);
  object->Start();
}

}  // namespace ZEK
