/*
 * Checks how a posed skeleton becomes textured triangles. GatherSkeleton walks the slots in draw
 * order, writes their attachments into a vertex buffer and hands it to a callback when the texture
 * changes and once more at the end. The fixture builds a small atlas and skeleton from strings,
 * and its callback copies what it gets, since the same buffer is filled again for the next batch.
 * The last test leaves gathering aside and checks how the drawing component enters and leaves a
 * space's render list.
 */
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/SpineComponents/SkeletonBatch.h"
#include "Platform/Spine/Atlas.h"
#include "Platform/Spine/Bone.h"
#include "Platform/Spine/MeshAttachment.h"
#include "Platform/Spine/Skeleton.h"
#include "Platform/Spine/SkeletonData.h"
#include "Platform/Spine/SkeletonJson.h"
#include "Platform/Spine/Slot.h"
#include "Scratch.h"
#include "SpineCompsFixture.h"

namespace SpineCompsTest {
namespace {

using ZEK::Vertex;

// A texture per page, except pages named "nopage.png", which get none.
class PageTextures : public spine::TextureLoader {
 public:
  void load(spine::AtlasPage& page, const std::string& path) override {
    if (path.find("nopage") != std::string::npos) return;
    // The page keeps a bare pointer, so the textures are held by unique_ptr: the vector may grow
    // without moving them. Pages load in atlas order, which makes textures[0] p1 and textures[1]
    // p2.
    textures.push_back(std::make_unique<ZEK::Texture>());
    page.setRendererObject(textures.back().get());
  }
  // The textures vector owns the objects, so deleting one here would free it twice.
  void unload(void*) override {}
  std::vector<std::unique_ptr<ZEK::Texture>> textures;
};

// Each region covers its whole page, so its texture coordinates run from 0 to 1 and the tests can
// compare round numbers.
constexpr const char* kAtlas =
    "\np1.png\nsize: 100,100\nfilter: Linear,Linear\nr1\n  xy: 0, 0\n  size: 100, 100\n  orig: 100, 100\n"
    "\np2.png\nsize: 100,100\nr2\n  xy: 0, 0\n  size: 100, 100\n  orig: 100, 100\n"
    "\nnopage.png\nsize: 10,10\nr3\n  xy: 0, 0\n  size: 10, 10\n  orig: 10, 10\n";

// Slots in draw order: a region on p1, a mesh on p1 whose triangles run backwards, a region
// on the page without texture, a region on p2, another region on p1.
constexpr const char* kSkeleton = R"({
  "skeleton": { "spine": "3.8.99" },
  "bones": [ { "name": "root" }, { "name": "up", "parent": "root", "y": 100 } ],
  "slots": [
    { "name": "s1", "bone": "root", "attachment": "r1", "color": "ff000080" },
    { "name": "mesh", "bone": "up", "attachment": "r1" },
    { "name": "blind", "bone": "root", "attachment": "r3" },
    { "name": "s2", "bone": "root", "attachment": "r2" },
    { "name": "s3", "bone": "root", "attachment": "r1" }
  ],
  "skins": [ { "name": "default", "attachments": {
    "s1": { "r1": { "width": 20, "height": 10 } },
    "mesh": { "r1": { "type": "mesh", "uvs": [ 0, 0, 1, 0, 1, 1, 0, 1 ],
                      "vertices": [ 0, 0, 10, 0, 10, 10, 0, 10 ],
                      "triangles": [ 3, 2, 1, 1, 0, 3 ], "hull": 4 } },
    "blind": { "r3": { "width": 5, "height": 5 } },
    "s2": { "r2": { "x": 50, "width": 20, "height": 10 } },
    "s3": { "r1": { "width": 2, "height": 2 } }
  } } ]
})";

struct Batch {
  ZEK::Texture* texture;
  int count;
  std::vector<Vertex> vertices;
};

