/*
 * Draws an object's sprite: a textured quad placed by the object's transform and coloured by a
 * tint. Start joins the render list of the owner's space and takes the quad model and texture
 * program, while the texture comes from FromJson or the editor panel. In a batched pass Submit
 * hands over a plain sprite as quad data; whatever the batch can't reproduce goes back through
 * Render as a draw of its own. Both paths must therefore give the same picture, and a change to
 * Render's uniforms needs its match in SpriteQuad. Derived components inherit the removal from the
 * render lists.
 */
#include "Engine/Graphics/Components/Renderable.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/Graphics/Model.h"
#include "Engine/Graphics/QuadBatch.h"
#include "Engine/Graphics/ShaderProgram.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Json.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/MessageBox.h"

namespace ZEK {

// Uses Peek so that destroying a component late in shutdown does not bring the graphics system
// into being again.
Renderable::~Renderable() {
  if (Graphics* graphics = Graphics::Peek()) graphics->ForgetRenderable(this);
}

void Renderable::ToJson(json& out) const {
  out["Name"] = "Renderable";
  out["Texture Name"] = textureName;
  out["ObjectColorR"] = tint[0];
  out["ObjectColorG"] = tint[1];
  out["ObjectColorB"] = tint[2];
  out["ObjectColorA"] = tint[3];
  out["IsInverted"] = IsInverted;
  out["texTranslateX"] = texTranslate.x;
  out["texTranslateY"] = texTranslate.y;
  out["texScaleX"] = texScale.x;
  out["texScaleY"] = texScale.y;
  out["texLoop"] = texLoop;
}

// The texture keys beyond these are written but never read: a loaded sprite starts unscrolled.
void Renderable::FromJson(const json& in) {
  name = ReadString(in, "Name", name);
  textureName = ReadString(in, "Texture Name", textureName);
  const char* keys[4] = {"ObjectColorR", "ObjectColorG", "ObjectColorB", "ObjectColorA"};
  // Each channel falls back to its current value, so a file that lacks some colour keys keeps the
  // rest of the tint.
  for (int i = 0; i < 4; ++i) tint[i] = ReadFloat(in, keys[i], tint[i]);
  IsInverted = ReadBool(in, "IsInverted", IsInverted);

  ResourceManager* manager = ResourceManager::Get();
  texture = manager->GetResource<Texture>(textureName);
  // Only reports the problem: loading goes on, and the sprite keeps whatever the manager returned.
  if (!texture || texture->IsEmpty()) {
    ShowMessageBox("Loading Error!", "Image with name: " + textureName + " is not loaded", MessageBoxButtons::Ok);
  }
  model = manager->GetResource<Model>(kQuadModel);
}

// The list is searched first so that a second Start does not make the sprite draw twice. An object
// without a space joins no list but still gets its model and program.
void Renderable::Start() {
  if (owner && owner->space) {
    Graphics::RenderList& list = Graphics::Get()->GetRenderList(owner->space);
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  }
  ResourceManager* manager = ResourceManager::Get();
  model = manager->GetResource<Model>(kQuadModel);
  shaderProgram = manager->GetResource<ShaderProgram>(kTextureMapProgram);
}

void Renderable::Shutdown() { Graphics::Get()->ForgetRenderable(this); }

// Returns false when there is no usable texture, after binding 0 so that the previous draw's
// texture is not sampled by mistake.
bool Renderable::BindTexture() {
  Texture* held = texture ? texture->Get() : nullptr;
  if (!held || held->glTexture == 0) {
    glBindTexture(GL_TEXTURE_2D, 0);
    return false;
  }
  glBindTexture(GL_TEXTURE_2D, held->glTexture);
  // The wrap mode belongs to the texture object: set it for every draw.
  const GLint wrap = texLoop ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  CheckGLError(__FILE__, __LINE__);
  return true;
}

void Renderable::Render(Camera* camera) {
  if (!Visible || !model || !camera) return;
  Model* mesh = model->Get();
  TransformComp* transform = owner ? owner->GetComponent<TransformComp>() : nullptr;
  if (!mesh || !transform || !GLReady()) return;

  // Without a program the code below skips the uniforms but still draws the mesh, with whatever
  // program is current.
  const Matrix4 modelMatrix = transform->GetModelMatrix();
  const Matrix4 viewProj = camera->GetViewProj();
  ShaderProgram* program = shaderProgram ? shaderProgram->Get() : nullptr;
  if (program) {
    glUseProgram(program->program);
    program->SetUniformMat4("mtxViewProj", viewProj.Data());
    program->SetUniformMat4("mtxModel", modelMatrix.Data());
    program->SetUniformInt("isInverse", IsInverted ? 1 : 0);
    program->SetUniformVec4("tint", tint);
    // Passes the address of x as an array of two floats, which needs y to follow x directly in
    // Vector2.
    program->SetUniformVec2("texTranslate", &texTranslate.x);
    program->SetUniformVec2("texScale", &texScale.x);
  }
  if (texture) {
    // The result is ignored on purpose of the flow here: a sprite whose texture is empty is still
    // drawn, with texture 0 bound.
    BindTexture();
    if (program) program->SetUniformInt("myTexture", 0);
  }
  mesh->Draw(-1, -1);
  if (program) {
    // Puts the offset and scale back to neutral, because textured particles use the same program
    // and do not set these two themselves.
    const float zero[2] = {0, 0}, one[2] = {1, 1};
    program->SetUniformVec2("texTranslate", zero);
    program->SetUniformVec2("texScale", one);
    glUseProgram(0);
  }
  if (texture) glBindTexture(GL_TEXTURE_2D, 0);
}

// Compares the exact dynamic type, so a derived class such as ParticleSystem, with its own way of
// drawing, is not taken for a sprite.
bool Renderable::IsPlainSprite() const { return typeid(*this) == typeid(Renderable); }

namespace {

// GameObject::GetComponent<TransformComp> by exact type rather than by name: once per
// sprite per pass, where the name comparisons add up.
const TransformComp* TransformOf(const GameObject& object) {
  // Each entry is dereferenced, so the list must hold no null. A class derived from TransformComp
  // would not match here.
  for (const IComp* component : object.components)
    if (typeid(*component) == typeid(TransformComp)) return static_cast<const TransformComp*>(component);
  return nullptr;
}

}  // namespace

// Fills state and quad with what Render would set as uniforms and bindings. On false the caller
// must ignore both, as the shading may already have been written.
bool Renderable::SpriteQuad(const QuadBatch& batch, const TransformComp& transform, QuadState& state, Quad& quad) {
  ShaderProgram* program = shaderProgram ? shaderProgram->Get() : nullptr;
  // Without a texture resource the sprite samples whatever is bound; only its own draw knows that.
  if (!IsPlainSprite() || !texture || !batch.IsQuadModel(model) || !batch.ShadingFor(program, state.shading) ||
      state.shading != QuadShading::Textured)
    return false;
  const Texture* held = texture->Get();
  state.texture = held ? held->glTexture : 0;
  // Mirrors BindTexture: with texture 0 no wrap mode is set, so the current one is inherited;
  // otherwise texLoop chooses between repeat and clamp.
  state.wrap = state.texture == 0 ? TextureWrap::Inherit : texLoop ? TextureWrap::Repeat : TextureWrap::Clamp;
  // Render sets no blending for a sprite, so the quad takes the state the pass began with.
  state.blend = batch.InheritedBlend();
  quad = Quad(transform.GetModelMatrix(), tint);
  quad.texTransform[0] = texTranslate.x;
  quad.texTransform[1] = texTranslate.y;
  quad.texTransform[2] = texScale.x;
  quad.texTransform[3] = texScale.y;
  quad.inverse = IsInverted ? 1.0f : 0.0f;
  return true;
}

void Renderable::Submit(QuadBatch& batch, Camera* camera) {
  // The cases in which Render draws nothing at all.
  if (!Visible || !model || !camera || !model->Get() || !owner) return;
  const TransformComp* transform = TransformOf(*owner);
  if (!transform) return;
  QuadState state;
  Quad quad;
  // The fallback draws through Render at this point of the submission, which covers derived types,
  // sprites without a texture resource and programs the batch does not know.
  if (SpriteQuad(batch, *transform, state, quad))
    batch.Add(state, quad);
  else
    batch.DrawAlone(*this, camera);
}

// Minus infinity stands for a component without a known depth: a derived type that does not
// override this, a missing transform, or a program the batch has no shading for.
float Renderable::DrawDepth(const QuadBatch& batch) const {
  const TransformComp* transform = owner ? TransformOf(*owner) : nullptr;
  QuadShading shading = QuadShading::Flat;
  ShaderProgram* program = shaderProgram ? shaderProgram->Peek() : nullptr;
  if (!IsPlainSprite() || !transform || !batch.ShadingFor(program, shading)) return -INFINITY;
  return transform->world.translation.z;
}

void Renderable::Inspect() {
  const ImVec4 yellow(1, 1, 0, 1);
  ImGui::Checkbox("Visible", &Visible);
  ImGui::TextColored(yellow, "Sprite:");
  ImGui::SameLine();
  ImGui::TextColored(yellow, "%s", textureName.c_str());
  ImGui::NewLine();
  Texture* held = texture ? texture->Peek() : nullptr;
  const ImTextureID image = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(held ? held->glTexture : 0));
  // The vertical texture coordinates are swapped, from 1 at the top to 0 at the bottom, so the
  // preview is flipped compared with the stored rows.
  ImGui::Image(image, ImVec2(64, 64), ImVec2(0, 1), ImVec2(1, 0), ImVec4(1, 1, 1, 1), ImVec4(1, 1, 1, 1));

