/*
 * Draws the editor's ImGui output with its own small GL program, keeping every GL name in one
 * static record. CreateDeviceObjects has to run first in a context with ImGui already set up: it
 * links the program, then records the vertex layout from the attribute locations, then uploads the
 * font. Each RenderDrawData call closes the ImGui frame, saves the GL state it is about to change,
 * scales the clip rectangles to framebuffer pixels, draws list by list and puts the saved state
 * back.
 */
#include "Engine/Editor/ImGuiRenderer.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cstddef>
#include <cstdint>

#include "Engine/Editor/GUI.h"
#include "Engine/Graphics/GL.h"

namespace ZEK {
namespace {

// Two floats of position, two of texture coordinates and four colour bytes make 8 + 8 + 4 = 20.
static_assert(sizeof(ImDrawVert) == 20, "the attribute layout reads 20-byte vertices");
static_assert(sizeof(ImDrawIdx) == 2, "indices are drawn as GL_UNSIGNED_SHORT");

const char* const kVertexSource =
    "#version 330\n"
    "uniform mat4 ProjMtx;\n"
    "in vec2 Position;\n"
    "in vec2 UV;\n"
    "in vec4 Color;\n"
    "out vec2 Frag_UV;\n"
    "out vec4 Frag_Color;\n"
    "void main() {\n"
    "  Frag_UV = UV;\n"
    "  Frag_Color = Color;\n"
    "  gl_Position = ProjMtx * vec4(Position.xy, 0, 1);\n"
    "}\n";

const char* const kFragmentSource =
    "#version 330\n"
    "uniform sampler2D Texture;\n"
    "in vec2 Frag_UV;\n"
    "in vec4 Frag_Color;\n"
    "out vec4 Out_Color;\n"
    "void main() {\n"
    "  Out_Color = Frag_Color * texture(Texture, Frag_UV.st);\n"
    "}\n";

// Zero means "not created" for the GL names, which ImGuiDeviceObjectsReady relies on; -1 is what
// GL answers for a uniform or attribute the linked program does not use.
struct DeviceObjects {
  GLuint program = 0;
  GLuint vertexShader = 0, fragmentShader = 0;
  GLint textureLocation = -1, projLocation = -1;
  GLint positionLocation = -1, uvLocation = -1, colorLocation = -1;
  GLuint vertexBuffer = 0, indexBuffer = 0, vertexArray = 0;
  GLuint fontTexture = 0;
};
DeviceObjects device;

// The names are GLint because glGetIntegerv writes that type; RestoreState casts them back to
// unsigned.
struct SavedState {
  GLint program = 0, activeUnit = 0, texture = 0;
  GLint arrayBuffer = 0, elementBuffer = 0, vertexArray = 0;
  bool depthTest = false, cullFace = false, blend = false;
};

// Attaches the shader to device.program as well as compiling it, so the program must exist before
// the call and be linked after both calls.
GLuint CompileShader(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(device.program, shader);
  return shader;
}

void EnableAttribute(GLint location, GLint size, GLenum type, GLboolean normalised, std::size_t offset) {
  // An attribute the program does not use has location -1, which the cast below would turn into a
  // huge, invalid index.
  if (location < 0) return;
  glEnableVertexAttribArray(static_cast<GLuint>(location));
  // The last argument is a byte offset into the buffer now bound to GL_ARRAY_BUFFER, passed as a
  // pointer because the GL signature asks for one.
  glVertexAttribPointer(static_cast<GLuint>(location), size, type, normalised, sizeof(ImDrawVert),
                        reinterpret_cast<void*>(offset));
}

void CreateProgram() {
  device.program = glCreateProgram();
  device.vertexShader = CompileShader(GL_VERTEX_SHADER, kVertexSource);
  device.fragmentShader = CompileShader(GL_FRAGMENT_SHADER, kFragmentSource);
  glLinkProgram(device.program);
  // Locations exist only once the program is linked, so these queries cannot move above
  // glLinkProgram.
  device.textureLocation = glGetUniformLocation(device.program, "Texture");
  device.projLocation = glGetUniformLocation(device.program, "ProjMtx");
  device.positionLocation = glGetAttribLocation(device.program, "Position");
  device.uvLocation = glGetAttribLocation(device.program, "UV");
  device.colorLocation = glGetAttribLocation(device.program, "Color");
}

void CreateBuffers() {
  glGenBuffers(1, &device.vertexBuffer);
  glGenBuffers(1, &device.indexBuffer);
  glGenVertexArrays(1, &device.vertexArray);
  // The vertex array comes first because it records the attribute setup, and the vertex buffer
  // must be bound before EnableAttribute because each attribute remembers the buffer bound at that
  // moment. Drawing then needs only the vertex array bound again.
  glBindVertexArray(device.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, device.vertexBuffer);
  EnableAttribute(device.positionLocation, 2, GL_FLOAT, GL_FALSE, offsetof(ImDrawVert, pos));
  EnableAttribute(device.uvLocation, 2, GL_FLOAT, GL_FALSE, offsetof(ImDrawVert, uv));
  // GL_TRUE maps the colour bytes to 0..1 for the shader: 255 arrives as 1.0 and 51 as 0.2.
  EnableAttribute(device.colorLocation, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(ImDrawVert, col));
}

void CreateFontTexture() {
  ImGuiIO& io = ImGui::GetIO();
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  glGenTextures(1, &device.fontTexture);
  glBindTexture(GL_TEXTURE_2D, device.fontTexture);
  // GL's default minifying filter expects mipmaps; only level 0 is uploaded here, so without this
  // line the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // The GL name travels through ImGui as the texture ID, and DrawList casts it back when it binds
  // a command's texture.
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(device.fontTexture)));
  io.Fonts->ClearInputData();
  // The pixels pointer refers to this data, so it may be freed only after glTexImage2D has copied
  // it.
  io.Fonts->ClearTexData();
}

