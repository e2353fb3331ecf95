#pragma once
// The engine's start-up, run loop and shutdown. Initialize starts every
// system in a fixed order and returns false at the first step that fails
// (the window reports its failure in a message box). Run owns the game state
// it is given: it runs it until the window's running flag is clear or Alt+F4
// is pressed, shuts the systems down in order and deletes the state. A
// registry singleton; the program entry uses it, and harnesses that drive the
// real loop frame by frame (Begin, Frame, End) with or without a window.
#include <functional>

#include "Engine/IBase.h"

namespace ZEK {

class IGameState;

class MainEngine : public IBase {
  ZEK_TYPE(MainEngine, IBase)

 public:
  static MainEngine* Get();

  virtual bool Initialize();
  // Initialize without a window or GL context, for a process with no display: the window
  // takes its start-up fields, graphics registers its importers and draws nothing (every
  // drawing step skips without GL), and the loop reads focus from hasFocus.
  bool InitializeWithoutWindow();
  // startPlaying: the game sets the editor's play mode before start-up; the editor does not.
  void Run(IGameState* state, bool startPlaying);

  // Run in pieces: Begin does what Run does before its loop (it owns state from then on),
  // Frame runs one frame and answers false, running nothing, once the loop would end, and
  // End shuts down and deletes the state. Run is Begin, Frame until false, End.
  void Begin(IGameState* state, bool startPlaying);
  bool Frame();
  void End();

  // Whether the window has focus, as the loop's focus rules read it each frame; empty
  // asks the window. A harness without a window, or under an X server with no window
  // manager, answers for it.
  std::function<bool()> hasFocus;

 private:
  IGameState* running = nullptr;
};

}  // namespace ZEK
