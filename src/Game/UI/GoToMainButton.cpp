#include "Game/UI/GoToMainButton.h"

namespace ZEK {

void GoToMainButton::Act() {}

}  // namespace ZEK
