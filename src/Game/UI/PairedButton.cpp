#include "Game/UI/PairedButton.h"

#include "Game/Inspectors.h"

namespace ZEK {

void PairedButton::OnLevelStart() {}

void PairedButton::Inspect() { RemoveComponentButton(this, "Remove component"); }

}  // namespace ZEK
