// The ImGui overlay and baked-font text on a real context, read back pixel by pixel.
#include <imgui.h>

#include <cstdlib>

#include "Engine/Core/FRC.h"
#include "Engine/Editor/GUI.h"
#include "Engine/Editor/ImGuiRenderer.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/Model.h"
#include "GraphicsScene.h"
#include "Scratch.h"

namespace ZEKTest {
namespace {

// A fresh ImGui context with the renderer's objects, the previous context put back afterwards.
class GuiRender : public GraphicsTest {
 protected:
  // The base fixture comes first because the device objects need its GL context. ImGui's context
  // must also exist before GetIO and CreateDeviceObjects are called.
  void SetUp() override {
    GraphicsTest::SetUp();
    previous = ImGui::GetCurrentContext();
    context = ImGui::CreateContext();
    // With no ini file, ImGui neither loads nor saves window layouts, so a position kept from an
    // earlier run can't move the test windows.
    ImGui::GetIO().IniFilename = nullptr;
    ZEK::GUI::CreateDeviceObjects();
    ASSERT_TRUE(ZEK::ImGuiDeviceObjectsReady());
    // A fixed step in place of a measured one keeps the frames the same on slow and fast machines.
    ZEK::FRC::Get()->frameTime = 1.0 / 60.0;
  }
  void TearDown() override {
    ImGui::DestroyContext(context);
    // Destroying the current context leaves none current, so the saved one is set again
    // afterwards.
    ImGui::SetCurrentContext(previous);
    // Back to the engine's default state for the tests that follow.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, kWidth, kHeight);
  }

  // One frame; draw submits the widgets.
  template <class Draw>
  void Frame(Draw draw) {
    // ImGui accepts widgets only between the start of a frame and its rendering, so draw has to
    // run between these two calls.
    ZEK::GUI::Get()->NewFrame();
    draw();
    ZEK::GUI::Get()->RenderDrawData();
  }
  // An opaque red window over x 100 to 400 and y 100 to 300, counted from the top left; the pixel
  // checks below rely on these edges. The colour is pushed before Begin, which paints the
  // background, and popped after End to keep ImGui's style stack balanced.
  static void SolidWindow() {
    ImGui::SetNextWindowPos(ImVec2(100, 100));
    ImGui::SetNextWindowSize(ImVec2(300, 200));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(1, 0, 0, 1));
    ImGui::Begin("Overlay", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoDecoration);
    ImGui::Text("Hello");
    ImGui::End();
    ImGui::PopStyleColor();
  }

  ImGuiContext* previous = nullptr;
  ImGuiContext* context = nullptr;
};

// The bindings and switches the renderer promises to give back.
struct GLSnapshot {
  GLint program, activeUnit, texture0, texture1, arrayBuffer, elementBuffer, vertexArray;
  GLboolean depth, cull, blend, scissor;
  // GL_POLYGON_MODE can write two values, front and back, so the array needs room for both.
  GLint polygonMode[2];

  static GLSnapshot Take() {
    GLSnapshot s{};
    glGetIntegerv(GL_CURRENT_PROGRAM, &s.program);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &s.activeUnit);
    // The texture binding query answers for the active unit only, so each unit is selected in
    // turn. The active unit was read beforehand and is set again below, which keeps the snapshot
    // from changing what it measures.
    glActiveTexture(GL_TEXTURE1);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.texture1);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.texture0);
    glActiveTexture(static_cast<GLenum>(s.activeUnit));
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &s.arrayBuffer);
    // This binding belongs to the bound vertex array, so it matches only if the renderer brings
    // back both the array and its element buffer.
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &s.elementBuffer);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &s.vertexArray);
    s.depth = glIsEnabled(GL_DEPTH_TEST);
    s.cull = glIsEnabled(GL_CULL_FACE);
    s.blend = glIsEnabled(GL_BLEND);
    s.scissor = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_POLYGON_MODE, s.polygonMode);
    return s;
  }
};

// Binds objects of our own everywhere the renderer looks, with the given switches.
struct ForeignState {
  GLuint program = 0, textures[2] = {0, 0}, buffers[2] = {0, 0}, vertexArray = 0;

