/*
 * Pins the camera to the player each frame, adds the offset of a running shake, and drives the
 * level's loading screen until it has faded. Level start fills the handles that both parts use;
 * Update moves the camera, and LateUpdate chooses between stepping the dots and fading. The two
 * share no state, so the loading screen runs even when there is no player to follow. Shake only
 * stores its values, and the next Update turns them into movement. Missing loading-screen objects
 * are passed over by the small helpers that look up a drawable first.
 */
#include "Game/Player/CameraController.h"

#include <cmath>
#include <string>

#include "Engine/Core/FRC.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Json.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Inspectors.h"
#include "Game/Player/Progression.h"
#include "Game/Player/SceneLookup.h"
#include "Platform/Random.h"

namespace {

constexpr const char* kLoadingSpace = "Loading Screen";
// LateUpdate adds 2.5 a frame, so 100 units take 40 frames, however long those frames last.
constexpr float kDotStep = 100.0f;     // dot-timer units between two steps of the dots
constexpr float kDotTimerTick = 2.5f;  // per frame
constexpr float kFadeSpeed = 0.5f;     // alpha per second

// Levels whose loading screen shows the floor, the level card and the dots.
bool ShowsLoadingPictures(const std::string& level) {
  return level == "Gen2" || level == "Gen3" || level == "FirstRoom";
}

ZEK::GameObject* LoadingObject(const char* name) { return PlayerScene::FindInSpace(kLoadingSpace, name); }

void Hide(const char* name) {
  if (ZEK::GameObject* object = LoadingObject(name)) object->SetVisible(false);
}

// An empty handle or an object without a drawable is skipped, so callers can pass handles that
// were never filled, such as levelPicture on the first level.
void Tint(const ZEK::ObjectHandle& object, float r, float g, float b, float a) {
  ZEK::Renderable* drawable = PlayerScene::DrawableOf(object.Get());
  if (!drawable) return;
  drawable->tint[0] = r;
  drawable->tint[1] = g;
  drawable->tint[2] = b;
  drawable->tint[3] = a;
}

bool Shown(const ZEK::ObjectHandle& object) {
  const ZEK::Renderable* drawable = PlayerScene::DrawableOf(object.Get());
  return drawable && drawable->Visible;
}

// A random shake's axis: each part in [0, 1], then each negated on an even draw.
ZEK::Vector2 RandomDirection() {
  // Both parts lie in [-1, 1] and the result is not brought to unit length, so a random shake can
  // be weaker than its magnitude or up to about 1.41 times as strong.
  float a = static_cast<float>(ZEK::Random15()) / 32767.0f;
  float b = static_cast<float>(ZEK::Random15()) / 32767.0f;
  if (ZEK::Random15() % 2 == 0) a = -a;
  if (ZEK::Random15() % 2 == 0) b = -b;
  return {a, b};
}

}  // namespace

void CameraController::OnLevelStart() {
  MakeGeneratedRoomsReady();
  target = ZEK::ObjectHandle(PlayerScene::FindInFirstSpace("Player"));
  camera = owner->GetComponent<ZEK::Camera>();
  ownTransform = owner->GetComponent<ZEK::TransformComp>();
  if (ZEK::Scene::Get()->FindSpace(kLoadingSpace)) {
    overlay = ZEK::ObjectHandle(LoadingObject("Loading Screen"));
    if (ShowsLoadingPictures(PlayerScene::LevelName())) ChooseLoadingPictures();
  }
  fadeAlpha = 1.0f;
}

// The first generated level shows the ground; later ones the floor and the card of the level.
void CameraController::ChooseLoadingPictures() {
  const std::string level = PlayerScene::LevelName();
  const int gameLevel = LoadGameLevel();  // an unreadable file counts as the first level
  loadingText = ZEK::ObjectHandle(LoadingObject("Loading"));
  if (gameLevel == 1) {
    floorPicture = ZEK::ObjectHandle(LoadingObject("GroundF"));
    if (level != "FirstRoom") {
      Hide("FloorF");
      Hide("Level");
    }
  } else {
    floorPicture = ZEK::ObjectHandle(LoadingObject("FloorF"));
    levelPicture = ZEK::ObjectHandle(LoadingObject("Level"));
    Hide("GroundF");
    if (ZEK::Renderable* card = PlayerScene::DrawableOf(levelPicture.Get())) {
      // The card number runs one behind the level: game level 3 loads LEV2.png.
      const std::string path = ".\\data\\Images\\LEV" + std::to_string(gameLevel - 1) + ".png";
      card->texture = ZEK::ResourceManager::Get()->GetResource<ZEK::Texture>(path);
      card->SetTextureName(path);
    }
  }
  for (int i = 0; i < 3; ++i) dots[i] = ZEK::ObjectHandle(LoadingObject(("Dot" + std::to_string(i + 1)).c_str()));
}

