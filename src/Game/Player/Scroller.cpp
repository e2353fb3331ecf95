#include "Game/Player/Scroller.h"

#include <imgui.h>

#include <algorithm>

#include "Engine/Core/FRC.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Json.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Inspectors.h"
#include "Game/Player/CameraController.h"
#include "Game/Player/ForgeFlags.h"

namespace {

constexpr float kRampStep = 0.007f;  // per frame
constexpr float kTopSpeed = 5.0f;    // world units per frame
constexpr float kCopyOverlap = 6.0f;

// The speed for a ramp: from slightly downwards up to the top speed at ramp 1.
float RampSpeed(float ramp) { return 6.0f * ramp - 1.0f; }

ZEK::GameObject* FindInFirstSpace(const char* name) {
  ZEK::Space* first = ZEK::Scene::Get()->FirstSpace();
  return first ? first->FindObject(name) : nullptr;
}

void MakeGhost(const char* name) {
  ZEK::GameObject* object = FindInFirstSpace(name);
  if (auto* collider = object ? object->GetComponent<ZEK::ICollider>() : nullptr) collider->isGhost = true;
}

void MoveToY(ZEK::TransformComp* transform, float y) {
  const ZEK::Vector3& at = transform->world.translation;
  transform->SetPosition({at.x, y, at.z});
}

}  // namespace

void Scroller::ToJson(ZEK::json& out) const {
  out["Name"] = "Scroller";
  out["Starting_bg"] = startingPicture;
  out["central_bg"] = centralPicture;
  out["ending_bg"] = endingPicture;
}

void Scroller::FromJson(const ZEK::json& in) {
  name = ZEK::ReadString(in, "Name", name);
  startingPicture = ZEK::ReadBool(in, "Starting_bg", startingPicture);
  centralPicture = ZEK::ReadBool(in, "central_bg", centralPicture);
  endingPicture = ZEK::ReadBool(in, "ending_bg", endingPicture);
}

void Scroller::OnLevelStart() {
  transform = owner ? owner->GetComponent<ZEK::TransformComp>() : nullptr;
  picture = owner ? owner->GetComponent<ZEK::Renderable>() : nullptr;
  if (centralPicture && picture && transform) MakeCopy();
  if (transform) y = startY = transform->world.translation.y;
  camera = ZEK::ObjectHandle(FindInFirstSpace("camera1"));
  ForgeNothingAffordable = ForgeScrollEnding = ForgeScrollStarted = false;
  shakeDone = false;
  shakeTime = 0.0f;
  ramp = 0.0f;
}

// One picture height lower, overlapping by a few units, so the two read as one strip.
void Scroller::MakeCopy() {
  ReleaseCopy();
  ZEK::Space* first = ZEK::Scene::Get()->FirstSpace();
  if (!first) return;
  const ZEK::TransformRecord& w = transform->world;
  ZEK::GameObject* made = ZEK::CreateSpriteObject(
      first, "secondBG", {w.translation.x + 1.0f, w.translation.y - w.scale.y + kCopyOverlap, w.translation.z}, w.scale,
      0.0f, picture->GetTextureName());
  copy = ZEK::ObjectHandle(made);
  copyY = copyStartY = made->GetComponent<ZEK::TransformComp>()->world.translation.y;
  DrawWithPicture(first, made->GetComponent<ZEK::Renderable>());
}

// A sprite made now is drawn after every object of the level, and the depth test would then
// hide it behind whatever nearer sprite was drawn first, even where that one is transparent:
// the copy is drawn right after its picture instead, as part of the same backdrop.
void Scroller::DrawWithPicture(ZEK::Space* space, ZEK::Renderable* drawable) {
  ZEK::Graphics::RenderList& list = ZEK::Graphics::Get()->GetRenderList(space);
  auto own = std::find(list.begin(), list.end(), picture);
  auto made = std::find(list.begin(), list.end(), drawable);
  if (own == list.end() || made == list.end() || made < own) return;
  list.erase(made);
  list.insert(std::find(list.begin(), list.end(), picture) + 1, drawable);
}

void Scroller::Update() {
  if (!active || !ForgeScrollStarted || !transform) return;
  if (centralPicture) ScrollCentral();
  if (startingPicture) {
    ramp = std::min(ramp + kRampStep, 1.0f);
    y += RampSpeed(ramp);
    MoveToY(transform, y);
  }
  if (endingPicture && ForgeScrollEnding) Arrive();
}

void Scroller::ScrollCentral() {
  ramp += kRampStep;
  const float v = ramp <= 1.0f ? RampSpeed(ramp) : kTopSpeed;
  y += v;
  copyY += v;
  MoveToY(transform, y);
  auto* copyTransform = copy.Component<ZEK::TransformComp>();
  if (copyTransform) MoveToY(copyTransform, copyY);
  const float top = transform->world.scale.y + startY;
  if (ForgeNothingAffordable) {
    // The last cycle: both pictures rise out of view and the ending picture follows.
    if (y > top) ForgeScrollEnding = true;
    return;
  }
  if (y > top) y = startY;
  if (copyTransform && copyY > copyTransform->world.scale.y + copyStartY) copyY = copyStartY;
}

void Scroller::Arrive() {
  y += kTopSpeed;
  if (y < transform->world.scale.y + startY) {
    MoveToY(transform, y);
    return;
  }
  MakeGhost("Blocker 3");
  MakeGhost("Right Boundary");
  if (shakeDone) return;
  if (auto* controller = camera.Component<CameraController>())
    controller->Shake(15.0f, 0.1f, 15.0f, controller->shakeRandom);
  if (shakeTime >= 1.0f)
    shakeDone = true;
  else
    shakeTime += static_cast<float>(ZEK::FRC::Get()->frameTime);
}

void Scroller::Shutdown() {
  ForgeNothingAffordable = ForgeScrollEnding = ForgeScrollStarted = false;
  ReleaseCopy();
}

// The copy is in no space's tree: at level end through the first space's queue, and when
// the scene is being taken down (no first space any more) deleted here, its only owner.
void Scroller::ReleaseCopy() {
  ZEK::GameObject* made = copy.Get();
  copy.Reset();
  if (!made) return;  // never made, or already queued for deletion
  if (ZEK::Space* first = ZEK::Scene::Get()->FirstSpace())
    ZEK::DestroyObject(made, first);
  else
    delete made;
}

void Scroller::Inspect() {
  if (RemoveComponentButton(this)) return;
  ImGui::Checkbox("starting_bg", &startingPicture);
  ImGui::Checkbox("central_bg", &centralPicture);
  ImGui::Checkbox("ending_bg", &endingPicture);
}
