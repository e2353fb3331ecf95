/*
 * Turns a descriptor name into a playing Spine skeleton. Start resolves the name, has spineData
 * load the files the descriptor lists, builds skeleton and animation state over that data, and
 * poses them; Update then repeats just the advance-and-apply step. Both pointers are null until a
 * Start succeeds and again after Shutdown, so users must check them. A changed SkelAnimName takes
 * effect at the next Start.
 */
#include "Engine/SpineComponents/SkeletonAnimComp.h"

#include <imgui.h>

#include "Engine/Core/Diagnostics.h"
#include "Engine/Core/FRC.h"
#include "Engine/Editor/OpenFileDialog.h"
#include "Engine/Graphics/Anim.h"
#include "Engine/Json.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/Spine/SkeletonData.h"

namespace ZEK {

namespace {

float FrameTime() { return static_cast<float>(FRC::Get()->frameTime); }

// The descriptor's Anim when the key holds a loaded one; never adds an entry.
TResource<Anim>* FindDescriptor(const std::string& key) {
  auto* resource = dynamic_cast<TResource<Anim>*>(ResourceManager::Get()->Find(key));
  return resource && !resource->IsEmpty() ? resource : nullptr;
}

}  // namespace

// Lives as long as the component, which is why the other methods use spineData without a null
// check and test only its contents.
SkeletonAnimComp::SkeletonAnimComp() : spineData(new SpineData()) {}

SkeletonAnimComp::~SkeletonAnimComp() {
  DestroySkeleton();
  delete spineData;
}

void SkeletonAnimComp::ToJson(json& out) const {
  IBase::ToJson(out);
  out["SkelAnimName"] = SkelAnimName;
}

// A missing "SkelAnimName" keeps the current name.
void SkeletonAnimComp::FromJson(const json& in) {
  IBase::FromJson(in);
  SkelAnimName = ReadString(in, "SkelAnimName", SkelAnimName);
}

void SkeletonAnimComp::Start() {
  spineData->descriptorName = SkelAnimName;
  spineData->jsonScale = kSpineJsonScale;
  TResource<Anim>* descriptor = FindDescriptor(kDescriptorFolder + SkelAnimName);
  spineData->descriptor = descriptor;
  if (!descriptor) return;
  Anim* anim = descriptor->Get();
  // Nothing may stay built over the data the load is about to replace.
  DestroySkeleton();
  spineData->Load(SpineFilePath(anim->skeletonFile), SpineFilePath(anim->atlasFile));
  if (!spineData->skeletonData) return;
  CreateSkeleton();
  PoseFirst();
  transform = owner ? owner->GetComponent<TransformComp>() : nullptr;
  // Applies the starting animation once, so the world transforms are valid before the first
  // Update.
  UpdateAnimation(FrameTime());
}

void SkeletonAnimComp::PoseFirst() {
  skeleton->setToSetupPose();
  skeleton->setX(0.0f);
  skeleton->setY(-0.5f);
  spine::SkeletonData* data = spineData->skeletonData;
  // The first animation and skin in the data's own order serve as defaults. A controller that sets
  // track 0 later replaces this animation.
  if (!data->getAnimations().empty()) animationState->setAnimation(0, data->getAnimations().front(), true);
  if (!data->getSkins().empty()) skeleton->setSkin(data->getSkins().front());
}

void SkeletonAnimComp::CreateSkeleton() {
  if (!spineData->skeletonData || !spineData->animationStateData) return;
  DestroySkeleton();
  skeleton = new spine::Skeleton(spineData->skeletonData);
  animationState = new spine::AnimationState(spineData->animationStateData);
}

// Clearing the pointers lets Shutdown, a new Start and the destructor all call this in turn
// without deleting anything twice.
void SkeletonAnimComp::DestroySkeleton() {
  delete animationState;
  animationState = nullptr;
  delete skeleton;
  skeleton = nullptr;
}

void SkeletonAnimComp::Shutdown() { DestroySkeleton(); }

void SkeletonAnimComp::Update() { UpdateAnimation(FrameTime()); }

// The order matters: the tracks advance, apply writes their result into the bones' local values,
// and updateWorldTransform derives the world values from those. With timeScale 2 and dt 0.016 the
// tracks move 0.032 seconds.
void SkeletonAnimComp::UpdateAnimation(float dt) {
  if (!skeleton || !animationState) return;
  skeleton->update(dt);
  animationState->update(dt * timeScale);
  animationState->apply(*skeleton);
  skeleton->updateWorldTransform();
}

spine::Animation* SkeletonAnimComp::FindAnimation(const std::string& animationName) const {
  return spineData->skeletonData ? spineData->skeletonData->findAnimation(animationName) : nullptr;
}

// The duration is in seconds and holds for one direction: from "idle" to "run" says nothing about
// the way back. Before the data is loaded the call has no effect.
void SkeletonAnimComp::SetMix(const std::string& from, const std::string& to, float duration) {
  if (spineData->animationStateData) spineData->animationStateData->setMix(from, to, duration);
}

void SkeletonAnimComp::Inspect() {
  const ImVec4 yellow(1, 1, 0, 1);
  ImGui::TextColored(yellow, "anim:");
  ImGui::SameLine();
  ImGui::TextColored(yellow, "%s", SkelAnimName.c_str());
  ImGui::Spacing();
  if (ImGui::Button("Change anim")) {
    FileDialogResult result;
    if (OpenFileDialog(result, "Select New Animation", "*.anim") && result.HasPath()) {
      // Drops the folder, because Start puts kDescriptorFolder in front of the name again.
      const FilePath chosen(result.Take().c_str());
      SkelAnimName = chosen.name + chosen.extension;
    }
  }
  ImGui::Spacing();
  if (ImGui::Button("Remove Component") && owner) owner->RemoveComponent(this);
}

}  // namespace ZEK
