/*
 * Opens shut doors and carries the player through them to the linked door. Link stores the
 * counterpart handles; once opening is set, Update runs openTimer up to openDuration while the
 * picture scrolls, then turns the door open. OnCollisionStarted answers the player's touch with a
 * camera move and either an immediate move or a HUD wipe, both ending at the point GetArrivalPoint
 * derives from the linked door. OnLevelStart has to run first, because it fetches the picture and
 * decides which doors start open.
 */
#include "Game/Generator/Doors.h"

#include <cmath>
#include <string>

#include "Engine/Core/FRC.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Logic/Events.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Generator/RoomCodes.h"
#include "Game/Generator/RoomLookup.h"
#include "Game/Generator/RoomTransitions.h"
#include "Game/Inspectors.h"
#include "Game/Player/PlayerController.h"

namespace Generator {

namespace {

bool IsSpecialDoor(const std::string& name) { return name == "SpeDoor1" || name == "SpeDoor2"; }

int WipeModeFor(char letter) {
  switch (letter) {
    case 'L':
      return RoomTransitions::kRightToLeft;
    case 'T':
      return RoomTransitions::kBottomToTop;
    case 'R':
      return RoomTransitions::kLeftToRight;
    case 'B':
      return RoomTransitions::kTopToBottom;
    default:
      // StartWipe is still called with this mode, so an unknown letter loses the wipe direction
      // but not the arrival point.
      return RoomTransitions::kNoWipe;
  }
}

void MovePlayer(const ZEK::Vector3& to) {
  if (auto* transform = TransformOf(FindInFirstSpace("Player"))) transform->SetPosition(to);
}

// The game camera's view follows at once, not only its transform.
void MoveCamera(const ZEK::Vector3& to) {
  ZEK::GameObject* object = FindInFirstSpace("camera1");
  if (auto* camera = object ? object->GetComponent<ZEK::Camera>() : nullptr; camera && camera->GetTransform())
    camera->SetPosition(to);
  else if (ZEK::TransformComp* transform = TransformOf(object))
    transform->SetPosition(to);
}

// A shut door's picture "..._Closed.png" has an open counterpart "..._Open.png".
std::string OpenPictureOf(const std::string& closed) {
  const std::string tail = "_Closed.png";
  // The length is tested first because the subtraction is unsigned and would wrap for a short
  // name. "A_Closed.png" gives "A_Open.png"; any other ending gives an empty string.
  if (closed.size() < tail.size() || closed.compare(closed.size() - tail.size(), tail.size(), tail) != 0) return {};
  return closed.substr(0, closed.size() - tail.size()) + "_Open.png";
}

}  // namespace

void Doors::ToJson(ZEK::json& out) const { WriteLetterKeys(out, "Doors", "Door Direction", doorLetter); }

void Doors::FromJson(const ZEK::json& in) { ReadLetterKeys(in, name, "Door Direction", doorLetter); }

void Doors::OnLevelStart() {
  if (!owner) return;
  transform = owner->GetComponent<ZEK::TransformComp>();
  collider = owner->GetComponent<ZEK::ICollider>();
  picture = owner->GetComponent<ZEK::Renderable>();
  if (collider) {
    collider->Start();
    collider->SetEnabled(true);
    collider->SetCollisionId("Door");
  }
  const bool special = IsSpecialDoor(owner->name);
  // The flag is only ever cleared here; other doors keep their default of shut until Update opens
  // them. Doors cleared here skip the animation, since Update returns early for them.
  if (ZEK::GameEditor::Get()->GetCurrentLevelName() == "Forge" || special) closed = false;
  if (!picture) return;
  // Files do not store the wrap mode; the opening scroll needs the picture to repeat.
  picture->texLoop = true;
  if (special) picture->texScale = {0.1f, 0.1f};
}

void Doors::Update() {
  MakeGeneratedRoomsReady();
  if (generationPending || !closed) return;
  if (!collider && owner) collider = owner->GetComponent<ZEK::ICollider>();
  if (!collider || collider->isGhost || !opening) return;
  // -1 marks an idle timer, so the first opening frame starts at 0 and already counts its own
  // frame time: at 0.25 seconds a frame, a one-second door opens on the fourth frame.
  if (openTimer == -1.0f) openTimer = 0.0f;
  openTimer += static_cast<float>(ZEK::FRC::Get()->frameTime);
  ScrollPicture(openTimer);
  if (openTimer < openDuration) return;
  openTimer = -1.0f;
  // Ghost and open state change together, so setting opening again later cannot restart the
  // animation.
  collider->isGhost = true;
  opening = false;
  closed = false;
  ShowOpenPicture();
}

// The offset is computed from the elapsed time, not added up, so it does not depend on the frame
// rate. Side doors shift on both axes, the others only vertically.
void Doors::ScrollPicture(float t) {
  if (!picture) return;
  if (doorLetter == 'L' || doorLetter == 'R') {
    const float slant = std::tan(45.0f);
    picture->texTranslate = {-std::cos(45.0f) * slant * t, 0.5f * std::sin(45.0f) * slant * t};
  } else {
    picture->texTranslate.y = t;
  }
}

void Doors::ShowOpenPicture() {
  if (!picture) return;
  const std::string open = OpenPictureOf(picture->GetTextureName());
  // A picture without the closed ending stays, along with its last scroll offset; only a swapped
  // picture goes back to offset 0.
  if (open.empty()) return;
  picture->SetTextureName(open);
  picture->texture = ZEK::ResourceManager::Get()->GetResource<ZEK::Texture>(open);
  picture->texTranslate = {0.0f, 0.0f};
}

void Doors::OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) {
  if (!event || !owner || event->object != owner) return;
  if (!event->other || event->other->collisionId != "Player") return;
  // Special doors are handled before the closed test and return without marking the room.
  if (IsSpecialDoor(owner->name)) {
    if (linkedDoor.IsAlive()) MovePlayer(GetArrivalPoint());
    return;
  }
  if (closed) return;
  // Marked before the exit and link tests, so a door without a link still counts its room as
  // visited.
  if (auto* ownRoom = room.Component<DefaultRooms>()) ownRoom->MarkVisited();
  if (owner->name == "ExitDoor") {
    if (PlayerController* player = FindPlayerController()) player->levelEnding = true;
    return;
  }
  if (!linkedDoor.IsAlive()) return;
  MoveCamera(GetCameraTarget());
  if (ZEK::GameEditor::Get()->GetCurrentLevelName() == "Boss") {
    MovePlayer(GetArrivalPoint());
    if (PlayerController* player = FindPlayerController()) player->UpdateCurrentRoom();
    return;
  }
  ZEK::Space* hud = ZEK::Scene::Get()->FindSpace("HUD");
  ZEK::GameObject* newCam = hud ? hud->FindObject("New Cam") : nullptr;
  if (auto* wipe = newCam ? newCam->GetComponent<RoomTransitions>() : nullptr)
    wipe->StartWipe(WipeModeFor(doorLetter), GetArrivalPoint());
}

