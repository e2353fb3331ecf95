#pragma once
// The few drawing steps that code outside the graphics module takes (the
// level manager's frame, the game state's end of frame, the skeleton drawer,
// the Spine texture loader), so OpenGL stays inside this folder. Each step
// does nothing without a GL context (GLReady false), so callers run in tests
// that never open a window.
namespace ZEK {

class Model;
class ShaderProgram;
class Texture;

// Whether GL can be called at all: a context was made and its entry points loaded.
bool GraphicsReady();

// Scissor and viewport to the width by height window (sizes taken as absolute values),
// then the colour and depth buffers cleared to colour (r, g, b, a).
void BeginFrame(int width, int height, const float colour[4]);
void ClearColourAndDepth();
void ClearDepth();

// Binds program for drawing (null: none).
void UseProgram(const ShaderProgram* program);
// Binds texture to the 2D target (null or one without a GL texture: unbinds).
void BindTexture(const Texture* texture);
// Sends the first count vertices of model to its vertex buffer (nothing without one).
void UploadVertices(const Model& model, int count);

// A texture's filter as the Spine atlas asks for it; Keep leaves the texture's own.
enum class TextureFilter { Keep, Linear, Nearest };
void SetTextureFilters(const Texture& texture, TextureFilter magnification, TextureFilter minification);

// GL_LINEAR, for the filter fields that components keep as plain integers.
constexpr int kLinearFilter = 0x2601;

}  // namespace ZEK
