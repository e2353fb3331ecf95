#pragma once
// The engine's bridge into Dear ImGui (1.86). NewFrame copies this frame's
// window size, frame time, mouse and keys into ImGui's input block and opens
// the ImGui frame; RenderDrawData (ImGuiRenderer.cpp) ends and draws it.
// Both work on ImGui's current context (MainEngine::Initialize creates it and
// fills the key map with virtual-key codes) and do nothing without one.
// ImGui aborts on a zero or negative DeltaTime and a negative display size,
// so the feed never passes either. A registry singleton without state; the
// renderer's GL objects live in static storage until the context goes.
#include <cstdint>

#include "Engine/IBase.h"

struct ImGuiIO;

namespace ZEK {

class Input;

// What one frame's feed reads besides Input: the window, the clock and the platform.
struct GuiFrameSource {
  int clientWidth = 0, clientHeight = 0;
  double frameTime = 0.0;        // seconds
  int cursorX = 0, cursorY = 0;  // client pixels from the top left, y down
  bool capsLockToggled = false;  // Caps Lock on, whatever the key's state
};

class GUI : public IBase {
  ZEK_TYPE(GUI, IBase)

 public:
  static GUI* Get();

  // Feeds ImGui from Input, Window and FRC and opens the frame.
  void NewFrame();
  // Ends the frame and draws it over the scene, restoring the GL state it touches.
  void RenderDrawData();
  // The renderer's program, buffers, vertex array and font texture; once, with a GL context.
  static void CreateDeviceObjects();
};

// Reads the window size, FRC's frame time, the cursor and Caps Lock.
GuiFrameSource GatherGuiFrameSource();

// Fills io from input and source (the NewFrame steps before ImGui::NewFrame).
void FeedImGuiInput(ImGuiIO& io, const Input& input, const GuiFrameSource& source);

// The character a key typed this frame queues, 0 for none.
unsigned CharacterForKey(int code, bool shift, bool capsLock);

// The DeltaTime handed to ImGui: the frame time, or 1/60 s when it is not a positive number.
float GuiDeltaTime(double frameTime);

}  // namespace ZEK
