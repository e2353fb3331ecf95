#pragma once
// A game state that only presents the frame: enough for the run loop to open
// its window, pace its frames and quit, before the editor's state exists.
#include "Engine/Core/IGameState.h"
#include "Platform/GLWindow.h"

namespace ZEK {

class BareGameState : public IGameState {
 public:
  void Load() override {}
  void Initialize() override {}
  void Update() override {}
  void Render() override { SwapGLWindow(); }
  void Free() override {}
  void Unload() override {}
};

}  // namespace ZEK
