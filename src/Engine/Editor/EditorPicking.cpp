// Mouse picking and the move, turn and size handles of the selection.
#include "Engine/Editor/EditorPicking.h"

#include "Engine/Core/Input.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/KeyTable.h"

namespace ZEK {

namespace {

// Turns left-button input into a selection and into changes of the selected object's transform.
// PickObject converts the cursor to world space and lets PickAt choose the object. The three
// handles then share one path: DraggedTransform supplies the target while the button is held,
// CursorMotion the world-space movement, and the handle adds that movement to the current value. A
// mode flag gates each handle, and a selection with a TileMap component blocks both picking and
// moving.
bool HasTileMap(const GameObject* object) { return object && object->FindComponent("TileMap"); }

// The selection's transform while the left button is held; null otherwise.
TransformComp* DraggedTransform(GameObject* selection, const Camera* camera) {
  if (!selection || !camera || Input::Get()->mouseButtons[0] == 0) return nullptr;
  return selection->GetComponent<TransformComp>();
}

// The cursor's movement since the previous update, in world units.
Vector2 CursorMotion(const Camera& camera) {
  const Input* input = Input::Get();
  const Vector2 now = camera.ScreenToWorld({input->cursorX, input->cursorY});
  const Vector2 before = camera.ScreenToWorld({input->prevCursorX, input->prevCursorY});
  return {now.x - before.x, now.y - before.y};
}

}  // namespace

void GameEditor::PickObject() {
  // A selected tile map stays selected on a click, because UpdateEdit passes the same mouse input
  // to its EditWithMouse.
  if (HasTileMap(selection) || !editorCamera) return;
  const Input* input = Input::Get();
  if (input->mouseButtons[0] != 2) return;
  const Vector2 at = editorCamera->ScreenToWorld({input->cursorX, input->cursorY});
  // PickAt appends, so the last click's hits must go first. The list outlives this call:
  // HandleShortcuts steps through it with Space and the wheel.
  pickedObjects.clear();
  // A click that hits nothing selectable returns null and so clears the selection.
  selection = PickAt(objectList, at.x, at.y, pickedObjects);
}

void GameEditor::TranslateGizmo() {
  if (!translateMode || HasTileMap(selection)) return;
  if (selection && selection->name == "TileMap") {
    translateMode = false;
    return;
  }
  TransformComp* transform = DraggedTransform(selection, editorCamera);
  if (!transform) return;
  const Vector2 d = CursorMotion(*editorCamera);
  const Vector3& t = transform->world.translation;
  transform->SetPosition({t.x + d.x, t.y + d.y, t.z});
}

void GameEditor::RotateGizmo() {
  if (!rotateMode) return;
  TransformComp* transform = DraggedTransform(selection, editorCamera);
  if (!transform) return;
  const float dy = CursorMotion(*editorCamera).y;
  // Only vertical movement turns the object: a dy of 50 world units adds 0.5 to the rotation.
  if (dy != 0.0f)
    transform->SetRotation(static_cast<float>(static_cast<double>(transform->world.rotation) + dy * 0.01));
}

void GameEditor::ScaleGizmo() {
  if (!scaleMode) return;
  TransformComp* transform = DraggedTransform(selection, editorCamera);
  if (!transform) return;
  const Vector2 d = CursorMotion(*editorCamera);
  // With Shift held both axes grow by d.x. A scale of (4, 2) and a movement of (1, 0.5) give (5,
  // 3) with Shift and (5, 2.5) without; the same amount is added, so proportions can change.
  const bool uniform = Input::Get()->keys[kVkShift] != 0;
  const Vector2& s = transform->world.scale;
  transform->SetScale({s.x + d.x, s.y + (uniform ? d.x : d.y)});
}

}  // namespace ZEK
