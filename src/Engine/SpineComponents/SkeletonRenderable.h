#pragma once
// Draws the posed skeleton of the object's SkeletonAnimComp through one
// 4096-vertex model of its own (made at Start, freed at Shutdown), one draw
// call per run of attachments on the same atlas page, with the TextureMap
// program. It joins the render list of the scene's first space at Start and
// leaves every render list at Shutdown and destruction. Without a skeleton it
// draws nothing; hidden (Visible false) likewise. Render without a model
// raises the assertion box "spine render: model is null".

#include "Engine/Graphics/Components/Renderable.h"

namespace ZEK {

class SkeletonAnimComp;

class SkeletonRenderable : public Renderable {
  ZEK_TYPE(SkeletonRenderable, Renderable)

 public:
  static constexpr int kModelVertices = 4096;

  SkeletonRenderable() = default;
  ~SkeletonRenderable() override;

  void ToJson(json& out) const override;
  void FromJson(const json& in) override;
  void Initialize() override;
  void Start() override;
  void Shutdown() override;
  void Inspect() override;
  void Render(Camera* camera) override;

  // Draws the model's first count vertices with the current texture; count becomes 0.
  void FlushBatch(int& count);

  SkeletonAnimComp* animComp = nullptr;
  // Batches drawn by the last Render (diagnostics).
  int lastBatchCount = 0;

 private:
  void FindAnimComp();
  void ReleaseModel();
  // Sets the program's uniforms for this object and camera.
  void UseProgram(Camera* camera);

  Texture* currentTexture = nullptr;
};

}  // namespace ZEK
