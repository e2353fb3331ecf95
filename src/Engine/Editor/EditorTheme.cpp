// The editor's ImGui style: tight spacing, square windows, a dark blue-grey
// ground with wine-red highlights. Every slot not set here keeps the dark default.
#include <imgui.h>

#include "Engine/Editor/EditorUI.h"

namespace ZEK {

namespace {

// Gives the current ImGui context the editor's look. ApplyEditorTheme first loads ImGui's dark
// colours, then has ApplyStyle set the spacing and rounding, and last writes a table of slot and
// colour pairs over the dark set. That order matters, because StyleColorsDark writes the whole
// colour array and would undo the table if it ran later.
struct ColourSlot {
  ImGuiCol slot;
  ImVec4 value;
};

// One highlight hue whose strength is set by opacity alone: a hovered frame uses 0.78 and an
// active one 1.0.
ImVec4 Wine(float alpha) { return ImVec4(0.455f, 0.198f, 0.301f, alpha); }

// Fields that are not assigned here keep the value they had before the call.
void ApplyStyle(ImGuiStyle& style) {
  style.WindowPadding = ImVec2(6, 4);
  style.WindowRounding = 0;
  style.WindowBorderSize = 1;
  style.WindowTitleAlign.x = 0.5f;
  style.FramePadding = ImVec2(5, 2);
  style.FrameRounding = 3;
  style.FrameBorderSize = 0;
  style.ItemSpacing = ImVec2(7, 1);
  style.ItemInnerSpacing = ImVec2(1, 1);
  style.TouchExtraPadding = ImVec2(0, 0);
  style.IndentSpacing = 6;
  style.ScrollbarSize = 12;
  // More than half the bar's 12 pixels, so the ends of the grab come out fully round.
  style.ScrollbarRounding = 16;
  // Keeps the grab large enough to catch when long content would shrink it to a sliver.
  style.GrabMinSize = 20;
  style.GrabRounding = 2;
}

}  // namespace

void ApplyEditorTheme() {
  // ImGui::GetStyle needs a current context, so a run without a GUI leaves here.
  if (!ImGui::GetCurrentContext()) return;
  ImGuiStyle& style = ImGui::GetStyle();
  ImGui::StyleColorsDark(&style);
  ApplyStyle(style);
  // Components are red, green, blue and alpha from 0 to 1; an alpha of 0, as for the border
  // shadow, makes the slot invisible.
  const ColourSlot colours[] = {
      {ImGuiCol_Text, ImVec4(0.86f, 0.93f, 0.89f, 0.78f)},
      {ImGuiCol_TextDisabled, ImVec4(0.86f, 0.93f, 0.89f, 0.28f)},
      {ImGuiCol_WindowBg, ImVec4(0.13f, 0.14f, 0.17f, 1.0f)},
      {ImGuiCol_PopupBg, ImVec4(0.2f, 0.22f, 0.27f, 0.9f)},
      {ImGuiCol_Border, ImVec4(0.539f, 0.479f, 0.255f, 0.162f)},
      {ImGuiCol_BorderShadow, ImVec4(0, 0, 0, 0)},
      {ImGuiCol_FrameBg, ImVec4(0.2f, 0.22f, 0.27f, 1.0f)},
      {ImGuiCol_FrameBgHovered, Wine(0.78f)},
      {ImGuiCol_FrameBgActive, Wine(1.0f)},
      {ImGuiCol_TitleBg, ImVec4(0.232f, 0.201f, 0.271f, 1.0f)},
      {ImGuiCol_TitleBgActive, ImVec4(0.502f, 0.075f, 0.256f, 1.0f)},
      {ImGuiCol_TitleBgCollapsed, ImVec4(0.2f, 0.22f, 0.27f, 0.75f)},
      {ImGuiCol_MenuBarBg, ImVec4(0.2f, 0.22f, 0.27f, 0.47f)},
      {ImGuiCol_ScrollbarBg, ImVec4(0.2f, 0.22f, 0.27f, 1.0f)},
      {ImGuiCol_ScrollbarGrab, ImVec4(0.09f, 0.15f, 0.16f, 1.0f)},
      {ImGuiCol_ScrollbarGrabHovered, Wine(0.78f)},
      {ImGuiCol_ScrollbarGrabActive, Wine(1.0f)},
      {ImGuiCol_CheckMark, ImVec4(0.71f, 0.22f, 0.27f, 1.0f)},
      {ImGuiCol_SliderGrab, ImVec4(0.47f, 0.77f, 0.83f, 0.14f)},
      {ImGuiCol_SliderGrabActive, ImVec4(0.71f, 0.22f, 0.27f, 1.0f)},
      {ImGuiCol_Button, ImVec4(0.47f, 0.77f, 0.83f, 0.34f)},
      {ImGuiCol_ButtonHovered, Wine(0.86f)},
      {ImGuiCol_ButtonActive, Wine(1.0f)},
      {ImGuiCol_Header, Wine(0.76f)},
      {ImGuiCol_HeaderHovered, Wine(0.86f)},
      {ImGuiCol_HeaderActive, ImVec4(0.502f, 0.075f, 0.256f, 1.0f)},
      {ImGuiCol_ResizeGrip, ImVec4(0.47f, 0.77f, 0.83f, 0.04f)},
      {ImGuiCol_ResizeGripHovered, Wine(0.78f)},
      {ImGuiCol_ResizeGripActive, Wine(1.0f)},
      {ImGuiCol_PlotLines, ImVec4(0.86f, 0.93f, 0.89f, 0.63f)},
      {ImGuiCol_PlotLinesHovered, Wine(1.0f)},
      {ImGuiCol_PlotHistogram, ImVec4(0.86f, 0.93f, 0.89f, 0.63f)},
      {ImGuiCol_PlotHistogramHovered, Wine(1.0f)},
      {ImGuiCol_TextSelectedBg, Wine(0.43f)},
      {ImGuiCol_ModalWindowDimBg, ImVec4(0.2f, 0.22f, 0.27f, 0.73f)},
  };
  // The slot is itself the index into style.Colors, so rows may stand in any order, and of two
  // rows for one slot the later wins.
  for (const ColourSlot& colour : colours) style.Colors[colour.slot] = colour.value;
}

}  // namespace ZEK
