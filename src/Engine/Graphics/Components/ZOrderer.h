#pragma once
// ZOrderer gives its object a depth from how low it stands in the player's
// current room: the bottom of the room maps to nearZ (drawn in front), the top
// to farZ. An object stands on its bottom edge (half its height below its
// origin), or, with "Feet" set, that far below its origin: a skeleton-drawn
// figure's feet are not at the edge of its object's scale. A static orderer refreshes at level start and when the
// player changes room; a dynamic one every frame. The room comes from the player's controller through the current-room
// hook (set by the game); without a hook, a "Player", or a controller, the room bounds stay at their last values
// (-1000 to 1000 at first). Nothing here is owned: the player and the room are
// looked up again every frame, so a destroyed player or room is never read.
#include <optional>

#include "Engine/Logic/Behavior.h"

namespace ZEK {

class GameObject;
class TransformComp;

// The current room (not owned) of the player controller component, or null.
using CurrentRoomHook = GameObject* (*)(IComp* playerController);
void SetCurrentRoomHook(CurrentRoomHook hook);

class ZOrderer : public Behavior {
  ZEK_TYPE(ZOrderer, Behavior)

 public:
  ZOrderer() = default;
  ~ZOrderer() override = default;

  void ToJson(json& out) const override;
  void FromJson(const json& in) override;
  void Update() override;
  void Inspect() override;
  void OnLevelStart() override;

  // Takes the room bounds (when there is a room) and sets the owner's depth.
  void RefreshDepth();

  TransformComp* transform = nullptr;
  GameObject* player = nullptr;
  GameObject* room = nullptr;
  TransformComp* roomTransform = nullptr;
  GameObject* lastRoom = nullptr;
  IComp* playerController = nullptr;
  float farZ = 10.0f;
  float nearZ = 19.0f;
  float bottom = 0.0f;
  float roomTop = 1000.0f;
  float roomBottom = -1000.0f;
  bool isStatic = true;
  // "Feet": world units below the origin where the object stands; unset, half its height.
  std::optional<float> feet;

 private:
  // Finds "Player" in the scene's first space and its "PlayerController".
  void FindPlayer();
  // The controller's current room, or null without a hook or a controller.
  GameObject* CurrentRoom() const;
};

}  // namespace ZEK
