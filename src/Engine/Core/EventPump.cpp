/*
 * Empties the platform's event queue, offering every event to the window first and then to Input.
 */
#include "Engine/Core/EventPump.h"

#include "Engine/Core/Input.h"
#include "Engine/Core/Window.h"
#include "Platform/PlatformEvents.h"

namespace ZEK {

void PumpEvents() {
  PlatformEvent event;
  while (PollPlatformEvent(event)) {
    Window::Get()->HandleEvent(event);
    Input::Get()->HandleEvent(event);
  }
}

}  // namespace ZEK
