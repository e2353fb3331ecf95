#include "Game/UI/ExitButton.h"

namespace ZEK {

void ExitButton::Act() {}

}  // namespace ZEK
