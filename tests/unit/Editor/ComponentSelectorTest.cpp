// Adding components by their selector entry.
#include <gtest/gtest.h>

#include "Engine/Audio/Emitter.h"
#include "Engine/Editor/ComponentSelector.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Scratch.h"

using namespace ZEK;

namespace {

// Gives each test an editor with its entry list filled and a selected, empty object in a space of
// its own. Adding a component acts on editor->selection, so tests read the result from
// object->components.
class ComponentSelector : public ::testing::Test {
 protected:
  void SetUp() override {
    ZEKTest::InstallRecordingSink();
    // The recorded boxes are shared by the tests, and some tests expect an exact count, so each
    // starts from an empty list.
    ZEKTest::RecordedBoxes().clear();
    RegisterCreators();
    Factory* factory = Factory::Get();
    // EveryEntryTwice asks the Factory which entries can be made, so these creators decide which
    // entries take its success branch.
    factory->Register("Renderable", new TCreator<Renderable>());
    factory->Register("RigidBody", new TCreator<RigidBody>());
    factory->Register("ICollider", new TCreator<ICollider>());
    factory->Register("Emitter", new TCreator<Emitter>());
    editor = GameEditor::Get();
    FillComponentNames(*editor);
    space = Scene::Get()->AddSpace("SelectorSpace");
    object = Factory::Get()->Create<GameObject>();
    object->SetName("Target");
    space->AddChild(object);
    object->space = space;
    editor->selection = object;
  }
  void TearDown() override {
    // The object is taken out of the space before it is deleted, otherwise the space would keep a
    // pointer to freed memory.
    space->RemoveChild(object);
    delete object;
    GameEditor::Destroy();
  }
  // Returns -1 for an unknown entry, which AddSelectedComponent answers with nullptr, so a
  // misspelt name adds nothing there.
  int IndexOf(const std::string& entry) const {
    for (std::size_t i = 0; i < editor->componentNames.size(); ++i)
      if (editor->componentNames[i] == entry) return static_cast<int>(i);
    return -1;
  }
  int CountOf(const std::string& type) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (IComp* c : object->components) n += c->GetTypeNameOf() == type;
    return n;
  }
  GameEditor* editor = nullptr;
  Space* space = nullptr;
  GameObject* object = nullptr;
};

}  // namespace

TEST_F(ComponentSelector, FiftyEntriesInOrder) {
  ASSERT_EQ(editor->componentNames.size(), 50u);
  EXPECT_EQ(editor->componentNames.front(), "Renderable");
  EXPECT_EQ(editor->componentNames[kFirstGameComponentEntry], "PlayerBehavior");
  EXPECT_EQ(editor->componentNames.back(), "Display_Controls");
}

// Each entry twice on a fresh object: one component of its kind (two emitters) when the
// Factory can make it, else nothing and one console line per try.
TEST_F(ComponentSelector, EveryEntryTwice) {
  for (std::size_t i = 0; i < editor->componentNames.size(); ++i) {
    const std::string entry = editor->componentNames[i];
    if (entry == "SkeletonAnimComp") continue;  // refused by the caller without a skeleton
    // An entry's label can differ from the type the Factory knows, so the lookup and the count
    // below use the mapped type.
    const std::string type = ComponentTypeOfEntry(entry);
    for (IComp* c : object->components) {
      c->Shutdown();
      delete c;
    }
    // The pointers were deleted just above, so the list must be emptied before anything walks it
    // again.
    object->components.clear();
    editor->ui.consoleMessages.clear();
    AddComponentByName(*editor, static_cast<int>(i));
    AddComponentByName(*editor, static_cast<int>(i));
    const ICreator* creator = Factory::Get()->FindCreator(type.c_str());
    // A creator alone is not enough: it must also make a component. Otherwise both tries fail and
    // leave two console lines.
    if (creator && creator->MakesComponent()) {
      // The second try is refused for every kind but Emitter, and without a console line.
      EXPECT_EQ(CountOf(type), entry == "Emitter" ? 2 : 1) << entry;
      EXPECT_TRUE(editor->ui.consoleMessages.empty()) << entry;
    } else {
      EXPECT_TRUE(object->components.empty()) << entry;
      EXPECT_EQ(editor->ui.consoleMessages.size(), 2u) << entry;
    }
  }
}

TEST_F(ComponentSelector, SpecialKindsAreSetUp) {
  AddComponentByName(*editor, IndexOf("RigidBody"));
  IComp* body = object->FindComponent("RigidBody");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->name, "RigidBody");
  // A body added through the selector starts disabled, unlike the sprite below.
  EXPECT_FALSE(body->IsEnabled());

  AddComponentByName(*editor, IndexOf("Renderable"));
  auto* sprite = object->GetComponent<Renderable>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(sprite->IsEnabled());
  EXPECT_EQ(sprite->GetTextureName(), ".\\data\\Images\\Default.png");
  EXPECT_NE(sprite->texture, nullptr);
  EXPECT_NE(sprite->model, nullptr);
  // The sprite must also be in the render list of the object's space, not just among its
  // components.
  const auto& list = Graphics::Get()->GetRenderList(space);
  EXPECT_NE(std::find(list.begin(), list.end(), sprite), list.end());

  AddComponentByName(*editor, IndexOf("Emitter"));
  AddComponentByName(*editor, IndexOf("Emitter"));
  std::vector<IComp*> emitters;
  for (IComp* c : object->components)
    if (c->GetTypeNameOf() == "Emitter") emitters.push_back(c);
  ASSERT_EQ(emitters.size(), 2u);
  EXPECT_EQ(emitters[0]->name, "Emitter");
  // Both emitters sit on one object, so the second must get a different name to be told apart.
  EXPECT_NE(emitters[1]->name, "Emitter");
}

TEST_F(ComponentSelector, TransformLinksTheObjectsCamera) {
  // The camera is added first, so it is the later Transform entry that has to find it and make the
  // link.
  Camera* camera = object->AddComponent<Camera>();
  AddComponentByName(*editor, IndexOf("Transform"));
  auto* transform = object->GetComponent<TransformComp>();
  ASSERT_NE(transform, nullptr);
  EXPECT_EQ(transform->name, "Transform");
  EXPECT_EQ(camera->GetTransform(), transform);
}

TEST_F(ComponentSelector, SkeletonAnimCompNeedsASkeletonRenderable) {
  // The skeleton check sits in AddSelectedComponent. EveryEntryTwice calls AddComponentByName
  // directly and therefore skips this entry.
  EXPECT_EQ(AddSelectedComponent(*editor, IndexOf("SkeletonAnimComp")), nullptr);
  ASSERT_EQ(ZEKTest::RecordedBoxes().size(), 1u);
  EXPECT_EQ(ZEKTest::RecordedBoxes()[0].caption, "Component Error");
  EXPECT_EQ(ZEKTest::RecordedBoxes()[0].text, "Object must have a SkeletonRenderable to add a SkeletonAnimComp");
  EXPECT_TRUE(object->components.empty());
}

TEST_F(ComponentSelector, NoIndexNoSelectionNothing) {
  EXPECT_EQ(AddSelectedComponent(*editor, -1), nullptr);
  // With 50 entries the last valid index is 49, so 50 is the first one out of range.
  EXPECT_EQ(AddSelectedComponent(*editor, 50), nullptr);
  // Index 0 is valid, so only the missing selection can cause the refusal.
  editor->selection = nullptr;
  EXPECT_EQ(AddSelectedComponent(*editor, 0), nullptr);
  EXPECT_TRUE(object->components.empty());
  EXPECT_TRUE(ZEKTest::RecordedBoxes().empty());
}
