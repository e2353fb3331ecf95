// Built-in programs and the compile and link error boxes on a real context.
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/ShaderProgram.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "GraphicsFixture.h"
#include "Platform/Files.h"
#include "Scratch.h"

namespace ZEKTest {
namespace {

TEST_F(GraphicsTest, BuiltInProgramsAreLinkedFromTheCurrentPair) {
  ZEK::ResourceManager* manager = ZEK::ResourceManager::Get();
  for (const char* path : {".\\data\\Shaders\\Line.shader", ".\\data\\Shaders\\TextureMap.shader",
                           ".\\data\\Shaders\\VertexColor.shader", ".\\data\\Shaders\\Color.shader"}) {
    auto* program = manager->GetResource<ZEK::ShaderProgram>(path)->Peek();
    ASSERT_NE(program, nullptr) << path;
    EXPECT_TRUE(program->linked) << path;
  }
  // Graphics start-up leaves the Font program empty; it is filled only by the
  // BuildDefaultPrograms(true) call below. Resources outlive a single test, so this check needs
  // that no earlier test in the binary has made that call.
  EXPECT_TRUE(manager->GetResource<ZEK::ShaderProgram>(".\\data\\Shaders\\Font.shader")->IsEmpty());
  ZEK::Graphics::Get()->BuildDefaultPrograms(true);
  auto* font = manager->GetResource<ZEK::ShaderProgram>(".\\data\\Shaders\\Font.shader")->Peek();
  ASSERT_NE(font, nullptr);
  EXPECT_TRUE(font->linked);
  // The build must end with Color.frag as the current fragment shader; the resources are compared,
  // not the shaders inside them.
  EXPECT_EQ(ZEK::Graphics::Get()->currentFragmentShader,
            manager->GetResource<ZEK::Shader>(".\\data\\Shaders\\Color.frag"));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GraphicsTest, BrokenShaderShowsOneCompileBoxAndItsProgramALinkBox) {
  // The undeclared name oops makes the compile fail while the file itself can be read, so the box
  // comes from the compiler.
  ASSERT_TRUE(ZEK::WriteFileAtomic("data/Shaders/Broken.frag", "#version 330 core\nvoid main() { oops; }\n"));
  // Emptied so that the counts below include only boxes raised by this test: one after the import,
  // two after the link.
  RecordedBoxes().clear();
  ZEK::IResource* resource = ZEK::ShaderImporter::Get()->Import("data/Shaders/Broken.frag");
  auto* shader = dynamic_cast<ZEK::TResource<ZEK::Shader>*>(resource)->Get();
  ASSERT_EQ(RecordedBoxes().size(), 1u);
  EXPECT_EQ(RecordedBoxes()[0].caption, "Shader Compilation Error: data/Shaders/Broken.frag");
  EXPECT_FALSE(RecordedBoxes()[0].text.empty());

  ZEK::ShaderProgram program;
  program.shaders[0] =
      ZEK::ResourceManager::Get()->GetResource<ZEK::Shader>(".\\data\\Shaders\\VertexTransform.vert")->Peek();
  // Slot 0 holds a loaded vertex shader and slot 1 the one that failed to compile. GL cannot link
  // a program with an uncompiled stage, so Link must leave linked false and add the second box.
  program.shaders[1] = shader;
  program.Link();
  EXPECT_FALSE(program.linked);
  ASSERT_EQ(RecordedBoxes().size(), 2u);
  EXPECT_EQ(RecordedBoxes()[1].caption, "Shader Linking Error");
  RecordedBoxes().clear();
  // The test took the raw shader out of its resource and frees both itself.
  delete shader;
  delete resource;
}

}  // namespace
}  // namespace ZEKTest
