/*
 * Checks how paths are split and shortened, and how the assert and error boxes behave when a
 * recording sink stands in for the screen. The sink stores each box's text and gives the answer a
 * user would click, which decides whether the process carries on or ends. The list of boxes, the
 * installed sink and the working directory belong to the whole process, so the tests that change
 * them must set them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "Engine/Core/Diagnostics.h"
#include "Scratch.h"

namespace ZEK {

TEST(FilePath, SplitsIntoDirectoryNameAndExtension) {
  struct Case {
    const char* path;
    const char* full;
    const char* directory;
    const char* name;
    const char* extension;
  };
  // Slashes become backslashes, the directory keeps its last one, and the extension keeps its dot.
  // Only the last dot after the last separator splits: "a/b.tar.gz" gives "b.tar" and ".gz", while
  // the dot in "my.folder" belongs to the directory and leaves "file" without an extension.
  const Case cases[] = {
      {"data/Levels/Intro.json", "data\\Levels\\Intro.json", "data\\Levels\\", "Intro", ".json"},
      {".\\data\\Sounds\\statueBreak.mp3", ".\\data\\Sounds\\statueBreak.mp3", ".\\data\\Sounds\\", "statueBreak",
       ".mp3"},
      {"README", "README", "", "README", ""},
      {"Default.png", "Default.png", "", "Default", ".png"},
      {"data/my.folder/file", "data\\my.folder\\file", "data\\my.folder\\", "file", ""},
      {"./data/Spine/hero", ".\\data\\Spine\\hero", ".\\data\\Spine\\", "hero", ""},
      {"a/b.tar.gz", "a\\b.tar.gz", "a\\", "b.tar", ".gz"},
      {"data/Levels/", "data\\Levels\\", "data\\Levels\\", "", ""},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    FilePath path(c.path);
    EXPECT_EQ(path.fullPath, c.full) << c.path;
    EXPECT_EQ(path.directory, c.directory) << c.path;
    EXPECT_EQ(path.name, c.name) << c.path;
    EXPECT_EQ(path.extension, c.extension) << c.path;
  }
}

TEST(FilePath, ReuseStartsFromEmptyParts) {
  FilePath path("data/Images/Logo.png");
  // This path has no dot, so nothing would overwrite the old extension unless Set clears the parts
  // first.
  path.Set("data/Levels/Forge");
  EXPECT_EQ(path.extension, "");  // no stale ".png"
  EXPECT_EQ(path.name, "Forge");
  EXPECT_EQ(path.directory, "data\\Levels\\");
  path.Set("");
  EXPECT_EQ(path.name, "");
  EXPECT_EQ(path.directory, "");
  // Writing the field alone leaves the parts as they were. Null and "" differ: "" empties the
  // path, null makes Set work from what fullPath holds.
  path.fullPath = "x/y.txt";
  path.Set(nullptr);  // splits the stored path again
  EXPECT_EQ(path.fullPath, "x\\y.txt");
  EXPECT_EQ(path.name, "y");
  EXPECT_EQ(path.extension, ".txt");
}

TEST(StripCurrentDirectory, DropsTheLowerCasedWorkingDirectory) {
  // Work in a folder with upper-case letters so that only the directory side is lower-cased.
  namespace fs = std::filesystem;
  // Kept so that the last line can return to it; the relative paths of later tests depend on the
  // working directory.
  const fs::path before = fs::current_path();
  const fs::path dir = before / "MixedCase";
  fs::create_directories(dir);
  fs::current_path(dir);
  std::string lower = dir.string();
  // The unsigned char parameter matters: tolower is undefined for the negative values a plain char
  // can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  char out[kDiagnosticsBufferSize];

  // The separator after the directory stays, so the result starts with a slash.
  StripCurrentDirectory((lower + "/src/File.cpp").c_str(), out);
  EXPECT_STREQ(out, "/src/File.cpp");
  // Spelled with the directory's capitals, the path only matches up to the first capital.
  const std::string mixed = dir.string() + "/src/File.cpp";
  StripCurrentDirectory(mixed.c_str(), out);
  // Where the cut falls depends on the first capital in the folder the tests run from, so this
  // only asks that the result be a tail of the input.
  EXPECT_EQ(std::string(out), mixed.substr(mixed.size() - std::string(out).size()));
  EXPECT_NE(std::string(out).find("MixedCase"), std::string::npos);
  StripCurrentDirectory("elsewhere.cpp", out);
  EXPECT_STREQ(out, "elsewhere.cpp");
  fs::current_path(before);
}

// Starts each test with no recorded boxes. TearDown installs the sink again with its default
// answer, since a test may have left it on another one.
class BoxTest : public testing::Test {
 protected:
  void SetUp() override { ZEKTest::RecordedBoxes().clear(); }
  void TearDown() override { ZEKTest::InstallRecordingSink(); }
};

TEST_F(BoxTest, ShowsOnlyWhenTheCheckFails) {
  // The two conditions are opposite: AssertBox shows on false, ErrorBox on true.
  AssertBox(true, "f.cpp", 1, "not shown");
  ErrorBox(false, "f.cpp", 1, "not shown");
  EXPECT_TRUE(ZEKTest::RecordedBoxes().empty());

  AssertBox(false, "Scene.cpp", 42, "ZEK::Scene: %s", "Creating main space when it already exists!");
  ErrorBox(true, "Gfx.cpp", 7, "OpenGL Failed to initialize");
  // ASSERT, because the lines below index both entries.
  ASSERT_EQ(ZEKTest::RecordedBoxes().size(), 2u);
  const auto& assertBox = ZEKTest::RecordedBoxes()[0];
  EXPECT_EQ(assertBox.caption, "ASSERT FAILED!");
  EXPECT_EQ(assertBox.text,
            "FILE:\tScene.cpp\nLINE:\t42\nMESSAGE:\n\n\"ZEK::Scene: Creating main space when it already exists!\"");
  EXPECT_EQ(assertBox.buttons, MessageBoxButtons::AbortRetryIgnore);
  EXPECT_EQ(ZEKTest::RecordedBoxes()[1].caption, "ERROR!");
}

TEST_F(BoxTest, RetryWithoutADebuggerReturnsLikeIgnore) {
  ZEKTest::InstallRecordingSink(MessageBoxAnswer::Retry);
  AssertBox(false, "f.cpp", 3, "retry");
  ErrorBox(true, "f.cpp", 4, "retry");
  EXPECT_EQ(ZEKTest::RecordedBoxes().size(), 2u);  // still running: no trap was raised
}

TEST_F(BoxTest, LongMessagesAreCutNotOverrun) {
  const std::string huge(10000, 'x');
  AssertBox(false, "f.cpp", 5, "%s", huge.c_str());
  ASSERT_EQ(ZEKTest::RecordedBoxes().size(), 1u);
  // Of the 10000 characters at most 4095 may come out, counting the file, line and message
  // headings in front of them.
  EXPECT_LE(ZEKTest::RecordedBoxes()[0].text.size(), 4095u);
}

using BoxDeathTest = BoxTest;

TEST_F(BoxDeathTest, AbortEndsTheProcessWithCodeOne) {
  // In this style the child process runs the test binary afresh up to the death statement, rather
  // than continuing from a fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs only in the child, so the Abort answer never reaches the sink of the process
  // that goes on to the next test.
  EXPECT_EXIT(
      {
        ZEKTest::InstallRecordingSink(MessageBoxAnswer::Abort);
        AssertBox(false, "f.cpp", 6, "abort");
      },
      testing::ExitedWithCode(1), "");
  EXPECT_EXIT(
      {
        ZEKTest::InstallRecordingSink(MessageBoxAnswer::Abort);
        ErrorBox(true, "f.cpp", 6, "abort");
      },
      testing::ExitedWithCode(1), "");
}

}  // namespace ZEK
