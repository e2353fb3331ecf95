#pragma once
// A marker component: its object belongs in the space "Lights", whose camera
// draws it into the light map. Refresh asks the level manager (through the
// light-queue hook) to move the object there; once the space exists the
// request is made only once.
#include <functional>

#include "Engine/Scene/IComp.h"

namespace ZEK {

class Light : public IComp {
  ZEK_TYPE(Light, IComp)

 public:
  // Queues the owner for the space "Lights".
  void Refresh() override;

  bool pending = true;
};

// Receives every object a Light asks to move into "Lights" (the editor's light queue).
using LightQueueHook = std::function<void(GameObject*)>;
void SetLightQueueHook(LightQueueHook hook);

}  // namespace ZEK
