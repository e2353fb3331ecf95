// The cameras a level names: every top-level camera linked to its space, the
// editor's first camera, the named cameras and the light camera's follow step.
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Levels/LevelFlow.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEK::Levels {

namespace {

Camera* CameraOf(GameObject* object) { return object ? object->GetComponent<Camera>() : nullptr; }

// The camera of objectName in the space of that name (the first space for null).
Camera* NamedCamera(const char* spaceName, const char* objectName) {
  Scene* scene = Scene::Get();
  Space* space = spaceName ? scene->FindSpace(spaceName) : scene->FirstSpace();
  // A missing space gives null, and CameraOf accepts a null object, so callers need to test just
  // the final pointer.
  return space ? CameraOf(space->FindObject(objectName)) : nullptr;
}

}  // namespace

void LinkLevelCameras() {
  Graphics* graphics = Graphics::Get();
  for (Space* space : Scene::Get()->GetSpaces()) {
    // Looks at direct children only; a camera deeper in the tree is not added to graphics here.
    for (GameObject* object : space->children) {
      Camera* camera = CameraOf(object);
      if (!camera) continue;
      camera->SetTransform(object->GetComponent<TransformComp>());
      camera->UpdateMatrices();
      graphics->AddCamera(camera, space);
    }
  }
}

// Takes the first camera in objectList order, so the result depends on that list being current.
// StartLoadedLevel therefore calls this again after ListTree has rebuilt it.
void FindFirstCamera(GameEditor& editor) {
  // Cleared first, so a level without a camera does not keep a pointer from the previous one.
  editor.firstCamera = nullptr;
  for (GameObject* object : editor.objectList) {
    Camera* camera = CameraOf(object);
    if (!camera) continue;
    editor.firstCamera = camera;
    if (TransformComp* transform = object->GetComponent<TransformComp>()) {
      camera->SetTransform(transform);
      camera->UpdateMatrices();
    }
    return;
  }
}

// Must run again after each level load: all three pointers are overwritten, with null where the
// space or camera is not found, so none is left over from the old scene.
void FindNamedCameras(GameEditor& editor) {
  editor.lightCamera = NamedCamera("Lights", "LightCam");
  editor.gameCamera = NamedCamera(nullptr, "camera1");
  editor.screenQuadCamera = NamedCamera("ScreenQuad", "ScreenQuad Camera");
}

// Gives the light camera the game camera's position, rotation, view rectangle and viewport, so
// both show the same area. It does nothing unless both cameras exist and the game camera has an
// owner and a transform.
void FollowGameCamera(GameEditor& editor) {
  Camera* light = editor.lightCamera;
  const Camera* game = editor.gameCamera;
  if (!light || !game || !game->GetOwner()) return;
  const TransformComp* source = game->GetTransform();
  if (!source) return;
  light->SetPosition({source->world.position.x, source->world.position.y, source->world.translation.z});
  // A light camera without a transform skips the rotation but still takes the view settings below.
  if (TransformComp* target = light->GetTransform()) target->local.rotation = source->local.rotation;
  light->viewrectX = game->viewrectX;
  light->viewrectY = game->viewrectY;
  light->ViewportLeft = game->ViewportLeft;
  light->ViewportRight = game->ViewportRight;
  light->ViewportBottom = game->ViewportBottom;
  light->ViewportTop = game->ViewportTop;
  // Comes last so that the matrices are built from the values copied above.
  light->UpdateMatrices();
}

}  // namespace ZEK::Levels
