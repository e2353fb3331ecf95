// The graphics importers and the objects they build, without a GL context.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <string>
#include <vector>

#include "Engine/Graphics/Anim.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/Graphics/Model.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/ShaderProgram.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Json.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Platform/Files.h"

namespace ZEK {
namespace {

// Importers hand back the base IResource, so the cast recovers the typed wrapper. A null resource,
// or a wrapper around another type, gives null, and that is why tests assert on Held before they
// use the object.
template <class T>
T* Held(IResource* resource) {
  auto* typed = dynamic_cast<TResource<T>*>(resource);
  return typed ? typed->Peek() : nullptr;
}

TEST(ModelImporter, EveryModelPathGivesTheSameQuadNamedAfterThePath) {
  // The paths differ in folder, file name and slash style, yet the same vertices are expected from
  // each, so the geometry may not depend on the path.
  for (const char* path : {".\\data\\Models\\Quad.model", "data/Models/Other.model", ".\\nowhere\\Gone.model"}) {
    IResource* resource = ModelImporter::Get()->Import(path);
    Model* model = Held<Model>(resource);
    ASSERT_NE(model, nullptr) << path;
    ASSERT_EQ(model->vertices.size(), 6u) << path;
    EXPECT_EQ(model->primitive, Model::kTriangles);
    // Six vertices drawn as triangles make two triangles; the last one is the corner (0.5, 0.5),
    // which has to carry texture corner (1, 1).
    const Vertex& last = model->vertices[5];
    EXPECT_EQ(last.x, 0.5f);
    EXPECT_EQ(last.y, 0.5f);
    EXPECT_EQ(last.u, 1.0f);
    EXPECT_EQ(last.v, 1.0f);
    EXPECT_EQ(last.b, 1.0f);
    // The expected name comes from the same helper for each path; the literal check after the loop
    // pins that helper down, so the two cannot agree on a wrong name.
    const std::string expected = ResourceFileName(path);
    EXPECT_EQ(resource->name, expected);
    EXPECT_EQ(model->name, expected);
    delete model;
    delete resource;
  }
  EXPECT_EQ(ResourceFileName(".\\data\\Models\\Quad.model"), "Quad.model");
}

// The extension decides the stage: .frag gives a fragment shader and .vert a vertex shader.
// Finding a uniform's name in the source shows that the file's text was really read.
TEST(ShaderImporter, StageFollowsTheExtension) {
  IResource* frag = ShaderImporter::Get()->Import(".\\data\\Shaders\\Line.frag");
  IResource* vert = ShaderImporter::Get()->Import(".\\data\\Shaders\\VertexTransform.vert");
  ASSERT_NE(Held<Shader>(frag), nullptr);
  ASSERT_NE(Held<Shader>(vert), nullptr);
  EXPECT_EQ(Held<Shader>(frag)->stage, Shader::kFragment);
  EXPECT_EQ(Held<Shader>(vert)->stage, Shader::kVertex);
  EXPECT_NE(Held<Shader>(vert)->source.find("mtxViewProj"), std::string::npos);
  EXPECT_EQ(frag->name, "Line.frag");
  // A null path gives no wrapper at all, unlike a missing file, which gives a wrapper around an
  // empty shader.
  EXPECT_EQ(ShaderImporter::Get()->Import(nullptr), nullptr);
  // The shader goes before its wrapper, because Held reads the pointer out of the wrapper.
  delete Held<Shader>(frag);
  delete Held<Shader>(vert);
  delete frag;
  delete vert;
}

// A missing file shows only in the empty source: the caller still gets a wrapper and a shader, so
// a null check on the result does not detect the failure.
TEST(ShaderImporter, MissingFileGivesAnEmptyShaderWithoutABox) {
  IResource* resource = ShaderImporter::Get()->Import(".\\data\\Shaders\\Missing.vert");
  ASSERT_NE(Held<Shader>(resource), nullptr);
  EXPECT_TRUE(Held<Shader>(resource)->source.empty());
  delete Held<Shader>(resource);
  delete resource;
}

// The importer builds the program from whatever shaders Graphics holds as current, and the path
// supplies just the name. Slot 0 takes the vertex shader and slot 1 the fragment shader; a stage
// with no current shader leaves its slot null.
TEST(ShaderProgramImporter, TakesTheCurrentPairSlotByStage) {
  Graphics* graphics = Graphics::Get();
  TResource<Shader> vertex(new Shader());
  vertex.Get()->stage = Shader::kVertex;
  TResource<Shader> fragment(new Shader());
  fragment.Get()->stage = Shader::kFragment;

  // One stage is set at a time, so a shader placed in the wrong slot cannot be hidden by the other
  // one.
  graphics->currentVertexShader = &vertex;
  graphics->currentFragmentShader = nullptr;
  IResource* onlyVertex = ShaderProgramImporter::Get()->Import(".\\data\\Shaders\\X.shader");
  EXPECT_EQ(Held<ShaderProgram>(onlyVertex)->shaders[0], vertex.Peek());
  EXPECT_EQ(Held<ShaderProgram>(onlyVertex)->shaders[1], nullptr);
  EXPECT_EQ(onlyVertex->name, "X.shader");

  graphics->currentVertexShader = nullptr;
  graphics->currentFragmentShader = &fragment;
  IResource* onlyFragment = ShaderProgramImporter::Get()->Import(".\\data\\Shaders\\Y.shader");
  EXPECT_EQ(Held<ShaderProgram>(onlyFragment)->shaders[0], nullptr);
  EXPECT_EQ(Held<ShaderProgram>(onlyFragment)->shaders[1], fragment.Peek());
  // Importing collects the shaders but does not link them, which is what lets this test run
  // without GL.
  EXPECT_FALSE(Held<ShaderProgram>(onlyFragment)->linked);

  // The Graphics singleton outlives this test while both wrappers sit on its stack, so neither
  // current pointer may still refer to them at the end.
  graphics->currentFragmentShader = nullptr;
  for (IResource* r : {onlyVertex, onlyFragment}) {
    delete Held<ShaderProgram>(r);
    delete r;
  }
  // The programs point at these shaders, so the shaders are let go after the programs are deleted.
  vertex.Release();
  fragment.Release();
}

// Each parameter is the descriptor's text, then the expected atlas name and skeleton name.
class AnimDescriptor : public testing::TestWithParam<std::pair<const char*, std::pair<const char*, const char*>>> {};

TEST_P(AnimDescriptor, ReadsAtlasAndLastSkeletonLine) {
  const auto& [text, expected] = GetParam();
  // The file is written with a forward slash and imported with backslashes and a leading dot; both
  // spellings have to reach the same file.
  ASSERT_TRUE(WriteFileAtomic("data/test.anim", text));
  IResource* resource = AnimImporter::Get()->Import(".\\data\\test.anim");
  Anim* anim = Held<Anim>(resource);
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->atlasFile, expected.first);
  EXPECT_EQ(anim->skeletonFile, expected.second);
  EXPECT_EQ(anim->name, "test.anim");
  delete anim;
  delete resource;
}

// The first line names the atlas and the last non-empty line the skeleton, so "a.atlas, b.json,
// c.json" gives c.json. Carriage returns are stripped and trailing blank lines do not replace the
// skeleton. A single line leaves the skeleton empty, and an empty file leaves both empty.
INSTANTIATE_TEST_SUITE_P(Lines, AnimDescriptor,
                         testing::Values(std::pair{"boy.atlas\nboy.json\n", std::pair{"boy.atlas", "boy.json"}},
                                         std::pair{"boy.atlas\r\nboy.json\r\n", std::pair{"boy.atlas", "boy.json"}},
                                         std::pair{"boy.atlas\nboy.json\n\n", std::pair{"boy.atlas", "boy.json"}},
                                         std::pair{"boy.atlas\r\nboy.json\r\n\r\n", std::pair{"boy.atlas", "boy.json"}},
                                         std::pair{"boy.atlas", std::pair{"boy.atlas", ""}},
                                         std::pair{"a.atlas\nb.json\nc.json", std::pair{"a.atlas", "c.json"}},
                                         std::pair{"", std::pair{"", ""}}));

TEST(AnimImporter, MissingFileGivesEmptyNamesAndTheHookStillRuns) {
  int calls = 0;
  // The hook receives the Anim during the import, so the names must already be in their final
  // state when it runs, even if they are empty.
  SetAnimLoadHook([&](Anim& anim) {
    ++calls;
    EXPECT_TRUE(anim.atlasFile.empty());
  });
  IResource* resource = AnimImporter::Get()->Import(".\\data\\Spine\\nothing.anim");
  // The hook captures a local by reference, so it is removed before the test returns; a later
  // import would otherwise write to a dead variable.
  SetAnimLoadHook(nullptr);
  ASSERT_NE(Held<Anim>(resource), nullptr);
  EXPECT_EQ(calls, 1);
  delete Held<Anim>(resource);
  delete resource;
}

// Takes tightly packed RGB rows, top row first. It returns void because ASSERT needs that, and a
// failed ASSERT leaves this helper but not the test that called it.
void WriteImage(const char* path, int w, int h, const std::vector<unsigned char>& rgb, bool jpeg) {
  if (jpeg) {
    ASSERT_TRUE(stbi_write_jpg(path, w, h, 3, rgb.data(), 100));
  } else {
    ASSERT_TRUE(stbi_write_png(path, w, h, 3, rgb.data(), w * 3));
  }
}

TEST(Texture, RowsAreStoredBottomFirst) {
  // Top row red, bottom row blue.
  WriteImage("data/rb.png", 2, 2, {255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255}, false);
  // Two by two pixels at four bytes each make 16 bytes. The picture's bottom row is blue, so the
  // first 8 stored bytes must be two opaque blue pixels.
  Texture texture;
  texture.LoadFromFile(".\\data\\rb.png");
  ASSERT_EQ(texture.width, 2u);
  ASSERT_EQ(texture.height, 2u);
  ASSERT_EQ(texture.pixels.size(), 16u);
  const std::vector<unsigned char> firstRow(texture.pixels.begin(), texture.pixels.begin() + 8);
  EXPECT_EQ(firstRow, (std::vector<unsigned char>{0, 0, 255, 255, 0, 0, 255, 255}));
  // Byte 8 starts the second stored row, which is the red top row: its red byte is 255 and its
  // blue byte, at 10, is 0.
  EXPECT_EQ(texture.pixels[8], 255);
  EXPECT_EQ(texture.pixels[10], 0);
}

TEST(Texture, JpegBecomesRgbaWithOpaqueAlpha) {
  WriteImage("data/grey.jpg", 8, 8, std::vector<unsigned char>(8 * 8 * 3, 128), true);
  Texture texture;
  texture.LoadFromFile("data/grey.jpg");
  ASSERT_EQ(texture.pixels.size(), 8u * 8u * 4u);
  // Alpha is every fourth byte, starting at index 3. The source has three channels, so the loader
  // has to supply it.
  for (std::size_t i = 3; i < texture.pixels.size(); i += 4) ASSERT_EQ(texture.pixels[i], 255);
}

// A failed load clears the pixels but leaves the old width, so the size alone does not tell
// whether a texture holds a picture; HasPixels does.
TEST(Texture, UnreadableFileDropsPixelsButKeepsTheSize) {
  Texture texture;
  texture.LoadFromFile(".\\data\\Images\\crate.png");
  ASSERT_TRUE(texture.HasPixels());
  const auto width = texture.width;
  ASSERT_TRUE(WriteFileAtomic("data/broken.png", "not an image"));
  for (const char* bad : {".\\data\\Images\\NoSuch.png", "data/broken.png"}) {
    // The good picture is loaded again for each bad path. Without this the second pass would start
    // with no pixels and prove nothing.
    texture.LoadFromFile(".\\data\\Images\\crate.png");
    texture.LoadFromFile(bad);
    EXPECT_FALSE(texture.HasPixels()) << bad;
    EXPECT_EQ(texture.width, width) << bad;
  }
  // A null path must leave the size alone as well.
  texture.LoadFromFile(nullptr);
  EXPECT_EQ(texture.width, width);
}

// An unreadable image gives a named texture without pixels instead of a null result, so callers
// have to ask HasPixels.
TEST(TextureImporter, UnreadableImageStillGivesAWrapper) {
  IResource* resource = TextureImporter::Get()->Import(".\\data\\Images\\NoSuch.png");
  ASSERT_NE(Held<Texture>(resource), nullptr);
  EXPECT_FALSE(Held<Texture>(resource)->HasPixels());
  EXPECT_EQ(resource->name, "NoSuch.png");
  delete Held<Texture>(resource);
  delete resource;
}

// What a texture import leaves, to compare the serial import with the level list's prepared one.
struct TextureSeen {
  std::string name;
  std::uint32_t width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  // The defaulted comparison covers name, size and each pixel byte, so a flipped or swapped
  // picture counts as different.
  bool operator==(const TextureSeen&) const = default;
};

// The values are copied out before Release, since the texture may not be read after it. The
// wrapper itself is left to the caller. A resource that holds no texture gives an empty record.
TextureSeen SeenAndFreed(IResource* resource) {
  auto* texture = Held<Texture>(resource);
  if (!texture) return {};
  TextureSeen seen{texture->GetName(), texture->width, texture->height, texture->pixels};
  resource->Release();
  return seen;
}

// The level list decodes its pictures on worker threads; each texture must come out as the
// serial import makes it, for good files and bad ones alike.
TEST(TextureImporter, AListsPreparedImportGivesWhatTheSerialImportGives) {
  // Six different colours in a 3 by 2 picture make any swap of rows, columns or channels visible.
  WriteImage("data/list_rgb.png", 3, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9, 90, 90, 90, 200, 100, 50}, false);
  WriteImage("data/list_grey.jpg", 8, 8, std::vector<unsigned char>(8 * 8 * 3, 77), true);
  std::string png;
  ASSERT_TRUE(ReadTextFile("data/list_rgb.png", png));
  // Half of a valid PNG keeps a correct start, so decoding gets under way before it fails, unlike
  // the plain text and the empty file.
  ASSERT_TRUE(WriteFileAtomic("data/list_truncated.png", png.substr(0, png.size() / 2)));
  ASSERT_TRUE(WriteFileAtomic("data/list_text.png", "not an image"));
  ASSERT_TRUE(WriteFileAtomic("data/list_empty.png", ""));
  // The order matters: the three good pictures come first, and the check below treats index 3 and
  // up as unreadable.
  const std::vector<std::string> paths = {
      ".\\data\\Images\\crate.png", "data/list_rgb.png",   "data/list_grey.jpg", "data/list_truncated.png",
      "data/list_text.png",         "data/list_empty.png", "data/NoSuch.png"};

