// Model drawing on a real context: ranges counted through a primitives query.
#include "Engine/Graphics/Model.h"
#include "Engine/Graphics/ShaderProgram.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "GraphicsFixture.h"

namespace ZEKTest {
namespace {

using ZEK::Model;

// Primitives the draw call generated.
template <class Draw>
GLuint CountPrimitives(Draw draw) {
  GLuint query = 0;
  glGenQueries(1, &query);
  glBeginQuery(GL_PRIMITIVES_GENERATED, query);
  draw();
  glEndQuery(GL_PRIMITIVES_GENERATED);
  GLuint count = 0;
  // Asking for GL_QUERY_RESULT waits until the GPU has finished, so the count is final and the
  // query can be deleted right after.
  glGetQueryObjectuiv(query, GL_QUERY_RESULT, &count);
  glDeleteQueries(1, &query);
  return count;
}

class GraphicsModel : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    auto* resource = ZEK::ResourceManager::Get()->GetResource<ZEK::ShaderProgram>(".\\data\\Shaders\\Line.shader");
    ASSERT_TRUE(resource && resource->Peek() && resource->Peek()->linked);
    glUseProgram(resource->Peek()->program);
  }
  // Program and polygon mode belong to the one context shared by the whole binary; without this,
  // the GL_LINE left by the outline test would reach later tests.
  void TearDown() override {
    glUseProgram(0);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  }
};

TEST_F(GraphicsModel, DrawRangesCountTrianglesAndLines) {
  Model quad;
  ZEK::AppendUnitQuad(quad);
  quad.Upload();
  struct Case {
    int first, last;
    GLuint primitives;
  };
  // Both indices are inclusive and count the quad's six vertices, and -1, -1 means all of them. A
  // last index past the end is cut: 2 to 10 becomes 2 to 5, four vertices, which hold one whole
  // triangle. A start past the end, a reversed range or a lone -1 draws nothing.
  for (const Case& c : {Case{-1, -1, 2}, Case{3, 5, 1}, Case{0, 2, 1}, Case{2, 10, 1}, Case{0, 100, 2}, Case{6, 8, 0},
                        Case{4, 3, 0}, Case{-1, 5, 0}}) {
    EXPECT_EQ(CountPrimitives([&] { quad.Draw(c.first, c.last); }), c.primitives)
        << "Draw(" << c.first << ", " << c.last << ")";
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

  Model lines;
  lines.primitive = Model::kLines;
  // Eight vertices pair into four lines; the range 2 to 5 holds four vertices, so two lines.
  lines.vertices.resize(8);
  lines.Upload();
  EXPECT_EQ(CountPrimitives([&] { lines.Draw(-1, -1); }), 4u);
  EXPECT_EQ(CountPrimitives([&] { lines.Draw(2, 5); }), 2u);

  Model empty;
  empty.Upload();
  EXPECT_EQ(CountPrimitives([&] { empty.Draw(-1, -1); }), 0u);
  lines.primitive = 7;
  EXPECT_EQ(CountPrimitives([&] { lines.Draw(-1, -1); }), 0u);
}

TEST_F(GraphicsModel, OutlineModeStaysForLaterDrawersAndIsValidInCore) {
  Model quad;
  ZEK::AppendUnitQuad(quad);
  quad.polygonMode = Model::kOutline;
  quad.Upload();
  quad.Draw(-1, -1);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  // GL_POLYGON_MODE can write two values, so the query needs room for both.
  GLint mode[2] = {0, 0};
  glGetIntegerv(GL_POLYGON_MODE, mode);
  EXPECT_EQ(mode[0], GL_LINE);
  quad.polygonMode = 5;  // leaves the mode alone
  quad.Draw(-1, -1);
  glGetIntegerv(GL_POLYGON_MODE, mode);
  EXPECT_EQ(mode[0], GL_LINE);
}

}  // namespace
}  // namespace ZEKTest
