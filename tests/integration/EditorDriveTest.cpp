// The real editor under the X server: an object made with Ctrl+N and saved with
// Ctrl+S is in the level file, and is there again after the editor reopens it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "ProgramDriver.h"

namespace {

namespace fs = std::filesystem;
using namespace ZEKTest;

// The editor opens on the forge level, which a fresh checkout does not have yet.
const char* const kLevel = "data/Levels/Forge.json";

int CountObjects(const std::string& name) {
  std::ifstream in(kLevel, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const std::string needle = "\"name\": \"" + name + "\"";
  int count = 0;
  for (std::size_t at = text.str().find(needle); at != std::string::npos; at = text.str().find(needle, at + 1)) ++count;
  return count;
}

// Starts the editor, lets it settle, presses the keys in turn, and quits it. False when it never opened.
bool RunEditor(const std::vector<std::string>& keys) {
  const pid_t editor = StartProgram(kEditorProgram);
  if (editor <= 0) return false;
  if (!WaitForWindow(std::chrono::seconds(20))) {
    KillProgram(editor);
    return false;
  }
  std::this_thread::sleep_for(std::chrono::seconds(2));
  for (const std::string& key : keys) {
    PressKeys(key);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  const int code = QuitWithAltF4(editor);
  if (code < 0) KillProgram(editor);
  return code == 0;
}

}  // namespace

TEST(EditorDrive, CreatedObjectIsSavedAndReopened) {
  ASSERT_TRUE(fs::exists(kEditorProgram)) << kEditorProgram << " is not built";
  fs::remove(kLevel);

  ASSERT_TRUE(RunEditor({"ctrl+n", "ctrl+s"})) << "the editor did not open, or did not quit on Alt+F4";
  ASSERT_TRUE(fs::exists(kLevel)) << "Ctrl+S wrote no level file";
  EXPECT_EQ(CountObjects("New Object"), 1);

  // Reopened and saved again without an edit: the object came back from the file.
  ASSERT_TRUE(RunEditor({"ctrl+s"}));
  EXPECT_EQ(CountObjects("New Object"), 1);
}
