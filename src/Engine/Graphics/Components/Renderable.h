#pragma once
// The sprite component and the base of every drawable: its object drawn as a
// textured unit quad placed by the object's TransformComp, with a tint, an
// optional colour inversion and a texture offset and scale. The three
// resources (program, texture, model) belong to the ResourceManager; the
// component only refers to them. Start joins the render list of the owner's
// space; Shutdown and the destructor leave every render list by identity, so
// no list keeps a dangling entry. Render draws nothing when hidden, without a
// model, program or transform; an empty texture draws the quad untextured.
// Submit hands the drawable to a camera pass's QuadBatch: as quads when it is
// made of them, else to be drawn by itself in its place.
#include <string>

#include "Engine/Math/Vector2.h"
#include "Engine/Scene/IComp.h"

namespace ZEK {

class Camera;
class Model;
class QuadBatch;
struct Quad;
struct QuadState;
class ShaderProgram;
class Texture;
class TransformComp;
template <class T>
class TResource;

class Renderable : public IComp {
  ZEK_TYPE(Renderable, IComp)

 public:
  static constexpr const char* kQuadModel = ".\\data\\Models\\Quad.model";
  static constexpr const char* kTextureMapProgram = ".\\data\\Shaders\\TextureMap.shader";

  Renderable() = default;
  ~Renderable() override;

  void ToJson(json& out) const override;
  void FromJson(const json& in) override;
  void Start() override;
  void Shutdown() override;
  void Inspect() override;
  void SetVisible(bool value) override { Visible = value; }

  virtual void Render(Camera* camera);
  virtual bool IsVisible() const { return Visible; }
  // Gives the pass this drawable's quads, or has it drawn by itself; the pixels of Render.
  virtual void Submit(QuadBatch& batch, Camera* camera);
  // The lowest world z the drawable draws at in the pass; -infinity when that is not known.
  virtual float DrawDepth(const QuadBatch& batch) const;

  // Replaces only the name; the caller fetches the texture resource itself.
  void SetTextureName(const std::string& textureName) { this->textureName = textureName; }
  const std::string& GetTextureName() const { return textureName; }

  TResource<ShaderProgram>* shaderProgram = nullptr;
  TResource<Texture>* texture = nullptr;
  TResource<Model>* model = nullptr;
  bool Visible = true;
  Vector2 texTranslate{0.0f, 0.0f};
  Vector2 texScale{1.0f, 1.0f};
  bool texLoop = false;
  std::string textureName = ".\\data\\Images\\Default.png";
  float tint[4] = {1, 1, 1, 1};
  bool IsInverted = false;

 protected:
  // Binds the texture with this drawable's wrap mode; false when there is none to bind.
  bool BindTexture();

 private:
  // The sprite as one quad of the pass; false when it must be drawn by itself.
  bool SpriteQuad(const QuadBatch& batch, const TransformComp& transform, QuadState& state, Quad& quad);
  bool IsPlainSprite() const;
};

}  // namespace ZEK
