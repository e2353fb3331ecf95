// Adding components by their selector entry.
#include "Engine/Editor/ComponentSelector.h"

#include "Engine/Editor/GameEditor.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Model.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/MessageBox.h"

namespace ZEK {

// Built once on the first call, so the returned reference stays valid. Order matters: indices 0 to
// 6, Renderable to SkeletonRenderable, lie below kFirstGameComponentEntry, so an entry inserted
// among them needs that constant raised too.
const std::vector<std::string>& ComponentSelectorNames() {
  static const std::vector<std::string> names = {"Renderable",
                                                 "Transform",
                                                 "RigidBody",
                                                 "Collider",
                                                 "Emitter",
                                                 "SkeletonAnimComp",
                                                 "SkeletonRenderable",
                                                 "PlayerBehavior",
                                                 "CameraController",
                                                 "PlayerController",
                                                 "ZOrderer",
                                                 "ArrowBehavior",
                                                 "SatyrBehavior",
                                                 "SkeletonBehavior",
                                                 "RangedCyclopsBehavior",
                                                 "Scroller",
                                                 "EnemyDirector",
                                                 "Breakables",
                                                 "Evrin",
                                                 "BossBehavior",
                                                 "BossAnimController",
                                                 "FuriesBehavior",
                                                 "furyAttack",
                                                 "Checkers",
                                                 "DefaultRooms",
                                                 "Doors",
                                                 "Spawners",
                                                 "RoomFlow",
                                                 "SpineBoyController",
                                                 "PlayerAnimController",
                                                 "EnemySpawner",
                                                 "DummySpawner",
                                                 "TestButton",
                                                 "InteractableBehavior",
                                                 "ExitButton",
                                                 "GoToMainButton",
                                                 "ResumeButton",
                                                 "SkeletonAnimController",
                                                 "FuriesAnimController",
                                                 "CyclopsAnimController",
                                                 "SatyrAnimController",
                                                 "RoomTransitions",
                                                 "HudDrops",
                                                 "Clouds",
                                                 "Intros",
                                                 "AnimatedBG",
                                                 "PauseButton",
                                                 "EvrinAnimation",
                                                 "Drops",
                                                 "Display_Controls"};
  return names;
}

// Entries other than these two are passed on unchanged, so their spelling must match the type name
// the Factory knows.
std::string ComponentTypeOfEntry(const std::string& entry) {
  if (entry == "Transform") return "TransformComp";
  if (entry == "Collider") return "ICollider";
  return entry;
}

// Appends without clearing, so a second call on the same editor would list the entries twice.
void FillComponentNames(GameEditor& editor) {
  const std::vector<std::string>& names = ComponentSelectorNames();
  editor.componentNames.insert(editor.componentNames.end(), names.begin(), names.end());
}

namespace {

// Makes the component and attaches it to object, but neither names nor starts it;
// AddComponentByName does that by kind.
IComp* MakeComponent(GameEditor& editor, GameObject* object, const std::string& entry) {
  const std::string type = ComponentTypeOfEntry(entry);
  const ICreator* creator = Factory::Get()->FindCreator(type.c_str());
  // MakesComponent is asked before Create, so a type the Factory knows but that is no component is
  // not built at all.
  IBase* made = creator && creator->MakesComponent() ? Factory::Get()->Create(type.c_str()) : nullptr;
  IComp* component = dynamic_cast<IComp*>(made);
  if (!component) {
    // Reached with null when nothing was made, which delete accepts, or with an object that failed
    // the cast and has no owner yet.
    delete made;
    editor.ui.consoleMessages.push_back("Component Error: no component type " + type + " to add");
    return nullptr;
  }
  // The owner is set before the component joins the list, so the caller gets a component that
  // already knows its object when it calls Start.
  component->owner = object;
  object->components.push_back(component);
  return component;
}

// Gives a new sprite a default picture and the quad model. The name is set first because the
// texture lookup reads it back from the sprite, and Start comes last, when texture and model are
// in place.
void SetUpSprite(Renderable* sprite) {
  ResourceManager* resources = ResourceManager::Get();
  sprite->SetTextureName(std::string(".\\data\\Images\\") + "Default.png");
  sprite->texture = resources->GetResource<Texture>(sprite->GetTextureName());
  sprite->model = resources->GetResource<Model>(Renderable::kQuadModel);
  sprite->Start();
}

// The name goes to the emitter that FindComponent returns, which need not be the one just added
// when the object has several.
void NameFirstEmitter(GameObject* object) {
  if (IComp* first = object->FindComponent("Emitter")) first->SetName("Emitter");
}

}  // namespace

// Checks the request, makes the component, then sets it up by kind. The kinds differ in whether
// they are started and whether they are left switched on, so a new entry that needs a Start needs
// its own branch.
IComp* AddComponentByName(GameEditor& editor, int index) {
  GameObject* object = editor.selection;
  // The negative test must come before the cast, since -1 as std::size_t would be a huge number.
  if (!object || index < 0 || static_cast<std::size_t>(index) >= editor.componentNames.size()) return nullptr;
  const std::string entry = editor.componentNames[static_cast<std::size_t>(index)];
  const bool isEmitter = entry == "Emitter";
  // The search uses the mapped type name: for "Transform" it looks for a TransformComp. Searching
  // by the entry text would ask for a different string than the one the Factory is given.
  if (!isEmitter && object->FindComponent(ComponentTypeOfEntry(entry).c_str())) return nullptr;
  IComp* component = MakeComponent(editor, object, entry);
  if (!component) return nullptr;
  // Emitters leave here, so they get neither the entry name set below nor a change to their
  // enabled flag.
  if (isEmitter) {
    NameFirstEmitter(object);
    return component;
  }
  // The name is the entry text, not the type: a TransformComp made here is named "Transform".
  component->SetName(entry.c_str());
  if (entry == "Renderable") {
    if (Renderable* sprite = dynamic_cast<Renderable*>(component)) SetUpSprite(sprite);
  } else if (entry == "Transform") {
    // A camera already on the object is handed the new transform, and its matrices are then
    // recomputed from it.
    if (Camera* camera = object->GetComponent<Camera>()) {
      camera->SetTransform(dynamic_cast<TransformComp*>(component));
      camera->UpdateMatrices();
    }
  } else if (entry == "RigidBody") {
    // Started first and then switched off, while a collider is started and its enabled flag is
    // left alone.
    component->Start();
    component->SetEnabled(false);
  } else if (entry == "Collider") {
    component->Start();
  } else {
    // The remaining kinds, SkeletonAnimComp and the game behaviours among them, are switched off
    // without a Start from here.
    component->SetEnabled(false);
  }
  return component;
}

// Repeats the selection and index tests because it reads the entry's name itself before handing
// over. The skeleton rule lives here alone, so a direct call to AddComponentByName does not apply
// it.
IComp* AddSelectedComponent(GameEditor& editor, int index) {
  if (!editor.selection || index < 0 || static_cast<std::size_t>(index) >= editor.componentNames.size()) return nullptr;
  // The SkeletonRenderable has to be added first; the refusal comes before anything is made, so
  // the object is unchanged.
  if (editor.componentNames[static_cast<std::size_t>(index)] == "SkeletonAnimComp" &&
      !editor.selection->FindComponent("SkeletonRenderable")) {
    ShowMessageBox("Component Error", "Object must have a SkeletonRenderable to add a SkeletonAnimComp",
                   MessageBoxButtons::Ok);
    return nullptr;
  }
  return AddComponentByName(editor, index);
}

}  // namespace ZEK