SavedState SaveState() {
  SavedState s;
  glGetIntegerv(GL_CURRENT_PROGRAM, &s.program);
  glGetIntegerv(GL_ACTIVE_TEXTURE, &s.activeUnit);
  // The active unit is read before this switch and the texture after it, since a 2D binding
  // belongs to a unit and the renderer draws with unit 0.
  glActiveTexture(GL_TEXTURE0);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.texture);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &s.arrayBuffer);
  glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &s.elementBuffer);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &s.vertexArray);
  s.depthTest = glIsEnabled(GL_DEPTH_TEST);
  s.cullFace = glIsEnabled(GL_CULL_FACE);
  s.blend = glIsEnabled(GL_BLEND);
  return s;
}

// Flips only the switches that differ from what the overlay needs, using the saved values;
// RestoreState tests the same flags to flip them back.
void SetOverlayState(const SavedState& s) {
  if (!s.blend) glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (s.cullFace) glDisable(GL_CULL_FACE);
  if (s.depthTest) glDisable(GL_DEPTH_TEST);
  glEnable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void RestoreState(const SavedState& s) {
  glUseProgram(static_cast<GLuint>(s.program));
  // Unit 0 is still active here, so its texture has to be rebound before the saved unit is made
  // active.
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(s.texture));
  glActiveTexture(static_cast<GLenum>(s.activeUnit));
  glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(s.arrayBuffer));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(s.elementBuffer));
  glBindVertexArray(static_cast<GLuint>(s.vertexArray));
  glDisable(GL_SCISSOR_TEST);
  if (!s.blend) glDisable(GL_BLEND);
  if (s.cullFace) glEnable(GL_CULL_FACE);
  if (s.depthTest) glEnable(GL_DEPTH_TEST);
}

// Changes the draw data in place, so it may run only once per frame. At scale (2, 2) a clip of
// (10, 20, 110, 70) becomes (20, 40, 220, 140).
void ScaleClipRects(ImDrawData& data, const ImVec2& scale) {
  for (int n = 0; n < data.CmdListsCount; ++n)
    for (ImDrawCmd& cmd : data.CmdLists[n]->CmdBuffer) {
      cmd.ClipRect.x *= scale.x;
      cmd.ClipRect.z *= scale.x;
      cmd.ClipRect.y *= scale.y;
      cmd.ClipRect.w *= scale.y;
    }
}

// Uploads one list and draws its commands in order. The renderer's vertex array must already be
// bound, because the index buffer binding is recorded in it.
void DrawList(const ImDrawList& list, float framebufferHeight) {
  glBindBuffer(GL_ARRAY_BUFFER, device.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size) * sizeof(ImDrawVert), list.VtxBuffer.Data,
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, device.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.IdxBuffer.Size) * sizeof(ImDrawIdx),
               list.IdxBuffer.Data, GL_STREAM_DRAW);
  // Counted in bytes, not indices: a command of 6 indices moves the next one on by 12.
  std::size_t offset = 0;
  for (const ImDrawCmd& cmd : list.CmdBuffer) {
    if (cmd.UserCallback) {
      // The reset marker is a sentinel value, not a function.
      if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(&list, &cmd);
    } else {
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::intptr_t>(cmd.GetTexID())));
      const ScissorBox box = ClipRectToScissor(cmd.ClipRect, framebufferHeight);
      glScissor(box.x, box.y, box.width, box.height);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), GL_UNSIGNED_SHORT,
                     reinterpret_cast<void*>(offset));
    }
    // Runs for callback commands too, so the offset stays in step with the command list.
    offset += cmd.ElemCount * sizeof(ImDrawIdx);
  }
}