  ResourceManager* manager = ResourceManager::Get();
  manager->RegisterImporter(".png", TextureImporter::Get());
  manager->RegisterImporter(".jpg", TextureImporter::Get());
  // The serial import runs first and its results become the reference for the list import.
  std::vector<TextureSeen> serial;
  for (const std::string& path : paths) {
    IResource* resource = TextureImporter::Get()->Import(path.c_str());
    serial.push_back(SeenAndFreed(resource));
    delete resource;
  }
  // The level list is written in its saved form, one object with a "Path" for each picture, so
  // that the load goes through the file.
  json list = {{"name", ""}, {"enabled", true}, {"LoadedNames", json::array()}};
  for (const std::string& path : paths) list["LoadedNames"].push_back(json{{"Path", path}});
  ASSERT_TRUE(SaveJsonFile(ResourceManager::LevelListPath("UnitTextures"), list));
  ASSERT_TRUE(manager->LoadLevelResources("UnitTextures"));
  // The names keep the list's order and include the files that could not be read, however the
  // worker threads finish.
  EXPECT_EQ(manager->GetLoadedNames(), paths);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // Only the texture is released here; the wrapper stays registered with the manager, and so it
    // is not deleted as in the serial loop.
    EXPECT_EQ(SeenAndFreed(manager->Find(paths[i])), serial[i]) << paths[i];
    EXPECT_EQ(serial[i].pixels.empty(), i >= 3) << paths[i];
  }
  manager->Shutdown();
}

// A loaded texture is recorded under its kind and its file name without the folder, so the same
// name under "Model" finds nothing.
TEST(Graphics, LoadTextureRecordsByFileNameWithoutOwning) {
  Graphics* graphics = Graphics::Get();
  Texture* texture = graphics->LoadTexture(".\\data\\Images\\crate.png");
  EXPECT_EQ(texture->name, "crate.png");
  EXPECT_EQ(graphics->FindLoaded("Texture", "crate.png"), texture);
  EXPECT_EQ(graphics->FindLoaded("Model", "crate.png"), nullptr);
  graphics->ForgetLoaded("Texture", "crate.png");
  EXPECT_EQ(graphics->FindLoaded("Texture", "crate.png"), nullptr);
  // Forgetting under an unknown kind has to be harmless.
  graphics->ForgetLoaded("Nothing", "crate.png");
  // Forgetting dropped just the record; the texture is still alive and belongs to the caller.
  delete texture;
}

}  // namespace
}  // namespace ZEK
