#pragma once
// QuadBatch draws the quads of a camera pass (sprites, particles, tile-map cells)
// in runs, one draw call per run, with the pixels drawing them one by one gives:
// the same arithmetic (QuadBatch.vert and its two fragment twins of TextureMap.frag
// and Color.frag, reading each quad's values from a buffer texture on unit 1), the
// same order and the same GL state at every quad. A run is the quads in a row that
// share a program, a texture with its wrap mode and a blend state; a quad that
// differs ends it. A drawable that cannot be batched is drawn by itself in its
// place (DrawAlone), after what came before it, with the state the one-by-one path
// would leave before it; End leaves that state too (program 0, no texture on unit 0,
// the blending the pass found).
// Quads that cannot change a pixel are dropped: those wholly outside the view, textured
// ones whose tint alpha makes the shader discard every fragment, and flat ones whose
// colour the blending discards (alpha 0 under normal blending) when no later drawing of
// the pass lies behind them, so the depth they would write cannot hide anything. The depth a pass leaves is not part of
// its result: every camera clears it, and the frame clears it before its overlays. So a run drawn under GL_LEQUAL whose
// quads all lie flat at one z, at or in front of everything drawn before it in the pass and at or behind everything
// after it, is drawn without the depth test: the test would pass everywhere and what it wrote would hide nothing. Owned
// by Graphics. Init builds the GL objects and programs; when it fails (its shader's box tells why) Graphics drops the
// batch and draws one by one.
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Math/Matrix4.h"

namespace ZEK {

class Camera;
class Model;
class Renderable;
class Shader;
class ShaderProgram;
template <class T>
class TResource;

// Which twin draws a run: the TextureMap program's or the Color program's.
enum class QuadShading { Textured, Flat };
// The wrap a run sets on its texture, or none (the texture keeps what it has).
enum class TextureWrap { Inherit, Clamp, Repeat };

// The blending GL applies, as glGet reports it (GL enums).
struct BlendState {
  bool enabled = true;
  int equationRgb = 0, equationAlpha = 0;
  int sourceRgb = 0, destinationRgb = 0, sourceAlpha = 0, destinationAlpha = 0;
  bool operator==(const BlendState&) const = default;

  static BlendState Current();
  // Source alpha over the frame, for colour and alpha.
  static BlendState Normal(const BlendState& equationOf);
  // Colours added, alpha over the frame (additive particles).
  static BlendState Additive(const BlendState& equationOf);
  void Apply() const;
};

// Everything a run shares.
struct QuadState {
  QuadShading shading = QuadShading::Textured;
  unsigned texture = 0;  // GL name; 0 samples black
  TextureWrap wrap = TextureWrap::Inherit;
  BlendState blend;
};

// One quad: the values a single draw sets as uniforms, as the seven texels the batch's
// vertex stage reads.
struct Quad {
  float model[16] = {};  // column-major, as the shader reads it
  float tint[4] = {1, 1, 1, 1};
  float texTransform[4] = {0, 0, 1, 1};  // offset x, y, scale x, y
  float inverse = 0;
  float unused[3] = {};

  Quad() = default;
  Quad(const Matrix4& rowMajorModel, const float colour[4]);
  // World z the quad lies at; its depth is that of z alone.
  float Z() const { return model[14]; }
};

// Whether a quad can put any fragment into the view of that view-projection: false only
// when all four corners lie past one clip plane by a margin, so rounding never drops one.
bool QuadInView(const Matrix4& viewProj, const Quad& quad);
// The world rectangle a view-projection shows (min x, min y, max x, max y), for drawables
// that pass over what lies outside before making quads; false when the view is not flat.
bool ViewBounds(const Matrix4& viewProj, float bounds[4]);
// Whether a quad's colour leaves every pixel as it was under the state's blending
// (fragment colours are clamped to [0, 1] before blending).
bool LeavesColour(const QuadState& state, const Quad& quad);

class QuadBatch {
 public:
  QuadBatch();
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  // Compiles the programs and makes the buffers; false when either failed.
  bool Init();

