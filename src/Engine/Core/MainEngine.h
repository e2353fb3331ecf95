#pragma once
// The engine's start-up, run loop and shutdown. Initialize starts every
// system in a fixed order and returns false at the first step that fails
// (the window reports its failure in a message box). Run owns the game state
// it is given: it runs it until the window's running flag is clear or Alt+F4
// is pressed, shuts the systems down in order and deletes the state. A
// registry singleton; only the program entry uses it.
#include "Engine/IBase.h"

namespace ZEK {

class IGameState;

class MainEngine : public IBase {
  ZEK_TYPE(MainEngine, IBase)

 public:
  static MainEngine* Get();

  virtual bool Initialize();
  // startPlaying: the game sets the editor's play mode before start-up; the editor does not.
  void Run(IGameState* state, bool startPlaying);
};

}  // namespace ZEK
