#pragma once
// ParticleSystem keeps a fixed pool of quad particles in its object's local
// frame and draws the live ones with normal or additive blending, one draw
// each (Render) or as quads of a camera pass's batch (Submit, one draw per
// run of one blending). The pool is sized by LoadResources and recycled in
// place, so emission and motion allocate nothing. Emission and motion are not
// the component's own: EmitParticles and UpdateParticleSystems walk ParticleList,
// the process-wide list of started systems (not owning them), which a system
// joins once in Start and leaves in its destructor. The program, model and
// texture belong to the ResourceManager; without LoadResources the system has
// no pool and draws nothing, and an empty texture draws untextured (black).
// Random draws come from one mt19937 seeded 5489 and never reseeded, so every
// run repeats the same particle sequences.
#include <random>
#include <string>
#include <vector>

#include "Engine/Graphics/Components/Renderable.h"

namespace ZEK {

class TransformComp;

struct Particle {
  float positionX = 0, positionY = 0;
  float velocityX = 0, velocityY = 0;
  float accelerationX = 0, accelerationY = 0;
  float beginColor[4] = {0, 0, 0, 1};
  float endColor[4] = {0, 0, 0, 1};
  float rotation = 0;
  float sizeBegin = 50, sizeEnd = 0;
  float rotationSpeed = 0.01f;
  float life = 1, remainingLife = 0;
  bool active = false;
  bool additive = false;
};

class ParticleSystem : public Renderable {
  ZEK_TYPE(ParticleSystem, Renderable)

 public:
  static constexpr const char* kColorProgram = ".\\data\\Shaders\\Color.shader";
  static constexpr const char* kDefaultTexture = ".\\data\\Images\\Default.png";

  ParticleSystem();
  ~ParticleSystem() override;
  ParticleSystem(const ParticleSystem&) = delete;
  ParticleSystem& operator=(const ParticleSystem&) = delete;

  void ToJson(json& out) const override;
  // Absent or mistyped keys keep the current values; a negative "ParticleNumb" counts as 0.
  void FromJson(const json& in) override;
  // Enables the owner, joins ParticleList and the first space's render list (each once).
  void Start() override;
  void Inspect() override;
  void Render(Camera* camera) override;
  void Submit(QuadBatch& batch, Camera* camera) override;
  float DrawDepth(const QuadBatch& batch) const override;

  // Sizes the pool to ParticleNumb, takes the model and program, finds the owner's transform.
  void LoadResources();
  // One particle's blended colour and size at its point of life.
  void ParticleLook(const Particle& particle, float color[4], float& size) const;

  float PositionX = 0, PositionY = 0;
  float PositionVarX = 0, PositionVarY = 0;
  float VelocityX = 0, VelocityY = 0;
  float VelocityVarX = 0, VelocityVarY = 0;
  float AccX = 0, AccY = 0;
  float BeginColors[4] = {0, 0, 0, 1};
  float EndColors[4] = {0, 0, 0, 1};
  // The editor's create command uses these too.
  float SizeBegin = 20, SizeEnd = 0, SizeVariation = 0, RotationSpeed = 0.1f;
  float LifeTime = 1.0f, LifeTimeVar = 0;
  bool UseBlending = false;
  std::vector<Particle> pool;
  int ParticleNumb = 500;
  bool Looping = true;
  bool UsesTextures = false;
  std::string TextureName = kDefaultTexture;
  TransformComp* transform = nullptr;

 private:
  void DrawParticle(const Particle& particle, const float owner[6], ShaderProgram* program);
  // The program and model Render draws with (taking the model again); false when it draws nothing.
  ShaderProgram* DrawingProgram();
  // The owner's world x, y, z and rotation, with the rotation's cosine and sine, which every
  // particle's matrix starts from.
  void OwnerPlace(float place[6]) const;
  void InspectTexture();
};

using ParticleSystemList = std::vector<ParticleSystem*>;

// The started systems, created on first use; the level change clears it, shutdown frees it.
ParticleSystemList& ParticleList();
// The list when it exists, else null (for teardown paths that must not create it).
ParticleSystemList* PeekParticleList();
void FreeParticleList();
// Takes out the first entry that is this system.
void RemoveFromParticleList(const ParticleSystem* system);

// Re-emits every dead particle of every looping system in the list.
void EmitParticles(ParticleSystemList& list);
// Ages and moves the live particles of every system whose owner is enabled.
void UpdateParticleSystems(ParticleSystemList& list, double dt);

// The next draw of the particle generator, in [0, 1].
float RandomFloat();
// The generator itself, for tests that follow its sequence; never reseed it.
std::mt19937& ParticleRandomEngine();

}  // namespace ZEK
