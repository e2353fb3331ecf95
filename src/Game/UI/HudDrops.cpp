/*
 * Steers a HUD icon towards its counter through its rigid body's velocity, then hides and parks it
 * on arrival. Level start resolves the components and the target. Update runs the flight step
 * first because the arrival test reads the offset that step refreshes.
 */
#include "Game/UI/HudDrops.h"

#include <imgui.h>

#include <cmath>

#include "Engine/Core/FRC.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Inspectors.h"

namespace {

bool IsArrivalName(const std::string& name) { return name == "HudArrow" || name == "HudEvrin" || name == "HudHeart"; }

const char* CounterOf(const std::string& name) {
  if (name == "HudEvrin") return "evrinHUD";
  if (name == "HudArrow") return "arrowHUD";
  return "Heart 1";
}

}  // namespace

void HudDrops::OnLevelStart() {
  iconRenderable = owner->GetComponent<ZEK::Renderable>();
  if (iconRenderable) iconRenderable->Visible = false;
  iconTransform = owner->GetComponent<ZEK::TransformComp>();
  ZEK::Space* hud = ZEK::Scene::Get()->FindSpace("HUD");
  ZEK::GameObject* counter = hud ? hud->FindObject(CounterOf(owner->name)) : nullptr;
  target = ZEK::ObjectHandle(counter);
  iconBody = owner->GetComponent<ZEK::RigidBody>();
}

void HudDrops::Update() {
  if (!active) return;
  if (flying) FlightStep();
  // The arrival radius of 10 is exclusive: an offset of (6, 7), length about 9.2, counts as
  // arrived, while (6, 8), exactly 10, does not. An icon with any other name stops here.
  if (!IsArrivalName(owner->name) || std::hypot(offset.x, offset.y) >= 10.0f) return;
  flying = false;
  if (iconTransform) iconTransform->SetPosition({0.0f, 0.0f, 10.0f});
  if (iconRenderable) iconRenderable->Visible = false;
}

void HudDrops::FlightStep() {
  auto* counter = target.Component<ZEK::TransformComp>();
  // Without a counter or a transform, the offset and the body's velocity keep their last values.
  if (!counter || !iconTransform) return;
  offset = {counter->world.position.x - iconTransform->world.position.x,
            counter->world.position.y - iconTransform->world.position.y};
  const double length = std::hypot(static_cast<double>(offset.x), static_cast<double>(offset.y));
  // On the counter there is no direction left: the icon stops.
  const double step = length < 0.00001 ? 0.0 : static_cast<double>(velocity) * ZEK::FRC::Get()->frameTime / length;
  if (iconBody) iconBody->velocity = {static_cast<float>(offset.x * step), static_cast<float>(offset.y * step)};
}

void HudDrops::Inspect() {
  ImGui::DragFloat("Velocity", &velocity, 1.0f, 0.0f, 0.0f, "%.3f");
  ImGui::NewLine();
  RemoveComponentButton(this);
}
