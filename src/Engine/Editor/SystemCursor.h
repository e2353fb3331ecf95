#pragma once
// Shows or hides the system cursor over the game window. Only changes are
// passed on, so calling it every frame costs nothing.
namespace ZEK {

void ShowSystemCursor(bool visible);

}  // namespace ZEK