void CameraController::Update() {
  auto* followed = target.Component<ZEK::TransformComp>();
  // The early return also freezes a running shake, because shakeRemaining is counted down below
  // it.
  if (!enabled || !followed || !ownTransform) return;
  ZEK::Vector2 offset;
  if (shaking) {
    shakeRemaining -= static_cast<float>(ZEK::FRC::Get()->frameTime);
    if (shakeRemaining <= 0.0f) {
      shakeRemaining = 0.0f;
      shakeMagnitude = 0.0f;
    } else {
      // The phase falls with the time left: 0.1 s before the end of a (23, 0.2, 20) shake the sine
      // is sin(2) = 0.91, which gives an offset of about 20.9 units.
      offset = shakeDirection * (std::sin(shakeFrequency * shakeRemaining) * shakeMagnitude);
    }
  }
  const ZEK::TransformRecord& w = followed->world;
  ownTransform->SetPosition({w.position.x + offset.x, w.position.y + offset.y, ownTransform->world.translation.z});
  if (camera) camera->UpdateMatrices();
}

// Opaque while a generated level (or the boss's) is still being built, with the dots
// stepping; then a two-second fade, after which it does nothing more.
void CameraController::LateUpdate() {
  if (!loading) return;
  MakeGeneratedRoomsReady();
  const std::string level = PlayerScene::LevelName();
  const bool pictures = ShowsLoadingPictures(level);
  const bool waits = pictures || level == "Boss";
  // Levels outside the waiting group fade from the first frame; the others need the generation
  // finished and the overlay found.
  if (!waits || (!generationPending && overlay.Get()))
    FadeLoadingScreen(pictures);
  else if (pictures)
    StepDots();
  dotTimer += kDotTimerTick;
}

void CameraController::FadeLoadingScreen(bool pictures) {
  // The dots are hidden outright instead of fading with the pictures.
  if (pictures)
    for (const ZEK::ObjectHandle& dot : dots)
      if (ZEK::Renderable* drawable = PlayerScene::DrawableOf(dot.Get())) drawable->Visible = false;
  fadeAlpha -= static_cast<float>(ZEK::FRC::Get()->frameTime) * kFadeSpeed;
  if (pictures) {
    for (const ZEK::ObjectHandle* shown : {&floorPicture, &loadingText, &levelPicture, &overlay})
      Tint(*shown, 1.0f, 1.0f, 1.0f, fadeAlpha);
  } else {
    Tint(overlay, 0.0f, 0.0f, 0.0f, fadeAlpha);
  }
  if (fadeAlpha <= 0.0f) loading = false;
}

// One, two, three dots, then one again.
void CameraController::StepDots() {
  // The timer starts at 400, above the step, so the first call moves the dots at once.
  if (dotTimer < kDotStep) return;
  dotTimer = 0.0f;
  const bool one = Shown(dots[0]), two = Shown(dots[1]), three = Shown(dots[2]);
  // The first dot stays lit throughout the cycle; if it is hidden or missing, nothing steps.
  if (!one) return;
  ZEK::Renderable* second = PlayerScene::DrawableOf(dots[1].Get());
  ZEK::Renderable* third = PlayerScene::DrawableOf(dots[2].Get());
  if (!second || !third) return;
  if (!two && !three) {
    second->Visible = true;
  } else if (two && !three) {
    third->Visible = true;
  } else if (two && three) {
    second->Visible = third->Visible = false;
  }
}

void CameraController::Inspect() { RemoveComponentButton(this, "Remove component"); }

void CameraController::Shake(float magnitude, float duration, float frequency, int kind) {
  // The direction also scales the strength: the diagonal (1, 1) moves the camera about 1.41 times
  // as far as a single-axis shake of equal magnitude.
  if (kind == shakeVertical)
    shakeDirection = {0.0f, 1.0f};
  else if (kind == shakeDiagonal)
    shakeDirection = {1.0f, 1.0f};
  else if (kind == shakeRandom)
    shakeDirection = RandomDirection();
  else
    shakeDirection = {1.0f, 0.0f};
  shakeMagnitude = magnitude;
  shakeRemaining = duration;
  shakeFrequency = frequency;
  shaking = true;
}
