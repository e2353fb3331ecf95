#pragma once
// The one event pump: drains SDL's queue and routes each event to the window
// side (quit, size, focus, keys, mouse, wheel) and to Input (gamepad). The run
// loop pumps once per frame; Input::Update pumps again for what arrived since.
namespace ZEK {

void PumpEvents();

}  // namespace ZEK
