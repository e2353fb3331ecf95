// "Save archetype" in the editor reads the copies placed in the edited space
// again, lists their new children, and leaves nothing freed in the object list.
#include "../Levels/LevelsFixture.h"
#include "Engine/Editor/EditorActions.h"

namespace LevelsTest {
namespace {

using ZEK::GameObject;

std::vector<std::string> ChildNames(const GameObject* object) {
  std::vector<std::string> names;
  for (const GameObject* child : object->children) names.push_back(child->name);
  return names;
}

bool Listed(const ZEK::GameEditor& editor, const GameObject* object) {
  return std::find(editor.objectList.begin(), editor.objectList.end(), object) != editor.objectList.end();
}

TEST_F(Levels, SavingAnArchetypeUpdatesItsCopiesInTheLevelAndTheirListEntries) {
  const std::string path = WriteLevel("Workshop", LevelJson(SpaceJson("Main", "")));
  editor->playing = false;
  editor->levelPath = path;
  editor->Initialize();
  GameObject* crate = editor->CreateObject();
  crate->SetName("Crate");
  GameObject* lid = editor->CreateChildObject(crate);
  lid->SetName("Lid");
  editor->selection = crate;
  ASSERT_TRUE(ZEK::SaveSelectionAsArchetype(*editor));
  GameObject* copy = ZEK::InstantiateArchetype(*editor, "Crate");
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(ChildNames(copy), std::vector<std::string>{"Lid"});
  GameObject* staleLid = copy->children.front();
  EXPECT_TRUE(Listed(*editor, staleLid));

  // The template changes: the lid becomes a hinge, saved from the first crate.
  lid->SetName("Hinge");
  editor->selection = crate;
  ASSERT_TRUE(ZEK::SaveSelectionAsArchetype(*editor));
  EXPECT_EQ(ChildNames(copy), std::vector<std::string>{"Hinge"});
  EXPECT_FALSE(Listed(*editor, staleLid));
  EXPECT_TRUE(Listed(*editor, copy->children.front()));
  for (const GameObject* listed : editor->objectList) EXPECT_FALSE(listed->pendingDestruction) << listed->name;

  // The space deletes the old children; picking then walks only live objects (ASan).
  editor->Update();
  ZEK::Input* input = ZEK::Input::Get();
  input->cursorX = input->cursorY = 0.0f;
  input->mouseButtons[0] = 2;
  editor->PickObject();
  input->mouseButtons[0] = 0;
  EXPECT_FALSE(editor->pickedObjects.empty());

  ASSERT_TRUE(editor->SaveLevel(path));
  const std::string saved = ReadText(path);
  EXPECT_EQ(saved.find("\"Lid\""), std::string::npos) << "a stale copy was written out";
  EXPECT_NE(saved.find("\"Hinge\""), std::string::npos);
}

}  // namespace
}  // namespace LevelsTest
