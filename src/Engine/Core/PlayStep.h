#pragma once
// The run loop's gameplay step, after the game state's update: in play mode
// the Update of every enabled behaviour in LogicSystem order, then every
// behaviour's LateUpdate (enabled or not), then, unless the game is paused by
// then, every rigid body's Update and the collision pass. Nothing runs in edit
// mode. paused is asked after the behaviours, so a behaviour that pauses the
// game stops that frame's physics.
#include <functional>

namespace ZEK {

void RunPlayStep(bool playing, const std::function<bool()>& paused);

}  // namespace ZEK