  // Being static, the filter text survives between frames and is shared by the panels of all
  // sprites.
  static ImGuiTextFilter filter;
  if (ImGui::BeginCombo("Sprites", textureName.c_str())) {
    filter.Draw("Filter (inc,-exc)");
    for (const std::string& path : ResourceManager::Get()->GetLoadedNames()) {
      const std::size_t dot = path.rfind('.');
      const std::string extension = dot == std::string::npos ? "" : path.substr(dot);
      const std::string file = ResourceFileName(path.c_str());
      if ((extension != ".png" && extension != ".jpg") || !filter.PassFilter(file.c_str())) continue;
      if (ImGui::Selectable(file.c_str())) {
        // Rebuilds the path from the bare file name, so name and resource change together and the
        // next save stores the chosen image.
        textureName = ".\\data\\Images\\" + file;
        texture = ResourceManager::Get()->GetResource<Texture>(textureName);
      }
    }
    ImGui::EndCombo();
  }
  ImGui::NewLine();
  // The widget edits two floats starting at x, so y is changed through the same pointer.
  ImGui::DragFloat2("texture translate", &texTranslate.x, 0.01f);
  ImGui::DragFloat2("texture scale", &texScale.x, 0.01f);
  ImGui::NewLine();
  ImGui::Checkbox("Inverse", &IsInverted);
  ImGui::Checkbox("Loop Texture", &texLoop);
  ImGui::ColorEdit4("Sprite Color", tint);
  ImGui::NewLine();
  if (ImGui::Button("Remove Component")) {
    // The owner is copied to a local because the member is gone once the component is removed. For
    // the same reason this block has to stay the last thing Inspect does.
    GameObject* object = owner;
    // With no spaces at all, null is passed on instead of calling front on an empty list.
    Space* first = Scene::Get()->spaces.empty() ? nullptr : Scene::Get()->spaces.front();
    Graphics::Get()->RemoveObject(object, first);
    // Deletes this component: nothing of it may be touched afterwards.
    object->RemoveComponent(object->FindComponent("Renderable"));
  }
}

}  // namespace ZEK