  ForeignState(bool depth, bool cull, bool blend, GLenum activeUnit) {
    // The program has to link, since glUseProgram refuses an unlinked one and the snapshot would
    // then hold program 0. A vertex shader alone is enough, as nothing is drawn with it.
    program = glCreateProgram();
    const char* vs = "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n";
    GLuint shader = glCreateShader(GL_VERTEX_SHADER);
    glShaderSource(shader, 1, &vs, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glLinkProgram(program);
    // The shader is still attached, so GL only marks it here and frees it together with the
    // program.
    glDeleteShader(shader);
    glUseProgram(program);
    glGenTextures(2, textures);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures[0]);
    glActiveTexture(activeUnit);
    glGenVertexArrays(1, &vertexArray);
    // The vertex array is bound before the buffers because the element buffer binding is stored in
    // it; the other way round, buffers[1] would be recorded elsewhere.
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    depth ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);  // a wireframe model drawn just before
  }
  // The program is released before its deletion, as GL keeps a program alive while it is in use.
  // The switches then go to fixed values, not to those found by the constructor; the scissor test
  // is left to the fixture's TearDown.
  ~ForeignState() {
    glUseProgram(0);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glActiveTexture(GL_TEXTURE0);
    glDeleteProgram(program);
    glDeleteTextures(2, textures);
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertexArray);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  }
};

// The margins allow for rounding and blending. Pure red (255, 0, 0) passes, while white text (255,
// 255, 255) fails on green and blue.
bool IsRed(const std::array<int, 4>& p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; }
bool IsBlack(const std::array<int, 4>& p) { return p[0] < 8 && p[1] < 8 && p[2] < 8; }

}  // namespace

TEST_F(GuiRender, OneFrameDrawsTheWindowAndNothingElse) {
  Frame(SolidWindow);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  // ImGui's y grows downwards from the top; GL rows count from the bottom.
  EXPECT_TRUE(IsRed(ReadPixel(110, kHeight - 290)));
  // The red probes lie ten pixels inside the lower left and upper right corners; the black ones
  // lie ten pixels outside the left, right and bottom edges. A window shifted or resized by more
  // than that fails at least one of them.
  EXPECT_TRUE(IsRed(ReadPixel(390, kHeight - 110)));
  EXPECT_TRUE(IsBlack(ReadPixel(90, kHeight - 110)));
  EXPECT_TRUE(IsBlack(ReadPixel(410, kHeight - 290)));
  EXPECT_TRUE(IsBlack(ReadPixel(110, kHeight - 310)));
  // The text is drawn with the font texture inside the window.
  int light = 0;
  // Green tells the text from its background, which has none. The block covers 60 by 40 pixels at
  // the window's top left, where the first line of text starts.
  for (int y = kHeight - 140; y < kHeight - 100; ++y)
    for (int x = 100; x < 160; ++x) light += ReadPixel(x, y)[1] > 150;
  EXPECT_GT(light, 10);
}

TEST_F(GuiRender, StateIsRestoredAfterTheOverlay) {
  struct Case {
    bool depth, cull, blend;
    GLenum unit;
  };
  // Across the three cases each switch is once on and once off, and both texture units are active
  // at some time, so a renderer that merely set fixed values would fail in one of them.
  for (const Case c : {Case{true, true, false, GL_TEXTURE0}, Case{false, false, true, GL_TEXTURE0},
                       Case{true, false, false, GL_TEXTURE1}}) {
    SCOPED_TRACE(testing::Message() << c.depth << c.cull << c.blend << " unit " << (c.unit - GL_TEXTURE0));
    // Lives for one pass of the loop, so its destructor resets the state before the next case
    // binds new objects.
    ForeignState foreign(c.depth, c.cull, c.blend, c.unit);
    const GLSnapshot before = GLSnapshot::Take();
    Frame(SolidWindow);
    const GLSnapshot after = GLSnapshot::Take();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(after.program, before.program);
    EXPECT_EQ(after.activeUnit, before.activeUnit);
    EXPECT_EQ(after.texture0, before.texture0);
    EXPECT_EQ(after.texture1, before.texture1);
    EXPECT_EQ(after.arrayBuffer, before.arrayBuffer);
    EXPECT_EQ(after.elementBuffer, before.elementBuffer);
    EXPECT_EQ(after.vertexArray, before.vertexArray);
    EXPECT_EQ(after.depth, before.depth);
    EXPECT_EQ(after.cull, before.cull);
    EXPECT_EQ(after.blend, before.blend);
    // Scissoring and polygon mode are the exceptions to the restoring: ForeignState turned the
    // scissor test on and chose lines, yet the overlay leaves scissoring off and polygons filled.
    EXPECT_FALSE(after.scissor);
    EXPECT_EQ(after.polygonMode[0], GL_FILL) << "the overlay forces filled polygons";
    // The overlay was filled, not outlined, in spite of the line mode before it.
    EXPECT_TRUE(IsRed(ReadPixel(250, kHeight - 200)));
  }
}