class GatherTest : public testing::Test {
 protected:
  void SetUp() override {
    atlas = std::make_unique<spine::Atlas>(kAtlas, std::strlen(kAtlas), "", &loader);
    spine::SkeletonJson reader(atlas.get());
    data.reset(reader.readSkeletonData(kSkeleton));
    ASSERT_NE(data, nullptr) << reader.getError();
    skeleton = std::make_unique<spine::Skeleton>(data.get());
    // Gathering reads world transforms; without this call the bone at y 100 would not yet have
    // moved the mesh.
    skeleton->updateWorldTransform();
  }

  // modelSize is the capacity under test. Results are appended to batches, so a test that gathers
  // more than once has to clear it in between.
  int Gather(std::size_t modelSize) {
    model.assign(modelSize, Vertex{});
    std::vector<Vertex> scratch(100);
    return ZEK::GatherSkeleton(*skeleton, model, scratch, [&](ZEK::Texture* texture, int count) {
      batches.push_back({texture, count, std::vector<Vertex>(model.begin(), model.begin() + count)});
    });
  }

  // Members are destroyed from the bottom up, so the skeleton goes before its data, the data
  // before the atlas, and the atlas before the loader it was given.
  PageTextures loader;
  std::unique_ptr<spine::Atlas> atlas;
  std::unique_ptr<spine::SkeletonData> data;
  std::unique_ptr<spine::Skeleton> skeleton;
  std::vector<Vertex> model;
  std::vector<Batch> batches;
};

TEST_F(GatherTest, PageRunsBecomeBatchesInDrawOrderSkippingPagesWithoutTexture) {
  // s1 and the mesh share p1 and merge into 6 + 6 vertices, blind is passed over, s2 switches to
  // p2 and s3 switches back. s3 cannot join the first batch, since it must be drawn after s2.
  EXPECT_EQ(Gather(4096), 3);
  ASSERT_EQ(batches.size(), 3u);
  ZEK::Texture* p1 = loader.textures[0].get();
  ZEK::Texture* p2 = loader.textures[1].get();
  EXPECT_EQ(batches[0].texture, p1);
  EXPECT_EQ(batches[0].count, 12);  // region s1 and the mesh's six indices
  EXPECT_EQ(batches[1].texture, p2);
  EXPECT_EQ(batches[1].count, 6);
  EXPECT_EQ(batches[2].texture, p1);
  EXPECT_EQ(batches[2].count, 6);
  for (const Batch& batch : batches) EXPECT_NE(batch.texture, nullptr);
}

TEST_F(GatherTest, RegionCornersTakeTheSlotColourAndFlippedV) {
  Gather(4096);
  const std::vector<Vertex>& v = batches[0].vertices;
  // Corners bottom-left, top-left, top-right, bottom-right, drawn as 0 1 2 0 2 3.
  const float expected[6][4] = {{-10, -5, 0, 0}, {-10, 5, 0, 1}, {10, 5, 1, 1},
                                {-10, -5, 0, 0}, {10, 5, 1, 1},  {10, -5, 1, 0}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(v[i].x, expected[i][0]) << i;
    EXPECT_FLOAT_EQ(v[i].y, expected[i][1]) << i;
    EXPECT_NEAR(v[i].u, expected[i][2], 1e-6) << i;
    EXPECT_NEAR(v[i].v, expected[i][3], 1e-6) << i;
    EXPECT_FLOAT_EQ(v[i].r, 1.0f);
    EXPECT_FLOAT_EQ(v[i].g, 0.0f);
    EXPECT_NEAR(v[i].a, 128 / 255.0f, 1e-6);
  }
}

