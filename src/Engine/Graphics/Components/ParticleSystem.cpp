/*
 * Simulates and draws pools of short-lived quads. EmitParticles refills the dead slots of the
 * looping systems, UpdateParticleSystems ages and moves the live ones, and Render or Submit turns
 * each live particle into a matrix and a colour. A system is ready after FromJson (or
 * LoadResources) has sized its pool and Start has put it on the shared list that the two walks
 * read. The list holds plain pointers, so a system takes itself off when it is destroyed. All
 * emission shares one random generator, so the order of systems and slots decides which values a
 * particle gets.
 */
#include "Engine/Graphics/Components/ParticleSystem.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/Graphics/Model.h"
#include "Engine/Graphics/QuadBatch.h"
#include "Engine/Graphics/ShaderProgram.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/TileMapSystem.h"
#include "Engine/Json.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEK {

namespace {

// A pool this large already costs one draw per particle per camera; beyond it a file is wrong.
constexpr int kMaxParticles = 100000;
constexpr float kTwoPi = 2.0f * 3.1415927f;

// Null until ParticleList is first called, and null again after FreeParticleList; the functions
// that must not create the list test for this.
ParticleSystemList* particleList = nullptr;

// Keeps the components it can't read: an absent key or a value that is not an array changes
// nothing, a short array sets only its leading components, and [1, "x", 0.5] sets the first and
// third alone.
void ReadColor(const json& in, const char* key, float color[4]) {
  const json* value = FindKey(in, key);
  if (!value || !value->is_array()) return;
  for (std::size_t i = 0; i < 4 && i < value->size(); ++i)
    if ((*value)[i].is_number()) color[i] = (*value)[i].get<float>();
}

// Starts a new life in an existing slot by overwriting its fields. Each call takes seven draws
// from the shared generator in a fixed order, so adding, dropping or reordering a draw changes
// every later particle.
void Emit(const ParticleSystem& s, Particle& p) {
  p.active = true;
  const float r1 = RandomFloat(), r2 = RandomFloat();
  // The position spread is one-sided while the velocity spread is centred: a base of 10 with a
  // variation of 4 gives positions from 10 to 14 but velocities from 8 to 12.
  p.positionX = s.PositionX + r1 * s.PositionVarX;
  p.positionY = s.PositionY + r2 * s.PositionVarY;
  p.rotation = RandomFloat() * kTwoPi;
  const float r4 = RandomFloat(), r5 = RandomFloat();
  p.velocityX = s.VelocityX + s.VelocityVarX * (r4 - 0.5f);
  p.velocityY = s.VelocityY + s.VelocityVarY * (r5 - 0.5f);
  p.accelerationX = s.AccX;
  p.accelerationY = s.AccY;
  p.rotationSpeed = s.RotationSpeed;
  // Colours, sizes and blending are copied into the particle, so later edits of the system show
  // only on particles born afterwards.
  std::copy(s.BeginColors, s.BeginColors + 4, p.beginColor);
  std::copy(s.EndColors, s.EndColors + 4, p.endColor);
  p.life = s.LifeTime + RandomFloat() * s.LifeTimeVar;
  // A varied life under 0.1 falls back to the plain LifeTime. With LifeTime 1, LifeTimeVar -2 and
  // a draw of 0.75 the sum is -0.5, so the particle lives 1.
  if (p.life < 0.1f) p.life = s.LifeTime;
  p.remainingLife = p.life;
  p.sizeBegin = s.SizeBegin + s.SizeVariation * (RandomFloat() - 0.5f);
  p.sizeEnd = s.SizeEnd;
  p.additive = s.UseBlending;
}

// Velocity is advanced before position, so the new speed already counts in this step: from rest
// with acceleration 10 and dt 0.1, velocity becomes 1 and the particle moves 0.1. A particle whose
// life runs out still makes this last move, then its slot is free for Emit.
void Move(Particle& p, double dt) {
  p.remainingLife = static_cast<float>(p.remainingLife - dt);
  const float d = static_cast<float>(dt);
  p.velocityY += p.accelerationY * d;
  p.velocityX += p.accelerationX * d;
  p.positionY += p.velocityY * d;
  p.positionX += p.velocityX * d;
  p.rotation = static_cast<float>(p.rotation + p.rotationSpeed * dt);
  if (p.remainingLife <= 0.0f) p.active = false;
}

// T(owner) * Rz(owner) * T(particle) * Rz(particle) * S(size, size, 100), multiplied out.
Matrix4 ParticleMatrix(const float owner[6], const Particle& p, float size) {
  // The owner's cosine and sine arrive ready made, as they are the same for the whole pool. Both
  // rotations are about z, so their angles simply add. An owner at (10, 5) turned by 90 degrees
  // puts a particle at local (2, 0) at world (10, 7).
  const float co = owner[4], so = owner[5];
  const float angle = owner[3] + p.rotation;
  const float c = std::cos(angle), s = std::sin(angle);
  Matrix4 m;
  m(0, 0) = size * c;
  m(0, 1) = -size * s;
  m(1, 0) = size * s;
  m(1, 1) = size * c;
  m(2, 2) = 100.0f;
  m(0, 3) = owner[0] + co * p.positionX - so * p.positionY;
  m(1, 3) = owner[1] + so * p.positionX + co * p.positionY;
  m(2, 3) = owner[2];
  m(3, 3) = 1.0f;
  return m;
}

// A two-component drag field over two separate fields.
void Drag2(const char* label, float& x, float& y) {
  // The two fields need not be neighbours in memory, so they pass through a local pair and are
  // written back only when the widget reports an edit.
  float pair[2] = {x, y};
  if (ImGui::DragFloat2(label, pair, 1.0f)) {
    x = pair[0];
    y = pair[1];
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// The generator and the list
// ---------------------------------------------------------------------------

std::mt19937& ParticleRandomEngine() {
  // Built on the first call and kept for the whole process, so all systems draw from one
  // continuing sequence.
  static std::mt19937 engine(5489u);
  return engine;
}

// Scales a 32-bit draw by 2^-32, so 2147483648 gives 0.5. The largest draws round up to 2^32 when
// converted to float, which is why exactly 1 can come out.
float RandomFloat() {
  const std::uint32_t c = ParticleRandomEngine()();
  return static_cast<float>(c) * 2.3283064365386963e-10f;  // 2^-32
}

ParticleSystemList& ParticleList() {
  if (!particleList) particleList = new ParticleSystemList();
  return *particleList;
}

ParticleSystemList* PeekParticleList() { return particleList; }

// Frees only the list, not the systems in it. Resetting the pointer lets later removals return
// early and a later ParticleList start a new, empty list.
void FreeParticleList() {
  delete particleList;
  particleList = nullptr;
}

// Does not create a list just to search it, so a destructor may call it after FreeParticleList.
// Erasing shifts the later entries, so no system may be destroyed while one of the walks below is
// running over the list.
void RemoveFromParticleList(const ParticleSystem* system) {
  if (!particleList) return;
  auto it = std::find(particleList->begin(), particleList->end(), system);
  if (it != particleList->end()) particleList->erase(it);
}

// Refills every free slot at once; there is no emission rate, and births spread out over time only
// as lives differ. Nothing else calls Emit, so switching Looping off lets the live particles run
// out. The owner's enabled state is not looked at here: a disabled system is filled once and then
// waits, since the update skips it.
void EmitParticles(ParticleSystemList& list) {
  for (ParticleSystem* system : list) {
    if (!system || !system->Looping) continue;
    for (Particle& particle : system->pool)
      if (!particle.active) Emit(*system, particle);
  }
}

// Systems with a disabled or missing owner are frozen rather than cleared, so their particles go
// on from the same point when the owner is enabled again. The dt is in the same unit as LifeTime.
void UpdateParticleSystems(ParticleSystemList& list, double dt) {
  for (ParticleSystem* system : list) {
    if (!system || !system->owner || !system->owner->IsEnabled()) continue;
    for (Particle& particle : system->pool)
      if (particle.active) Move(particle, dt);
  }
}

// ---------------------------------------------------------------------------
// The component
// ---------------------------------------------------------------------------

ParticleSystem::ParticleSystem() {
  name = "ParticleSystem";
  shaderProgram = nullptr;
  texture = nullptr;
  model = nullptr;
}

// The list holds raw pointers, so without this removal the next walk would read a destroyed
// system. The base destructor then takes the object out of the render lists.
ParticleSystem::~ParticleSystem() { RemoveFromParticleList(this); }

// Builds on IBase and not on Renderable, so the sprite's own keys, such as its tint and texture
// scroll, are not written. The name is set after the base call so that it replaces whatever the
// base stored under that key.
void ParticleSystem::ToJson(json& out) const {
  IBase::ToJson(out);
  out["Name"] = "ParticleSystem";
  out["PositionX"] = PositionX;
  out["PositionY"] = PositionY;
  out["PositionVarX"] = PositionVarX;
  out["PositionVarY"] = PositionVarY;
  out["AccX"] = AccX;
  out["AccY"] = AccY;
  out["VelocityX"] = VelocityX;
  out["VelocityY"] = VelocityY;
  out["VelocityVarX"] = VelocityVarX;
  out["VelocityVarY"] = VelocityVarY;
  out["BeginColors"] = {BeginColors[0], BeginColors[1], BeginColors[2], BeginColors[3]};
  out["EndColors"] = {EndColors[0], EndColors[1], EndColors[2], EndColors[3]};
  out["SizeBegin"] = SizeBegin;
  out["SizeEnd"] = SizeEnd;
  out["SizeVariation"] = SizeVariation;
  out["LifeTime"] = LifeTime;
  out["LifeTimeVar"] = LifeTimeVar;
  out["RotationSpeed"] = RotationSpeed;
  out["UseBlending"] = UseBlending;
  out["Looping"] = Looping;
  out["ParticleNumb"] = ParticleNumb;
  out["UsesTextures"] = UsesTextures;
  out["TextureName"] = TextureName;
}

// Skips Renderable::FromJson, which would look up a sprite texture and show a message box when it
// is missing. The name is read early because the range message below prints it.
void ParticleSystem::FromJson(const json& in) {
  IBase::FromJson(in);
  name = ReadString(in, "Name", name);
  struct Key {
    const char* key;
    float* field;
  };
  // Pairs each key with the member it fills. A new float setting needs an entry here and a line in
  // ToJson, or it is lost between save and load.
  const Key keys[] = {{"PositionX", &PositionX},         {"PositionY", &PositionY}, {"PositionVarX", &PositionVarX},
                      {"PositionVarY", &PositionVarY},   {"AccX", &AccX},           {"AccY", &AccY},
                      {"VelocityX", &VelocityX},         {"VelocityY", &VelocityY}, {"VelocityVarX", &VelocityVarX},
                      {"VelocityVarY", &VelocityVarY},   {"SizeBegin", &SizeBegin}, {"SizeEnd", &SizeEnd},
                      {"SizeVariation", &SizeVariation}, {"LifeTime", &LifeTime},   {"LifeTimeVar", &LifeTimeVar},
                      {"RotationSpeed", &RotationSpeed}};
  for (const Key& k : keys) *k.field = ReadFloat(in, k.key, *k.field);
  ReadColor(in, "BeginColors", BeginColors);
  ReadColor(in, "EndColors", EndColors);
  UseBlending = ReadBool(in, "UseBlending", UseBlending);
  Looping = ReadBool(in, "Looping", Looping);
  const int count = ReadInt(in, "ParticleNumb", ParticleNumb);
  // Limits the count before it sizes the pool: -5 becomes 0 and 250000 becomes 100000, and the
  // change is logged.
  ParticleNumb = std::clamp(count, 0, kMaxParticles);
  if (ParticleNumb != count)
    LogLine("ParticleSystem \"%s\": \"ParticleNumb\" %d is out of range; using %d", GetName(), count, ParticleNumb);
  UsesTextures = ReadBool(in, "UsesTextures", UsesTextures);
  // The texture name is read only for a textured system; otherwise the stored key is ignored and
  // the current name stays.
  if (UsesTextures) {
    TextureName = ReadString(in, "TextureName", TextureName);
    texture = ResourceManager::Get()->GetResource<Texture>(TextureName);
  }
  // Has to come last, as it sizes the pool from ParticleNumb and picks the program from
  // UsesTextures.
  LoadResources();
}

void ParticleSystem::LoadResources() {
  // Resizing keeps the particles already in the pool: growing adds inactive slots at the end,
  // shrinking drops the last ones whether live or not.
  pool.resize(static_cast<std::size_t>(std::max(ParticleNumb, 0)));
  ResourceManager* manager = ResourceManager::Get();
  model = manager->GetResource<Model>(kQuadModel);
  shaderProgram = manager->GetResource<ShaderProgram>(UsesTextures ? kTextureMapProgram : kColorProgram);
  transform = owner ? owner->GetComponent<TransformComp>() : nullptr;
}

// Does not call Renderable::Start, which would select the texture program whatever UsesTextures
// says. The search before the push matters because a system listed twice would age and move twice
// per update.
void ParticleSystem::Start() {
  if (!owner) return;
  owner->SetEnabled(true);
  ParticleSystemList& list = ParticleList();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  // The transform may be listed after this component and so be missing when the file was read.
  if (model && !transform) transform = owner->GetComponent<TransformComp>();
  AddRenderablesOnce(owner);
}

// The factor t runs from 1 at birth to 0 at death. Alpha is multiplied by t once more, so a
// particle fades out even if its end colour is opaque. With life 2, 0.5 remaining, both alphas 1
// and size 20 to 0, t is 0.25, alpha 0.25 and size 5.
void ParticleSystem::ParticleLook(const Particle& p, float color[4], float& size) const {
  const float t = p.life > 0.0f ? p.remainingLife / p.life : 0.0f;
  for (int i = 0; i < 3; ++i) color[i] = p.endColor[i] + (p.beginColor[i] - p.endColor[i]) * t;
  color[3] = (p.endColor[3] + (p.beginColor[3] - p.endColor[3]) * t) * t;
  size = p.sizeEnd + (p.sizeBegin - p.sizeEnd) * t;
}

// Relies on Render having made the program current and set mtxViewProj, and on DrawingProgram
// having found the model.
void ParticleSystem::DrawParticle(const Particle& particle, const float ownerPlace[6], ShaderProgram* program) {
  float color[4];
  float size = 0.0f;
  ParticleLook(particle, color, size);
  const Matrix4 matrix = ParticleMatrix(ownerPlace, particle, size);
  program->SetUniformMat4("mtxModel", matrix.Data());
  glEnable(GL_BLEND);
  if (particle.additive)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);  // weighed by its alpha
  else
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  program->SetUniformVec4("vtxCol", color);
  if (UsesTextures) {
    // Sprites share this program and leave their own isInverse and tint behind, so both are set
    // here. The texture offset and scale are not, because Renderable::Render puts them back to 0
    // and 1 after its draw.
    program->SetUniformInt("isInverse", 0);
    program->SetUniformVec4("tint", color);
    Texture* held = texture ? texture->Get() : nullptr;
    glBindTexture(GL_TEXTURE_2D, held ? held->glTexture : 0);
    program->SetUniformInt("myTexture", 0);
  }
  model->Get()->Draw(-1, -1);
}

// The common gate of Render and Submit. A non-null result also means that transform and model are
// present, which OwnerPlace and DrawParticle use without testing.
ShaderProgram* ParticleSystem::DrawingProgram() {
  if (!owner || !owner->IsEnabled() || !transform || !shaderProgram || !GLReady()) return nullptr;
  ShaderProgram* program = shaderProgram->Get();
  model = ResourceManager::Get()->GetResource<Model>(kQuadModel);
  return program && model && model->Get() ? program : nullptr;
}

// The depth is taken from the same translation.z that DrawDepth reports, so a system is sorted by
// the depth it is drawn at.
void ParticleSystem::OwnerPlace(float place[6]) const {
  const TransformRecord& world = transform->world;
  place[0] = world.position.x;
  place[1] = world.position.y;
  place[2] = world.translation.z;
  place[3] = world.rotation;
  place[4] = std::cos(world.rotation);
  place[5] = std::sin(world.rotation);
}

void ParticleSystem::Render(Camera* camera) {
  ShaderProgram* program = camera ? DrawingProgram() : nullptr;
  if (!program) return;
  float ownerPlace[6];
  OwnerPlace(ownerPlace);
  // Uniforms are set on the program in use, so it must be made current before the first of them.
  glUseProgram(program->program);
  const Matrix4 viewProj = camera->GetViewProj();
  program->SetUniformMat4("mtxViewProj", viewProj.Data());
  // Every particle sets its own blending; the state found here is put back afterwards.
  const GLboolean blending = glIsEnabled(GL_BLEND);
  GLint factors[4] = {};
  // Saved in the argument order of glBlendFuncSeparate: source and destination for colour, then
  // for alpha.
  glGetIntegerv(GL_BLEND_SRC_RGB, &factors[0]);
  glGetIntegerv(GL_BLEND_DST_RGB, &factors[1]);
  glGetIntegerv(GL_BLEND_SRC_ALPHA, &factors[2]);
  glGetIntegerv(GL_BLEND_DST_ALPHA, &factors[3]);
  for (const Particle& particle : pool)
    if (particle.active) DrawParticle(particle, ownerPlace, program);
  if (blending) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(factors[0], factors[1], factors[2], factors[3]);
  } else {
    glDisable(GL_BLEND);
  }
  if (UsesTextures) glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
  CheckGLError(__FILE__, __LINE__);
}

void ParticleSystem::Submit(QuadBatch& batch, Camera* camera) {
  ShaderProgram* program = camera ? DrawingProgram() : nullptr;
  if (!program) return;
  QuadState state;
  // The shading is filled in by ShadingFor, so the test below reads it only when this check has
  // succeeded.
  const bool twin = batch.ShadingFor(program, state.shading) && batch.IsQuadModel(model);
  // A program that does not match the particles' kind reads uniforms only a draw of its own sets.
  if (!twin || (state.shading == QuadShading::Textured) != UsesTextures) {
    batch.DrawAlone(*this, camera);
    return;
  }
  if (UsesTextures) {
    const Texture* held = texture ? texture->Get() : nullptr;
    state.texture = held ? held->glTexture : 0;
  }
  // Both states are derived once from the blending the batch inherited. One pool can need both,
  // since particles born before an edit of UseBlending keep their old mode.
  const BlendState normal = BlendState::Normal(batch.InheritedBlend());
  const BlendState additive = BlendState::Additive(batch.InheritedBlend());
  float ownerPlace[6];
  OwnerPlace(ownerPlace);
  for (const Particle& particle : pool) {
    if (!particle.active) continue;
    float color[4];
    float size = 0.0f;
    ParticleLook(particle, color, size);
    state.blend = particle.additive ? additive : normal;
    batch.Add(state, Quad(ParticleMatrix(ownerPlace, particle, size), color));
  }
}

// Gives minus infinity, below any real z, when there is no transform or the batch has no shading
// for the program.
float ParticleSystem::DrawDepth(const QuadBatch& batch) const {
  QuadShading shading = QuadShading::Flat;
  ShaderProgram* program = shaderProgram ? shaderProgram->Peek() : nullptr;
  if (!transform || !batch.ShadingFor(program, shading)) return -INFINITY;
  return transform->world.translation.z;
}

// ---------------------------------------------------------------------------
// The editor panel
// ---------------------------------------------------------------------------

void ParticleSystem::InspectTexture() {
  ResourceManager* manager = ResourceManager::Get();
  // The program and UsesTextures change together, since Submit batches only while they agree.
  // Returning at once leaves out the texture widgets for this frame.
  if (ImGui::Button("Use Color Quads")) {
    shaderProgram = manager->GetResource<ShaderProgram>(kColorProgram);
    UsesTextures = false;
    return;
  }
  Texture* held = texture ? texture->Peek() : nullptr;
  const auto image = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(held ? held->glTexture : 0));
  ImGui::Image(image, ImVec2(64, 64), ImVec2(0, 0), ImVec2(1, 1), ImVec4(1, 1, 1, 1), ImVec4(1, 1, 1, 1));
  static ImGuiTextFilter filter;
  if (!ImGui::BeginCombo("Sprites", TextureName.c_str())) return;
  filter.Draw("Filter (inc,-exc)");
  for (const std::string& path : manager->GetLoadedNames()) {
    // The match is exact and case-sensitive, so "a.png" is offered and "a.PNG" is not. A name
    // without any dot gets an empty extension and is skipped.
    const std::size_t dot = path.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : path.substr(dot);
    const std::string file = ResourceFileName(path.c_str());
    if ((extension != ".png" && extension != ".jpg") || !filter.PassFilter(file.c_str())) continue;
    if (ImGui::Selectable(file.c_str())) {
      // Only the file name is kept from the loaded path, and the image folder is put in front of
      // it again.
      TextureName = ".\\data\\Images\\" + file;
      texture = manager->GetResource<Texture>(TextureName);
    }
  }
  ImGui::EndCombo();
}