TEST_F(GuiRender, EmptyFrameDrawsNothingAndKeepsTheState) {
  ForeignState foreign(true, true, true, GL_TEXTURE0);
  const GLSnapshot before = GLSnapshot::Take();
  // No widget is submitted, so this goes through the renderer with no window of the test's own to
  // draw.
  Frame([] {});
  const GLSnapshot after = GLSnapshot::Take();
  EXPECT_EQ(after.program, before.program);
  EXPECT_EQ(after.vertexArray, before.vertexArray);
  EXPECT_EQ(after.depth, before.depth);
  EXPECT_EQ(after.blend, before.blend);
  glDisable(GL_SCISSOR_TEST);
  EXPECT_TRUE(IsBlack(ReadPixel(kWidth / 2, kHeight / 2)));
}

TEST_F(GuiRender, ZeroDisplayAndZeroFrameTimeDoNotAbort) {
  ZEK::Window::Get()->clientWidth = 0;
  ZEK::Window::Get()->clientHeight = 0;
  ZEK::FRC::Get()->frameTime = 0.0;
  // Two frames are needed: ImGui accepts a zero time step on its very first frame and asserts on
  // it from the second.
  Frame(SolidWindow);
  Frame(SolidWindow);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_TRUE(IsBlack(ReadPixel(250, kHeight - 200)));
  // The window object is shared with other tests, so its size has to be put back. The last frame
  // then shows that drawing recovers, with the frame time still at zero.
  ZEK::Window::Get()->clientWidth = kWidth;
  ZEK::Window::Get()->clientHeight = kHeight;
  Frame(SolidWindow);
  EXPECT_TRUE(IsRed(ReadPixel(250, kHeight - 200)));
}

