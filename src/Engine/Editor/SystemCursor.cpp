#include "Engine/Editor/SystemCursor.h"

#include <SDL2/SDL.h>

namespace ZEK {

void ShowSystemCursor(bool visible) {
  static int shown = -1;  // unknown until the first call
  const int wanted = visible ? 1 : 0;
  if (shown == wanted) return;
  shown = wanted;
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace ZEK
