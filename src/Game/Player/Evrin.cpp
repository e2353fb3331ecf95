#include "Game/Player/Evrin.h"

#include "Engine/Editor/GameEditor.h"
#include "Engine/Logic/Events.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Engine/SpineComponents/SpineSiblings.h"
#include "Game/Player/PlayerController.h"

namespace {

// The flame's speed for a fraction r: 0.9 to 1.1 times normal.
float FlameSpeed(float r) { return r * 0.2f + 0.9f; }

}  // namespace

void Evrin::FlameTint(float r, float tint[4]) {
  // The flame keeps its own ember colours; r only warms it a little, so pickups differ.
  tint[0] = 1.0f;
  tint[1] = 0.85f + 0.15f * r;
  tint[2] = 0.75f + 0.25f * r;
  tint[3] = 1.0f;
}

void Evrin::Initialize() {
  const ZEK::SpineSiblings found = ZEK::FindSpineSiblings(owner);
  animation = found.anim;
  skeletonDrawer = found.drawer;
}

void Evrin::Shutdown() {
  ZEK::StopListeningToSpine(owner, listened);
  listened = nullptr;
}

void Evrin::OnLevelStart() {
  Initialize();
  const float tintDraw = DrawFraction();
  if (skeletonDrawer) FlameTint(tintDraw, skeletonDrawer->tint);
  if (animation && animation->skeleton) {
    animation->skeleton->setToSetupPose();
    listened = ZEK::ListenToSpine(animation, this);
  }
  const float speedDraw = DrawFraction();
  // Without "Flame" there is no entry to set the speed of.
  if (spine::TrackEntry* entry = ZEK::PlaySpineAnimation(animation, 0, "Flame", true))
    entry->setTimeScale(FlameSpeed(speedDraw));
  Pickup::OnLevelStart();
}

void Evrin::Update() {
  if (ZEK::GameEditor::Get()->paused) {
    if (animation) animation->timeScale = 0.0f;
    return;
  }
  if (animation) animation->timeScale = FlameSpeed(DrawFraction());
  Pickup::Update();
}

void Evrin::OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) {
  if (!IsCollection(event->object, event->other)) return;
  auto* controller = player.Component<PlayerController>();
  if (controller && EffectsApply()) controller->AddEvrin(1.0f);
  Collect();
}
