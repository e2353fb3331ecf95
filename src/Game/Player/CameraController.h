#pragma once
// The gameplay camera's behaviour, on "camera1" beside its Camera and
// TransformComp. Every frame it pins the camera to the player's world position
// (plus the offset of a running shake); Shake starts a shake, replacing any
// running one; its late update runs the level's loading screen (the objects of
// the space "Loading Screen"): opaque with animated dots while a generated
// level is still being built, then a two-second fade.
//
// No JSON keys of its own. It owns nothing: the player and the loading-screen
// objects are held by handle and skipped when missing (no player: the camera
// stays put); a loading-screen object's drawable may be a picture or a text. Enemies and the scrolling backdrop call
// Shake with a kind code read from the controller's members.
#include "Engine/Logic/Behavior.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/ObjectHandle.h"

namespace ZEK {
class Camera;
class TransformComp;
}  // namespace ZEK

class CameraController : public ZEK::Behavior {
  ZEK_TYPE(CameraController, ZEK::Behavior)

 public:
  void OnLevelStart() override;
  // Follow and shake; only while enabled.
  void Update() override;
  // The loading screen; also while disabled, until its fade is done.
  void LateUpdate() override;
  void Inspect() override;

  // Starts a shake of magnitude (world units) for duration seconds; frequency is the
  // factor of the sine's falling phase; kind is one of the shake codes below (any other
  // value shakes horizontally). An enemy hit passes (23, 0.2, 20, shakeVertical).
  void Shake(float magnitude, float duration, float frequency, int kind);

  int shakeHorizontal = 0;  // the shake kinds, held as members for the callers to read
  int shakeVertical = 1;
  int shakeDiagonal = 2;
  int shakeRandom = 3;
  ZEK::ObjectHandle target;  // "Player", whose world position the camera takes
  ZEK::Camera* camera = nullptr;
  ZEK::TransformComp* ownTransform = nullptr;
  ZEK::ObjectHandle overlay;       // "Loading Screen" of the space "Loading Screen", with its Renderable
  ZEK::ObjectHandle floorPicture;  // "GroundF" or "FloorF"
  ZEK::ObjectHandle loadingText;   // "Loading"
  ZEK::ObjectHandle levelPicture;  // "Level"
  ZEK::ObjectHandle dots[3];       // "Dot1", "Dot2", "Dot3"
  float fadeAlpha = 0.0f;          // the loading screen's opacity; 1 from level start
  bool loading = true;             // the loading screen still runs
  float dotTimer = 400.0f;         // frames of the dot animation, in units of 2.5
  ZEK::Vector2 shakeDirection{1.0f, 1.0f};
  float shakeMagnitude = 0.0f;
  bool shaking = false;
  float shakeRemaining = 0.0f;  // seconds
  float shakeFrequency = 5.0f;

 private:
  // The generated levels' pictures: ground or floor, the level's card, the dots.
  void ChooseLoadingPictures();
  void FadeLoadingScreen(bool pictures);
  void StepDots();
};
