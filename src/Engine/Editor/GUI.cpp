#include "Engine/Editor/GUI.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>

#include "Engine/Core/FRC.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Window.h"
#include "Engine/SingletonRegistry.h"
#include "Platform/GLWindow.h"
#include "Platform/KeyTable.h"

namespace ZEK {
namespace {

constexpr int kFedKeys = 256;
constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;

// Keys that name no character: modifiers, locks, navigation, system and function keys.
constexpr std::uint8_t kSilentKeys[] = {
    0,  8,                 // none, Backspace
    10, 16, 17, 18,        // Alt (kept in slot 10), Shift, Ctrl, Alt
    19, 20, 27,            // Pause, Caps Lock, Escape
    33, 34, 35, 36,        // Page Up, Page Down, End, Home
    37, 38, 39, 40,        // arrows
    44, 45, 46,            // Print Screen, Insert, Delete
    91, 92, 93, 144, 145,  // system keys, menu key, Num Lock, Scroll Lock
};

bool TypesNothing(int code) {
  if (code >= 112 && code <= 135) return true;  // F1 to F24
  for (std::uint8_t silent : kSilentKeys)
    if (code == silent) return true;
  return false;
}

unsigned PunctuationForKey(int code) {
  switch (code) {
    case 106:
      return '*';
    case 107:
    case 187:
      return '+';
    case 109:
    case 189:
      return '-';
    case 110:
    case 190:
      return '.';
    case 111:
      return '/';
    case 186:
      return ';';
    case 188:
      return ',';
    default:
      return 0;
  }
}

void FeedMouse(ImGuiIO& io, const Input& input, const GuiFrameSource& source) {
  if (input.cursorInside)
    io.MousePos = ImVec2(static_cast<float>(source.cursorX), static_cast<float>(source.cursorY));
  else
    io.MousePos = ImVec2(-1.0f, -1.0f);
  io.MouseDown[0] = input.mouseButtons[kLeftButton] != 0;
  io.MouseDown[1] = input.mouseButtons[kRightButton] != 0;
  io.MouseWheel = input.wheel;
}

void FeedKeys(ImGuiIO& io, const Input& input, const GuiFrameSource& source) {
  for (int i = 0; i < kFedKeys; ++i) io.KeysDown[i] = false;
  for (std::uint8_t code : input.heldKeys) io.KeysDown[code] = true;
  // Caps Lock counts only while toggled on and not held down at this moment.
  const bool caps = source.capsLockToggled && input.keys[kVkCapital] == 0;
  const bool shift = input.keys[kVkShift] != 0;
  for (std::uint8_t code : input.pressedKeys)
    if (unsigned c = CharacterForKey(code, shift, caps)) io.AddInputCharacter(c);
  io.KeyCtrl = input.keys[kVkControl] != 0;
  io.KeyShift = shift;
}

}  // namespace

GUI* GUI::Get() { return RegistrySingleton<GUI>(); }

unsigned CharacterForKey(int code, bool shift, bool capsLock) {
  if (TypesNothing(code)) return 0;
  if (unsigned c = PunctuationForKey(code)) return c;
  if (code >= 'A' && code <= 'Z' && !capsLock && !shift) return static_cast<unsigned>(code + 32);
  if (code >= 96 && code <= 105) return static_cast<unsigned>(code - 48);
  return code > 0 ? static_cast<unsigned>(code) : 0;
}

float GuiDeltaTime(double frameTime) {
  const float dt = static_cast<float>(frameTime);
  return std::isfinite(dt) && dt > 0.0f ? dt : 1.0f / 60.0f;
}

GuiFrameSource GatherGuiFrameSource() {
  GuiFrameSource source;
  if (Window* window = Window::Peek()) {
    source.clientWidth = window->clientWidth;
    source.clientHeight = window->clientHeight;
  }
  source.frameTime = FRC::Get()->frameTime;
  GetCursorInClient(source.cursorX, source.cursorY);
  source.capsLockToggled = CapsLockOn();
  return source;
}

void FeedImGuiInput(ImGuiIO& io, const Input& input, const GuiFrameSource& source) {
  // A negative size makes ImGui abort; a minimised window can report nonsense.
  io.DisplaySize = ImVec2(static_cast<float>(source.clientWidth > 0 ? source.clientWidth : 0),
                          static_cast<float>(source.clientHeight > 0 ? source.clientHeight : 0));
  io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
  io.DeltaTime = GuiDeltaTime(source.frameTime);
  FeedMouse(io, input, source);
  FeedKeys(io, input, source);
}

void GUI::NewFrame() {
  if (!ImGui::GetCurrentContext()) return;
  // A frame left open (no RenderDrawData) would make the next NewFrame abort.
  if (ImGui::GetCurrentContext()->WithinFrameScope) ImGui::EndFrame();
  ImGuiIO& io = ImGui::GetIO();
  FeedImGuiInput(io, *Input::Get(), GatherGuiFrameSource());
  // Without the renderer's device objects nobody built the atlas yet; NewFrame requires it.
  if (!io.Fonts->IsBuilt()) io.Fonts->Build();
  ImGui::NewFrame();
}

}  // namespace ZEK
