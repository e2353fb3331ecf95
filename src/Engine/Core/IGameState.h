#pragma once
// The game-state interface the run loop drives. MainEngine::Run owns the
// state it is given: it calls Load and Initialize before the first frame,
// Update and Render every frame, Free and Unload at shutdown, then deletes it.
#include "Engine/IBase.h"

namespace ZEK {

class IGameState : public IBase {
  ZEK_TYPE(IGameState, IBase)

 public:
  virtual void Load() = 0;
  virtual void Initialize() = 0;
  virtual void Update() = 0;
  virtual void Render() = 0;
  virtual void Free() = 0;
  virtual void Unload() = 0;
};

}  // namespace ZEK