// Each index names the vertex whose position and uv are written, not its place in the list.
TEST_F(GatherTest, MeshTrianglesIndexVerticesByPosition) {
  Gather(4096);
  // The first six vertices belong to s1. For k = 0 the index is 3: position (0, 10) is raised by
  // the bone to (0, 110), and v is flipped from 1 to 0.
  const Vertex* mesh = &batches[0].vertices[6];
  const unsigned short triangles[6] = {3, 2, 1, 1, 0, 3};
  const float positions[4][2] = {{0, 100}, {10, 100}, {10, 110}, {0, 110}};
  const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int k = 0; k < 6; ++k) {
    const int i = triangles[k];
    EXPECT_NEAR(mesh[k].x, positions[i][0], 1e-4) << k;
    EXPECT_NEAR(mesh[k].y, positions[i][1], 1e-4) << k;
    EXPECT_NEAR(mesh[k].u, uvs[i][0], 1e-6) << k;
    EXPECT_NEAR(mesh[k].v, 1.0f - uvs[i][1], 1e-6) << k;
    EXPECT_FLOAT_EQ(mesh[k].a, 1.0f);
  }
}

// An attachment goes in only while the batch stays below the model's size.
TEST_F(GatherTest, AttachmentsThatDoNotFitAreLeftOutWhileLaterOnesMayFit) {
  struct Case {
    std::size_t modelSize;
    std::vector<int> counts;
  };
  const Case cases[] = {
      {13, {12, 6, 6}},  // everything fits
      {12, {6, 6, 6}},   // the mesh (6 + 6 = 12) does not; the later regions do
      {6, {0, 0, 0}},    // nothing fits
  };
  // The comparison is strict: 6 + 6 = 12 passes against 13 but not against 12, and 6 fails against
  // 6. Page changes still flush, so there are three batches even when all of them are empty.
  for (const Case& c : cases) {
    batches.clear();
    Gather(c.modelSize);
    ASSERT_EQ(batches.size(), 3u) << c.modelSize;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(batches[i].count, c.counts[i]) << c.modelSize << " batch " << i;
  }
}

TEST_F(GatherTest, EmptySkeletonFlushesOnceWithNothing) {
  for (spine::Slot* slot : skeleton->getSlots()) slot->setAttachment(nullptr);
  // The closing flush happens even with no vertices, while the return value stays 0.
  EXPECT_EQ(Gather(4096), 0);
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].count, 0);
}

// Without GL: the drawer joins and leaves the first space's list; without a model it asserts.
TEST_F(SpineCompsTest, SkeletonRenderableLeavesTheRenderListAtShutdown) {
  WriteTestCharacter("Listed");
  ImportDescriptor("Listed.anim");
  ZEK::Space* second = ZEK::Scene::Get()->AddSpace("Other");
  auto* object = new ZEK::GameObject();
  object->space = second;
  second->AddChild(object);
  object->AddComponent<ZEK::TransformComp>();
  object->AddComponent<ZEK::SkeletonAnimComp>()->SkelAnimName = "Listed.anim";
  auto* drawer = object->AddComponent<ZEK::SkeletonRenderable>();
  StartAll(object);
  ZEK::Graphics* graphics = ZEK::Graphics::Get();
  auto listed = [&] {
    const auto& list = graphics->GetRenderList(Main());
    // Counting the entries, not just finding one, would expose a double entry after the second
    // Start.
    return std::count(list.begin(), list.end(), drawer);
  };
  EXPECT_EQ(listed(), 1);
  drawer->Start();
  EXPECT_EQ(listed(), 1);
  EXPECT_EQ(drawer->model->Peek()->vertices.size(), 4096u);
  drawer->Shutdown();
  EXPECT_EQ(listed(), 0);
  EXPECT_EQ(drawer->model, nullptr);

  ZEKTest::RecordedBoxes().clear();
  drawer->Render(nullptr);
  ASSERT_EQ(ZEKTest::RecordedBoxes().size(), 1u);
  EXPECT_NE(ZEKTest::RecordedBoxes()[0].text.find("spine render: model is null"), std::string::npos);
  // An invisible drawer returns before the model check, so no second box is recorded.
  drawer->SetVisible(false);
  drawer->Render(nullptr);
  EXPECT_EQ(ZEKTest::RecordedBoxes().size(), 1u);
}

}  // namespace
}  // namespace SpineCompsTest