TEST_F(GuiRender, CallbacksRunAndTheResetMarkerIsSkipped) {
  // A static can be used without a capture, and only a lambda without captures converts to ImGui's
  // callback pointer. It is zeroed separately because it keeps its value when the test is repeated
  // in one process.
  static int calls = 0;
  calls = 0;
  Frame([] {
    SolidWindow();
    // A second Begin with the same name in one frame appends to the existing window, so the
    // callbacks land in the draw list that already holds the red background.
    ImGui::Begin("Overlay");
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddCallback([](const ImDrawList*, const ImDrawCmd*) { ++calls; }, nullptr);
    // This is a marker value, not the address of a function; a renderer that called it like the
    // callback above would crash.
    list->AddCallback(ImDrawCallback_ResetRenderState, nullptr);
    ImGui::Text("after the callbacks");
    ImGui::End();
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_TRUE(IsRed(ReadPixel(250, kHeight - 200)));
}

TEST(GuiScissor, ClipRectanglesBecomeBottomUpBoxes) {
  // The width is 110 - 10 = 100 and the height 70 - 20 = 50. The lower edge lies 70 below the top
  // of a 720 high display, so the box starts at row 720 - 70 = 650.
  EXPECT_EQ(ZEK::ClipRectToScissor(ImVec4(10, 20, 110, 70), 720), (ZEK::ScissorBox{10, 650, 100, 50}));
  EXPECT_EQ(ZEK::ClipRectToScissor(ImVec4(10.2f, 0, 10.9f, 5), 100).width, 0) << "narrower than a pixel";
  float m[16];
  ZEK::ImGuiProjection(200, 100, m);
  // Top left (0, 0) goes to clip (-1, 1); bottom right (200, 100) to (1, -1).
  EXPECT_FLOAT_EQ(m[12], -1.0f);
  // The matrix is stored by columns, with the scales in m[0] and m[5] and the offsets in m[12] and
  // m[13]. Here m[0] is 2 / 200 = 0.01, giving 0.01 * 200 - 1 = 1, and m[5] is -2 / 100 = -0.02,
  // giving -0.02 * 100 + 1 = -1.
  EXPECT_FLOAT_EQ(m[13], 1.0f);
  EXPECT_FLOAT_EQ(m[0] * 200 + m[12], 1.0f);
  EXPECT_FLOAT_EQ(m[5] * 100 + m[13], -1.0f);
}

// Text drawn through a camera with the baked atlas and the Font program.
class TextRender : public GraphicsSceneTest {
 protected:
  void SetUp() override {
    GraphicsSceneTest::SetUp();
    ASSERT_TRUE(ZEK::LoadFont(ZEK::kGameFontPixelSize, &font, nullptr));
    ZEK::Graphics::Get()->BuildDefaultPrograms(true);
    ZEK::ResourceManager::Get()->Load(kAtlas, true);
    ZEK::TextRenderable::SetGameFont(&font);
    // Messages recorded during the set-up are dropped, so the tests count only their own.
    RecordedBoxes().clear();
  }
  void TearDown() override {
    // The game font points into this fixture, so it is cleared before the fixture and its font are
    // destroyed.
    ZEK::TextRenderable::SetGameFont(nullptr);
    GraphicsSceneTest::TearDown();
  }
  // The text and atlas name are read from JSON before Start, so the tests get a renderable whose
  // model can be examined at once.
  ZEK::TextRenderable* AddText(const char* text, ZEK::Vector3 at, float scale) {
    ZEK::GameObject* object = MakeObject(ZEK::Scene::Get()->spaces.front(), "text", at, {scale, scale});
    auto* renderable = object->AddComponent<ZEK::TextRenderable>();
    ZEK::json in = {{"Name", "TextRenderable"}, {"Texture Name", kAtlas}, {"Text", text}};
    renderable->FromJson(in);
    renderable->Start();
    return renderable;
  }
  static constexpr const char* kAtlas = ".\\data\\Fonts\\OpenSans-Regular.png";
  ZEK::ZKGfxFont font;
};

TEST_F(TextRender, TextShowsPixelsInItsRectangleTheRightWayUp) {
  ZEK::TextRenderable* text = AddText("T", {0, 0, 0}, 2.0f);
  EXPECT_TRUE(RecordedBoxes().empty());
  // One glyph is a quad of two triangles, hence six vertices.
  ASSERT_EQ(text->GetTextModel()->vertices.size(), 6u);
  AddCamera(ZEK::Scene::Get()->spaces.front(), "camera1");
  ZEK::Graphics::Get()->RenderSpace(ZEK::Scene::Get()->spaces.front());
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

  const ZEK::ZKGlyph& t = font.Glyph('T');
  // Turns glyph units into a framebuffer pixel: the text's origin lands at (640, 360) and its
  // scale is 2, so (10, 5) reads pixel (660, 370). Both y axes point up, so nothing is flipped.
  auto at = [&](float gx, float gy) {
    return ReadPixel(640 + static_cast<int>(gx * 2), 360 + static_cast<int>(gy * 2));
  };
  const float midX = (t.x0 + t.x1) / 2;
  EXPECT_GT(at(midX, t.y1 - 2)[0], 200) << "the bar at the top";
  EXPECT_GT(at(midX, t.y0 + 2)[0], 200) << "the stem at the bottom";
  EXPECT_LT(at(t.x0 + 2, t.y0 + 2)[0], 40) << "beside the stem: empty, so the atlas is not upside down";
  EXPECT_GT(at(t.x0 + 2, t.y1 - 2)[0], 200) << "the bar's left end";
  EXPECT_LT(at(t.x1 + 20, (t.y0 + t.y1) / 2)[0], 10) << "outside the text";
}

TEST_F(TextRender, SetTextRebuildsAndRestartReusesTheModel) {
  ZEK::TextRenderable* text = AddText("AB", {0, 0, 0}, 1.0f);
  ZEK::Model* model = text->GetTextModel();
  ASSERT_EQ(model->vertices.size(), 12u);
  model->vertices[0].x = 12345.0f;  // a rebuild would overwrite this
  text->SetText("AB");
  EXPECT_EQ(model->vertices[0].x, 12345.0f) << "the same text leaves the model alone";
  text->SetText("Hello\nthere");
  // Ten visible letters at six vertices each make 60; the line break adds none.
  EXPECT_EQ(model->vertices.size(), 60u);
  EXPECT_EQ(model->vertices[0].x, font.Glyph('H').x0);
  text->Start();
  // Start keeps the same model object and its 60 vertices; appending a second copy would give 120.
  EXPECT_EQ(text->GetTextModel(), model);
  EXPECT_EQ(model->vertices.size(), 60u);

  ZEK::json out;
  text->ToJson(out);
  EXPECT_EQ(out["Name"], "TextRenderable");
  EXPECT_EQ(out["Text"], "Hello\nthere");
  EXPECT_EQ(out["Texture Name"], kAtlas);
}

TEST_F(TextRender, MissingAtlasFallsBackToTheDefaultImage) {
  ZEK::GameObject* object = MakeObject(ZEK::Scene::Get()->spaces.front(), "text", {0, 0, 0}, {1, 1});
  auto* text = object->AddComponent<ZEK::TextRenderable>();
  // One call covers two faults, an atlas that was never loaded and a number as text. Only the
  // atlas may raise a box, which is why exactly one is expected.
  text->FromJson({{"Texture Name", ".\\data\\Fonts\\Nothing.png"}, {"Text", 42}});
  ASSERT_EQ(RecordedBoxes().size(), 1u);
  EXPECT_EQ(RecordedBoxes()[0].caption, "Loading Error!");
  EXPECT_EQ(RecordedBoxes()[0].text, "Image with name: .\\data\\Fonts\\Nothing.png is not loaded");
  EXPECT_EQ(text->texture, ZEK::ResourceManager::Get()->GetResource<ZEK::Texture>(kWhite));
  EXPECT_EQ(text->GetText(), "") << "a non-string text reads as its default";
}

}  // namespace ZEKTest