void ParticleSystem::Inspect() {
  ImGui::Spacing();
  if (UsesTextures) {
    InspectTexture();
  } else if (ImGui::Button("Use Textures")) {
    ResourceManager* manager = ResourceManager::Get();
    shaderProgram = manager->GetResource<ShaderProgram>(kTextureMapProgram);
    texture = manager->GetResource<Texture>(kDefaultTexture);
    UsesTextures = true;
  }
  ImGui::ColorEdit4("Birth Color", BeginColors);
  ImGui::ColorEdit4("Death Color", EndColors);
  ImGui::DragFloat("Life Time", &LifeTime, 0.1f, 0.0f, 1000.0f, "%.3f");
  // Equal limits mean no limit to ImGui, so a negative variation can be entered; Emit's lower
  // bound on life deals with the results.
  ImGui::DragFloat("Life Time Variation", &LifeTimeVar, 0.1f, 0.0f, 0.0f, "%.3f");
  ImGui::Spacing();
  Drag2("Position Variation", PositionVarX, PositionVarY);
  ImGui::Spacing();
  Drag2("Velocity", VelocityX, VelocityY);
  Drag2("Velocity Variation", VelocityVarX, VelocityVarY);
  ImGui::Spacing();
  Drag2("Acceleration", AccX, AccY);
  ImGui::Spacing();
  ImGui::DragFloat("Rotation Speed", &RotationSpeed, 0.1f, 0.0f, 10000.0f, "%.3f");
  ImGui::Spacing();
  ImGui::DragFloat("Birth Size", &SizeBegin, 0.1f, 0.0f, 10000.0f, "%.3f");
  ImGui::DragFloat("Death Size", &SizeEnd, 0.1f, 0.0f, 10000.0f, "%.3f");
  ImGui::DragFloat("Size Variation", &SizeVariation, 0.1f, 0.0f, 10000.0f, "%.3f");
  ImGui::Spacing();
  ImGui::Checkbox("Blend", &UseBlending);
  ImGui::Checkbox("Looping", &Looping);
  // A loaded count above 100 stays until the slider is edited. Typed input can leave the slider's
  // range, and the max keeps a negative count from turning into a huge size.
  if (ImGui::SliderInt("Particles", &ParticleNumb, 1, 100, "%d"))
    pool.resize(static_cast<std::size_t>(std::max(ParticleNumb, 0)));
}

}  // namespace ZEK