// Closes the frame ImGui has open, if any; the library aborts on a Render without one.
ImDrawData* EndImGuiFrame() {
  ImGuiContext* context = ImGui::GetCurrentContext();
  // Render ends the frame scope, so a second call before the next NewFrame gets null and draws
  // nothing.
  if (!context || !context->WithinFrameScope) return nullptr;
  ImGui::Render();
  return ImGui::GetDrawData();
}

}  // namespace

// ImGui measures y from the top and GL from the bottom, so the box starts at the clip's lower
// edge. With a height of 600, a clip of (10, 20, 110, 70) gives x 10, y 530, width 100 and height
// 50.
ScissorBox ClipRectToScissor(const ImVec4& clip, float framebufferHeight) {
  ScissorBox box;
  box.x = static_cast<int>(clip.x);
  box.y = static_cast<int>(framebufferHeight - clip.w);
  box.width = static_cast<int>(clip.z - clip.x);
  box.height = static_cast<int>(clip.w - clip.y);
  return box;
}

// Neither size may be zero. For 800 by 600, x 0 and 800 map to -1 and 1, while y 0 and 600 map to
// 1 and -1; the negative y scale does the flip.
void ImGuiProjection(float width, float height, float out[16]) {
  const float m[16] = {2.0f / width, 0, 0, 0, 0, -2.0f / height, 0, 0, 0, 0, -1.0f, 0, -1.0f, 1.0f, 0, 1.0f};
  for (int i = 0; i < 16; ++i) out[i] = m[i];
}

bool ImGuiDeviceObjectsReady() { return device.program != 0 && device.fontTexture != 0; }

void GUI::CreateDeviceObjects() {
  // Each GL context (a test may make several) gets its own set; old names die with their context.
  if (!GLReady() || !ImGui::GetCurrentContext()) return;
  // Forgets the previous names without deleting them, as they may belong to another context, where
  // the same numbers name other objects.
  device = DeviceObjects();
  // Creation binds a texture, an array buffer and a vertex array, so the caller's three bindings
  // are kept and put back at the end.
  GLint texture = 0, arrayBuffer = 0, vertexArray = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
  CreateProgram();
  CreateBuffers();
  CreateFontTexture();
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
  glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
  glBindVertexArray(static_cast<GLuint>(vertexArray));
  CheckGLError(__FILE__, __LINE__);
}

void GUI::RenderDrawData() {
  // Comes before the checks so that the ImGui frame is closed even when nothing can be drawn.
  ImDrawData* data = EndImGuiFrame();
  if (!data || !data->Valid || !ImGuiDeviceObjectsReady()) return;
  const ImGuiIO& io = ImGui::GetIO();
  const float width = io.DisplaySize.x, height = io.DisplaySize.y;
  // An empty (minimised) display has nothing to show and would divide by zero.
  if (!(width > 0.0f) || !(height > 0.0f)) return;

  const SavedState saved = SaveState();
  SetOverlayState(saved);
  // Scissor boxes are in framebuffer pixels while the projection stays in display units: a
  // 600-high display at scale 2 needs 1200 here but 600 below.
  const float framebufferHeight = height * io.DisplayFramebufferScale.y;
  ScaleClipRects(*data, io.DisplayFramebufferScale);
  float projection[16];
  ImGuiProjection(width, height, projection);
  glUseProgram(device.program);
  // The sampler reads unit 0, the unit SetOverlayState made active and DrawList binds textures on.
  glUniform1i(device.textureLocation, 0);
  glUniformMatrix4fv(device.projLocation, 1, GL_FALSE, projection);
  glBindVertexArray(device.vertexArray);
  for (int n = 0; n < data->CmdListsCount; ++n) DrawList(*data->CmdLists[n], framebufferHeight);
  RestoreState(saved);
  CheckGLError(__FILE__, __LINE__);
}

}  // namespace ZEK
