#pragma once
// The editor's OpenGL 3.3 renderer for Dear ImGui's draw data: GUI::CreateDeviceObjects
// makes one program, one vertex and one index buffer, one vertex array and the
// font texture (kept in static storage for the life of the GL context; no
// release), GUI::RenderDrawData ends the ImGui frame and draws it into the
// current viewport. It saves and restores the bound program, unit 0's 2D
// texture, the active unit, the array and element buffers, the vertex array
// and the depth-test, culling and blending switches; it leaves ImGui's blend
// function, fill polygon mode and the scissor test off. Without device
// objects or with an empty display it only ends the frame.
struct ImVec4;

namespace ZEK {

// A GL scissor box, origin at the bottom left.
struct ScissorBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ScissorBox&) const = default;
};

// A clip rectangle (left, top, right, bottom; y down) as the scissor box of a framebuffer
// framebufferHeight pixels high; each value truncated.
ScissorBox ClipRectToScissor(const ImVec4& clip, float framebufferHeight);

// The overlay projection, column-major: display top left to viewport top left, y down.
void ImGuiProjection(float width, float height, float out[16]);

// Whether CreateDeviceObjects has made the renderer's objects.
bool ImGuiDeviceObjectsReady();

}  // namespace ZEK