void Doors::Inspect() {
  InspectLetter("Door Direction", doorLetter);
  RemoveComponentButton(this);
}

void Doors::Link(ZEK::GameObject* other) {
  if (!other || !owner) return;
  // Pairing must start from "SpeDoor1": "SpeDoor2" falls through to the room path below, which
  // expects a room.
  if (owner->name == "SpeDoor1") {
    linkedDoor = ZEK::ObjectHandle(other);
    if (auto* partner = other->GetComponent<Doors>()) partner->linkedDoor = ZEK::ObjectHandle(owner);
    return;
  }
  // The name's first character is the side; a door named otherwise goes by its letter.
  char side = NameLetter(owner->name, 0);
  if (!IsDoorLetter(side)) side = doorLetter;
  const auto* otherRoom = other->GetComponent<DefaultRooms>();
  ZEK::GameObject* facing = otherRoom ? otherRoom->FindDoor(OppositeDoor(side)) : nullptr;
  auto* facingDoor = facing ? facing->GetComponent<Doors>() : nullptr;
  // Tested before either handle is written, so a failed search leaves existing links alone, while
  // a match overwrites both. A door with side 'L' looks for the room's 'R' door.
  if (!facingDoor) return;
  facingDoor->linkedDoor = ZEK::ObjectHandle(owner);
  linkedDoor = ZEK::ObjectHandle(facing);
}

ZEK::Vector3 Doors::GetCameraTarget() const {
  const ZEK::TransformComp* linked = TransformOf(linkedDoor.Get());
  if (!linked) return {0.0f, 0.0f, 20.0f};
  return {linked->world.position.x, linked->world.position.y, 20.0f};
}

ZEK::Vector3 Doors::GetArrivalPoint() const {
  const ZEK::TransformComp* linked = TransformOf(linkedDoor.Get());
  const float x = linked ? linked->world.position.x : 0.0f;
  const float y = linked ? linked->world.position.y : 0.0f;
  // The letter is this door's, not the linked one's: leaving by 'R' towards a door at (4000, 0)
  // lands at (4150, -100, 1). Without a link the offsets would count from the origin, so
  // OnCollisionStarted checks linkedDoor first.
  switch (doorLetter) {
    case 'B':
      return {x, y - 140.0f, 1.0f};
    case 'L':
      return {x - 100.0f, y - 75.0f, 1.0f};
    case 'R':
      return {x + 150.0f, y - 100.0f, 1.0f};
    case 'T':
      return {x, y + 15.0f, 1.0f};
    default:
      return {x, y, 1.0f};
  }
}

}  // namespace Generator
