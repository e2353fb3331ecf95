// The editor's start on levels of its own: edit mode's zoom and the texts of
// the first level.
#include <cmath>

#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/Graphics/Model.h"
#include "LevelsFixture.h"

namespace LevelsTest {
namespace {

TEST_F(Levels, EditModeZoomNeverCollapsesTheEditorView) {
  editor->playing = false;
  editor->levelPath = WriteLevel("Editing", LevelJson(SpaceJson("Main", ObjectJson("Rock", "Main"))));
  editor->Initialize();
  ASSERT_NE(editor->editorCamera, nullptr);
  EXPECT_FALSE(Space("Main")->FindObject("Rock")->enabled);  // edit mode starts with the level disabled
  const float width = editor->editorCamera->ViewportRight, height = editor->editorCamera->ViewportTop;
  ASSERT_GT(width, 0.0f);
  for (float zoom : {0.0f, 400.0f, width, width + 5000.0f}) {
    editor->zoom = zoom;
    editor->Update();
    const ZEK::Camera* camera = editor->editorCamera;
    EXPECT_GE(camera->viewrectX, 1.0f) << zoom;
    EXPECT_NEAR(camera->viewrectY / camera->viewrectX, height / width, 1e-4) << zoom;
    EXPECT_TRUE(std::isfinite(camera->viewProj(0, 0))) << zoom;
  }
}

}  // namespace
}  // namespace LevelsTest

namespace LevelsTest {
namespace {

TEST_F(Levels, TextsOfTheFirstLevelTakeTheBakedFont) {
  const std::string text = R"({"_type":"TextRenderable","Name":"TextRenderable","Text":"Hi",)"
                           R"("Texture Name":".\\data\\Fonts\\OpenSans-Regular.png"})";
  editor->levelPath = WriteLevel("Sign", LevelJson(SpaceJson("Main", ObjectJson("Sign", "Main", text))));
  ZEK::RegisterAssetImporters();  // the atlas is an image, as the game state's Load registers them
  editor->Initialize();
  auto* sign = Space("Main")->FindObject("Sign")->GetComponent<ZEK::TextRenderable>();
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->font, editor->font);
  ASSERT_NE(editor->font, nullptr);
  EXPECT_GT(editor->font->glyphCount, 0);
  ASSERT_NE(sign->GetTextModel(), nullptr);
  EXPECT_EQ(sign->GetTextModel()->vertices.size(), 12u);  // two quads
  EXPECT_TRUE(ZEKTest::RecordedBoxes().empty());
  editor->Free();
  EXPECT_EQ(ZEK::TextRenderable::GetGameFont(), nullptr);  // no text can take a freed font
}

}  // namespace
}  // namespace LevelsTest
