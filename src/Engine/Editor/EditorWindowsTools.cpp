// The "Tools" window (handle mode) and the "Console" window.
#include <imgui.h>

#include <algorithm>

#include "Engine/Core/Input.h"
#include "Engine/Core/Window.h"
#include "Engine/Editor/EditorUI.h"
#include "Engine/Editor/EditorWindowState.h"
#include "Engine/Editor/GameEditor.h"

namespace ZEK {

namespace {

// Chooses which selection handle is in force and lists the editor's messages. DrawTools gathers
// button clicks and the keys 1, 2 and 3 and passes the result to Choose, which sets the mode flags
// read by the gizmo methods and recolours the buttons. The button colours live in EditorUI, so
// they show the chosen mode from one frame to the next.
constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;

enum class Mode { Translate, Scale, Rotate };

// The pointer must lead to four floats; alpha is always set to 1.
void SetColour(float* colour, float r, float g, float b) {
  const float value[4] = {r, g, b, 1.0f};
  std::copy(value, value + 4, colour);
}

void Choose(GameEditor& editor, Mode mode) {
  EditorUI& ui = editor.ui;
  // Comparing against a single mode leaves exactly one of the three flags true.
  editor.translateMode = mode == Mode::Translate;
  editor.scaleMode = mode == Mode::Scale;
  editor.rotateMode = mode == Mode::Rotate;
  // All three base colours are restored first, so the button chosen before loses its dark shade;
  // only then is the new choice darkened.
  SetColour(ui.translateButtonColour, 0.1f, 0.3f, 0.5f);
  SetColour(ui.scaleButtonColour, 0.6f, 0.3f, 0.1f);
  SetColour(ui.rotateButtonColour, 0.1f, 0.5f, 0.0f);
  float* chosen = mode == Mode::Translate ? ui.translateButtonColour
                  : mode == Mode::Scale   ? ui.scaleButtonColour
                                          : ui.rotateButtonColour;
  SetColour(chosen, 0.1f, 0.1f, 0.1f);
}

bool ModeButton(const char* label, const float* colour, ImVec4 active, ImVec4 hovered) {
  ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(colour[0], colour[1], colour[2], colour[3]));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, active);
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, hovered);
  const bool clicked = ImGui::Button(label);
  // Must match the three pushes above, or the colours would leak into later widgets.
  ImGui::PopStyleColor(3);
  return clicked;
}

}  // namespace

void EditorUI::DrawTools() {
  GameEditor& editor = *GameEditor::Get();
  ImGui::SetNextWindowPos(ImVec2(350, 20), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(225, 60), ImGuiCond_Always);
  ImGui::Begin("Tools", nullptr, kFixed);
  TestPointerOverWindow(editor);
  const Input* input = Input::Get();
  const bool translate =
      ModeButton("Translate", translateButtonColour, ImVec4(0.1f, 0.1f, 0.5f, 1), ImVec4(0, 0.2f, 0.5f, 1));
  ImGui::SameLine();
  const bool scale = ModeButton("Scale", scaleButtonColour, ImVec4(0.5f, 0.1f, 0.1f, 1), ImVec4(0.5f, 0.2f, 0, 1));
  ImGui::SameLine();
  const bool rotate = ModeButton("Rotate", rotateButtonColour, ImVec4(0, 0.2f, 0, 1), ImVec4(0, 0.4f, 0, 1));
  // The buttons are already drawn, so new colours show in the next frame. The tests are
  // independent and the last one wins: 1 and 3 pressed together give Rotate.
  if (translate || input->keys['1'] == 2) Choose(editor, Mode::Translate);
  if (scale || input->keys['2'] == 2) Choose(editor, Mode::Scale);
  if (rotate || input->keys['3'] == 2) Choose(editor, Mode::Rotate);
  ImGui::End();
}

void EditorUI::DrawConsole() {
  // The width follows the client area each frame, while the position is left to ImGui and the
  // user.
  ImGui::SetNextWindowSize(ImVec2(static_cast<float>(Window::Get()->clientWidth), 150), ImGuiCond_Always);
  ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoCollapse);
  // Clearing before the loop empties the list in the same frame as the click.
  if (ImGui::Button("Clear messages")) consoleMessages.clear();
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 1, 1, 1));
  for (const std::string& line : consoleMessages) ImGui::TextUnformatted(line.c_str());
  ImGui::PopStyleColor();
  ImGui::End();
}

}  // namespace ZEK
