/*
 * Puts a sibling's skeleton on screen through a model whose vertices are rewritten for each batch.
 * Start makes the model and lists the object for drawing. Render sets the program up and gives
 * GatherSkeleton a callback that stores the page texture in currentTexture and lets FlushBatch
 * upload and draw. That member has meaning only while Render runs.
 */
#include "Engine/SpineComponents/SkeletonRenderable.h"

#include <imgui.h>

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/GraphicsOps.h"
#include "Engine/Graphics/ShaderProgram.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SkeletonBatch.h"
#include "Platform/Spine/Animation.h"

namespace ZEK {

namespace {

Space* FirstSpace() {
  const std::vector<Space*>& spaces = Scene::Get()->spaces;
  return spaces.empty() ? nullptr : spaces.front();
}

}  // namespace

SkeletonRenderable::~SkeletonRenderable() { ReleaseModel(); }

void SkeletonRenderable::ToJson(json& out) const { IBase::ToJson(out); }

void SkeletonRenderable::FromJson(const json& in) { IBase::FromJson(in); }

// Gives null when there is no owner, no such component, or one of another type.
void SkeletonRenderable::FindAnimComp() {
  animComp = owner ? dynamic_cast<SkeletonAnimComp*>(owner->FindComponent("SkeletonAnimComp")) : nullptr;
}

void SkeletonRenderable::Initialize() { FindAnimComp(); }

void SkeletonRenderable::Start() {
  ReleaseModel();
  auto* mesh = new Model();
  // Full size from the start, because GatherSkeleton takes its limit from vertices.size() and does
  // not grow the model.
  mesh->vertices.assign(kModelVertices, Vertex{0, 0, 0, 0, 0, 0, 0, 1});
  mesh->Upload();
  model = new TResource<Model>(mesh);
  FindAnimComp();
  shaderProgram = ResourceManager::Get()->GetResource<ShaderProgram>(kTextureMapProgram);
  Graphics* graphics = Graphics::Get();
  // A second Start must not list the object twice.
  graphics->ForgetRenderable(this);
  graphics->AddRenderables(owner, FirstSpace());
}

// The cleared pointer makes a second call return at once, as when the destructor follows Shutdown.
void SkeletonRenderable::ReleaseModel() {
  if (!model) return;
  model->Release();
  delete model;
  model = nullptr;
}

void SkeletonRenderable::Shutdown() {
  // Leaves the render lists first, so no list still names this renderable once its model is gone.
  Graphics::Get()->ForgetRenderable(this);
  ReleaseModel();
}

void SkeletonRenderable::UseProgram(Camera* camera) {
  ShaderProgram* program = shaderProgram ? shaderProgram->Get() : nullptr;
  if (!program) return;
  TransformComp* placed = owner ? owner->GetComponent<TransformComp>() : nullptr;
  // An object without a TransformComp is drawn with the skeleton's own coordinates as world
  // coordinates.
  const Matrix4 modelMatrix = placed ? placed->GetModelMatrix() : Matrix4::Identity();
  const Matrix4 viewProj = camera->GetViewProj();
  // The qualifier is needed: inside the class, the member UseProgram hides the free function of
  // that name.
  ZEK::UseProgram(program);
  program->SetUniformMat4("mtxViewProj", viewProj.Data());
  program->SetUniformMat4("mtxModel", modelMatrix.Data());
  program->SetUniformInt("isInverse", IsInverted ? 1 : 0);
  program->SetUniformVec4("tint", tint);
  program->SetUniformInt("myTexture", 0);
}

void SkeletonRenderable::Render(Camera* camera) {
  // Looked up per draw: the animation component may have been removed since Start.
  FindAnimComp();
  // Reset before the early returns, so a hidden or missing skeleton reports 0 batches instead of
  // the previous frame's count.
  lastBatchCount = 0;
  if (!Visible || !animComp || !animComp->skeleton) return;
  // Checked after visibility and skeleton, so the assertion is raised only when there is something
  // to draw.
  Model* mesh = model ? model->Peek() : nullptr;
  if (!mesh) {
    ZEK_ASSERT(false, "spine render: model is null");
    return;
  }
  if (!camera || !GraphicsReady()) return;
  UseProgram(camera);
  // 100 vertices is just a starting size; GatherSkeleton enlarges the buffer for bigger meshes.
  std::vector<Vertex> scratch(100, Vertex{});
  // count is the callback's own copy. FlushBatch zeroes that copy, and the batcher resets its own
  // counter separately.
  lastBatchCount = GatherSkeleton(*animComp->skeleton, mesh->vertices, scratch, [&](Texture* texture, int count) {
    currentTexture = texture;
    FlushBatch(count);
  });
  currentTexture = nullptr;
  ZEK::BindTexture(nullptr);
  ZEK::UseProgram(nullptr);
}

void SkeletonRenderable::FlushBatch(int& count) {
  Model* mesh = model ? model->Peek() : nullptr;
  if (currentTexture && currentTexture->glTexture) ZEK::BindTexture(currentTexture);
  if (mesh && count >= 1 && mesh->vertexBuffer) {
    UploadVertices(*mesh, count);
    // The second argument is the index of the last vertex: 6 vertices give Draw(0, 5).
    mesh->Draw(0, count - 1);
  }
  count = 0;
}

void SkeletonRenderable::Inspect() {
  const ImVec4 yellow(1, 1, 0, 1);
  ImGui::TextColored(yellow, "Anim:");
  ImGui::SameLine();
  ImGui::TextColored(yellow, "%s", textureName.c_str());
  ImGui::Spacing();
  FindAnimComp();
  if (animComp && animComp->spineData->skeletonData) {
    for (spine::Animation* animation : animComp->spineData->skeletonData->getAnimations()) {
      ImGui::TextUnformatted(animation->getName().c_str());
    }
  }
  ImGui::Spacing();
  ImGui::Spacing();
  if (ImGui::Button("Remove Component") && owner) {
    GameObject* object = owner;
    // The object leaves the render list while this component still exists; the deletion comes
    // after.
    Graphics::Get()->RemoveObject(object, FirstSpace());
    // Deletes this component: nothing of it may be touched afterwards.
    object->RemoveComponent(this);
  }
}

}  // namespace ZEK
