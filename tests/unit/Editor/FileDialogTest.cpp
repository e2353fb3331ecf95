// The file-open dialog: filter splitting, the extension rule, the holder, and
// the arguments the desktop backend hands to zenity.
#include <gtest/gtest.h>

#include "Engine/Editor/OpenFileDialog.h"
#include "Platform/FileDialog.h"

using namespace ZEK;

namespace {

// SetFileDialogBackend hands back the backend it replaces, and TearDown puts that one back.
// Without this the global pointer would outlive the fixture's own dialog member and reach into the
// next test.
class ScriptedDialog : public ::testing::Test {
 protected:
  void SetUp() override { previous = SetFileDialogBackend(&dialog); }
  void TearDown() override { SetFileDialogBackend(previous); }
  // Queues one answer for a later OpenFileDialog call. typeIndex counts from 1, so 2 against
  // "*.mp3; *.wav" means the wav type.
  void Script(bool confirmed, const std::string& path, int typeIndex) {
    dialog.script.push_back({confirmed, path, typeIndex});
  }
  ScriptedFileDialog dialog;
  FileDialogBackend* previous = nullptr;
};

}  // namespace

TEST(FileDialogFilter, SplitsAtEverySeparatorKeepingSpaces) {
  struct Case {
    const char* filter;
    std::vector<std::string> pieces;
  };
  // A filter with n semicolons gives n + 1 pieces, empty ones included: ";" gives two and the
  // empty filter gives one, never an empty list.
  const Case cases[] = {
      {"*.mp3; *.wav", {"*.mp3", " *.wav"}},
      {"*.anim", {"*.anim"}},
      {"*.png;", {"*.png", ""}},
      {";", {"", ""}},
      {"", {""}},
      {"a;b;c", {"a", "b", "c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitFilter(c.filter), c.pieces) << c.filter;
}

TEST(FileDialogFilter, ExtensionRuleTable) {
  const std::vector<std::string> audio = {"*.mp3", " *.wav"};
  struct Case {
    std::string path;
    std::vector<std::string> patterns;
    int index;
    std::string expected;
  };
  // The index counts from 1. For Song.WAV with index 2 the rule takes " *.wav", keeps what follows
  // the dot, and swaps WAV for wav. The last row shows that a trailing space in the pattern does
  // not reach the path.
  const Case cases[] = {
      {"/home/a/Song.WAV", audio, 2, "/home/a/Song.wav"},
      {"/home/a/Song.mp3", audio, 1, "/home/a/Song.mp3"},
      {"/home/a/skel", {"*.anim"}, 1, "/home/a/skel.anim"},
      {"/home/a.b/skel", {"*.anim"}, 1, "/home/a.b/skel.anim"},  // a dot in a folder is no extension
      {"/home/a/Song.ogg", audio, 0, "/home/a/Song.ogg"},        // no selection: kept
      {"/home/a/Song.ogg", audio, 3, "/home/a/Song.ogg"},        // index past the types: kept
      {"/home/a/Song.ogg", audio, -1, "/home/a/Song.ogg"},
      {"/home/a/Song.ogg", {"*"}, 1, "/home/a/Song.ogg"},  // a wildcard names no extension
      {"/home/a/Song.ogg", {"*.*"}, 1, "/home/a/Song.ogg"},
      {"/home/a/Song.ogg", {""}, 1, "/home/a/Song.ogg"},
      {"/home/a/Song.ogg", {"wav"}, 1, "/home/a/Song.wav"},  // no '.': the whole pattern
      {"C:/x/y.txt", {"*.png "}, 1, "C:/x/y.png"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ApplyExtensionRule(c.path, c.patterns, c.index), c.expected) << c.path << " #" << c.index;
}

TEST_F(ScriptedDialog, ConfirmedPickFillsTheHolderWithOnePathAndTheRule) {
  FileDialogResult result;
  // Leftovers from an earlier pick, already read to the end. The confirmed pick must both replace
  // the list and rewind readPosition, or HasPath below would be false with one path present.
  result.paths = {"old1", "old2"};
  result.readPosition = 2;
  Script(true, "/music/Song.WAV", 2);
  ASSERT_TRUE(OpenFileDialog(result, "Select Audio file", "*.mp3; *.wav"));
  ASSERT_EQ(result.paths.size(), 1u);
  EXPECT_TRUE(result.HasPath());
  EXPECT_EQ(result.Take(), "/music/Song.wav");
  EXPECT_FALSE(result.HasPath());
  // Taking past the end gives an empty string rather than failing.
  EXPECT_EQ(result.Take(), "");
  ASSERT_EQ(dialog.requests.size(), 1u);
  EXPECT_EQ(dialog.requests[0].title, "Select Audio file");
  // The backend gets the pieces exactly as split, with the leading space still there.
  EXPECT_EQ(dialog.requests[0].patterns, (std::vector<std::string>{"*.mp3", " *.wav"}));
}

TEST_F(ScriptedDialog, WithoutFilterThePathComesBackAsGivenAndNoTypesAreShown) {
  FileDialogResult result;
  Script(true, "/a/b/Thing.vert", 0);
  // A null filter gives no patterns at all, unlike an empty one, which splits into one empty
  // piece. With nothing to select, ".vert" stays.
  ASSERT_TRUE(OpenFileDialog(result, "Select New Asset", nullptr));
  EXPECT_EQ(result.Take(), "/a/b/Thing.vert");
  EXPECT_TRUE(dialog.requests[0].patterns.empty());
}

TEST_F(ScriptedDialog, CancelAndPathlessConfirmLeaveTheHolderAlone) {
  FileDialogResult result;
  result.paths = {"kept"};
  Script(false, "/ignored", 1);
  EXPECT_FALSE(OpenFileDialog(result, "t", "*.anim"));
  // Confirming without a path still returns true but adds nothing, so a true result alone does not
  // promise a new path.
  Script(true, "", 1);
  EXPECT_TRUE(OpenFileDialog(result, "t", "*.anim"));
  EXPECT_FALSE(OpenFileDialog(result, "t", "*.anim"));  // empty script: cancelled
  EXPECT_EQ(result.paths, std::vector<std::string>{"kept"});
  EXPECT_EQ(result.readPosition, 0u);
}

TEST(ZenityDialog, TitleAndPatternsAreSeparateArgumentsNeverAShellLine) {
  // The title mixes a command substitution, a semicolon and both kinds of quote. It must come
  // through unescaped within one element.
  FileDialogRequest request{"$(rm -rf ~); \"quoted\" 'x'", {"*.mp3", " *.wav"}};
  const std::vector<std::string> args = ZenityFileDialog::Arguments(request);
  const std::vector<std::string> expected = {"zenity", "--file-selection", "--title=$(rm -rf ~); \"quoted\" 'x'",
                                             "--file-filter=*.mp3", "--file-filter= *.wav"};
  EXPECT_EQ(args, expected);
}

TEST(ZenityDialog, TypeOfPickIsTheFirstMatchingPatternIgnoringCase) {
  const std::vector<std::string> audio = {"*.mp3", " *.wav"};
  // The result counts from 1, ready for the extension rule, and the space before "*.wav" does not
  // prevent the match.
  EXPECT_EQ(ZenityFileDialog::TypeOfPick("/m/Song.WAV", audio), 2);
  EXPECT_EQ(ZenityFileDialog::TypeOfPick("/m/Song.mp3", audio), 1);
  EXPECT_EQ(ZenityFileDialog::TypeOfPick("/m.wav/Song", audio), 1);  // no match: the preselected first
  // Without patterns the answer is 0, which the extension rule reads as no selection.
  EXPECT_EQ(ZenityFileDialog::TypeOfPick("/m/Song.mp3", {}), 0);
}