  // Starts a camera pass over a render list (kept until End) with its view-projection,
  // under the blending GL has now. listed tells whether an entry is still in the list (a
  // drawable drawn by itself may take others out).
  using ListedTest = std::function<bool(const Renderable*)>;
  void Begin(const Matrix4& viewProj, const std::vector<Renderable*>& drawables, ListedTest listed);
  // The entry of the list whose quads come next.
  void SetDrawable(std::size_t index) { current = index; }
  // Draws what is gathered and puts back the state a one-by-one pass leaves.
  void End();

  // The twin that draws a program's quads; false when the program has none.
  bool ShadingFor(ShaderProgram* program, QuadShading& shading) const;
  bool IsQuadModel(const TResource<Model>* model) const { return model && model == quadModel; }
  // The blending a drawable that sets none draws with.
  const BlendState& InheritedBlend() const { return inherited; }

  // Adds a quad to the open run, ending the run first when the state differs.
  void Add(const QuadState& state, const Quad& quad);
  // Draws what is gathered, then the drawable by itself.
  void DrawAlone(Renderable& drawable, Camera* camera);

  // At most this many quads a draw (never more than the buffer texture holds); a longer
  // run is drawn in pieces. The limit comes from GL; tests make it small.
  void LimitQuadsPerDraw(std::size_t quads);

  // The pass's view: see QuadInView and ViewBounds.
  bool InView(const Quad& quad) const;
  bool ViewBounds(float bounds[4]) const;

 private:
  bool Joins(const QuadState& state) const;
  void Flush();
  void UseProgram(QuadShading shading);
  // Sends count quads to the buffer texture; grows the buffers when needed.
  void Upload(const Quad* quads, std::size_t count);
  void PutBackState();
  // The lowest world z the entries after the current one draw at; found when first asked.
  float LaterDepth();
  // Whether the open run may be drawn without the depth test (see the top of this file).
  bool RunNeedsNoDepth();

  // An empty vertex array (the corners come from the vertex number), the quads' buffer
  // seen as a texture, and the indices of two triangles a quad for indexCapacity quads.
  unsigned vertexArray = 0, quadBuffer = 0, quadTexture = 0, indexBuffer = 0;
  std::size_t indexCapacity = 0, quadCapacity = 0;
  // What one draw can read: the buffer texture's limit in texels, seven a quad.
  std::size_t glQuadLimit = 1, maxQuadsPerDraw = 1;
  std::unique_ptr<Shader> vertexStage, texturedStage, flatStage;
  std::unique_ptr<ShaderProgram> textured, flat;

  // The pass.
  Matrix4 viewProj;
  ShaderProgram* textureMapProgram = nullptr;
  ShaderProgram* colorProgram = nullptr;
  const TResource<Model>* quadModel = nullptr;
  BlendState inherited, applied;
  int currentProgram = -1;  // the QuadShading in use, -1 for none of ours
  bool viewProjSent[2] = {false, false};
  bool touched = false;  // GL state differs from what the one-by-one path leaves
  bool depthRule = false;
  // The depth test is on with GL_LEQUAL, so a run may leave it out; the highest world z
  // drawn so far in the pass (infinity once something of unknown depth was drawn).
  bool lessEqualDepth = false;
  float drawnDepth = -INFINITY;
  const std::vector<Renderable*>* drawables = nullptr;
  ListedTest listed;
  std::size_t current = 0;
  std::vector<float> laterDepths;  // per entry; empty until asked

  // The open run.
  bool runOpen = false;
  QuadState runState;
  std::vector<Quad> run;
  // Its quads lie flat (depth from z alone) all at runDepth; its highest z (infinity when not flat).
  bool runFlatAtOneDepth = false;
  float runDepth = 0, runHighest = -INFINITY;
};

}  // namespace ZEK
