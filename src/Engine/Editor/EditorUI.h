#pragma once
// The editor windows' state, held by value inside GameEditor. The drawing
// operations submit ImGui widgets and must run between GUI::NewFrame and
// GUI::RenderDrawData; they only ever run in edit mode. Console lines are
// plain text (never format strings), oldest first.
#include <string>
#include <vector>

namespace ZEK {

class EditorUI {
 public:
  EditorUI() = default;

  // The menu bar and the editor windows.
  void DrawMenuBar();
  void DrawHierarchy();
  void DrawInspector();
  void DrawTools();
  void DrawConsole();
  void DrawAllObjects();
  // The windows opened on request.
  void DrawCreateWindow();
  void DrawArchetypeList();
  void DrawTileMapWindow();
  void DrawSpaceCreation();
  void DrawSpaceList();

  std::vector<std::string> consoleMessages;
  float translateButtonColour[4] = {0.1f, 0.3f, 0.6f, 1.0f};
  float scaleButtonColour[4] = {0.6f, 0.3f, 0.1f, 1.0f};
  float rotateButtonColour[4] = {0.1f, 0.5f, 0.0f, 1.0f};
  bool archetypeListOpen = false;
  bool tileMapWindowOpen = false;
  bool spaceCreationOpen = false;
  bool spaceListOpen = false;
  int tileMapScale[2] = {1000, 1000};
  int tileMapRows = 10;
  int tileMapColumns = 10;
  std::string newSpaceName = "New Space";
  std::string newLevelName = "New Level";
};

// The editor's ImGui style and colours.
void ApplyEditorTheme();

}  // namespace ZEK
