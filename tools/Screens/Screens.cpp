// Pictures of the real game for the README: the program on its real window
// under an X server, taken straight to each level as game code asks for a
// level, run a number of frames at the fixed frame time and captured from the
// window as PNG. A shot is
//
//   LEVEL[@FRAMES]          the game in LEVEL, FRAMES frames (default 120) after its
//                           loading screen is over (a level without one: after its start)
//   fight:LEVEL[@FRAMES]    the same with eight room enemies placed around "Player" first
//   editor:LEVEL[@FRAMES]   the editor (edit mode) with LEVEL open
//
// LEVEL may be followed by /OBJECT: in play, a door the player is set on once in play, so
// the shot is of the room beyond it (Boss/RDoor@520); in the editor, the object selected,
// so the inspector shows it (editor:Forge/Player).
//
// and is written to OUT/LEVEL.png, OUT/fight-LEVEL.png or OUT/editor-LEVEL.png.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/Screens --out=docs/screens
//       MainMenu Forge@300 fight:Gen3@400 Boss@300 editor:Forge     (one line)
//
// The game runs in a scratch copy of data/ (nothing in the checkout changes);
// the PNGs go where --out says (made when missing). Exit code 0 when every shot
// was written, 1 otherwise; each failure is one line on standard error.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Editor/EditorActions.h"
#include "Engine/Editor/GameEditor.h"
#include "GameDriver.h"
#include "Scratch.h"

namespace {

struct Shot {
  std::string kind;  // "", "fight" or "editor"
  std::string level;
  std::string object;  // a door the player is set on once in play, or the editor's selection
  int frames = 120;
  std::string File() const { return (kind.empty() ? "" : kind + "-") + level + ".png"; }
};

bool ParseShot(const std::string& text, Shot& shot) {
  std::string rest = text;
  if (const auto colon = rest.find(':'); colon != std::string::npos) {
    shot.kind = rest.substr(0, colon);
    rest = rest.substr(colon + 1);
  }
  if (const auto at = rest.find('@'); at != std::string::npos) {
    shot.frames = std::atoi(rest.c_str() + at + 1);
    rest = rest.substr(0, at);
  }
  if (const auto slash = rest.find('/'); slash != std::string::npos) {
    shot.object = rest.substr(slash + 1);
    rest = rest.substr(0, slash);
  }
  shot.level = rest;
  return !shot.level.empty() && shot.frames >= 1 &&
         (shot.kind.empty() || shot.kind == "fight" || shot.kind == "editor");
}

const std::vector<std::string> kEnemies = {"Skeleton", "Satyr", "RangedCyclops", "Fury"};

// The driver in the mode the shot needs (the game's or the editor's start), started once per mode.
bool Ready(ZEKTest::GameDriver& game, bool editor) {
  const bool inEditor = game.Running() && !ZEK::GameEditor::Get()->playing;
  if (game.Running() && inEditor == editor) return true;
  game.Stop();
  ZEKTest::DriverOptions options;
  options.window = true;
  options.startPlaying = !editor;
  if (game.Start(options)) return game.RunFrames(2);
  std::fprintf(stderr, "Screens: %s (run under Xvfb)\n", game.Failure().c_str());
  return false;
}

bool Take(ZEKTest::GameDriver& game, const Shot& shot, const std::filesystem::path& out) {
  if (!ZEKTest::GameDriver::LevelFileExists(shot.level)) {
    std::fprintf(stderr, "Screens: no level \"%s\"\n", shot.level.c_str());
    return false;
  }
  if (!Ready(game, shot.kind == "editor")) return false;
  const std::string path = "data/Levels/" + shot.level + ".json";
  if (shot.kind == "editor") {
    ZEK::LoadLevelForEditing(*ZEK::GameEditor::Get(), path);
    if (!shot.object.empty() && !(ZEK::GameEditor::Get()->selection = game.Find(shot.object)))
      std::fprintf(stderr, "Screens: no \"%s\" to select in %s\n", shot.object.c_str(), shot.level.c_str());
  } else {
    ZEK::GameEditor::Get()->RequestLevelChange(path);
    if (!game.WaitForLevel(shot.level, 2)) {
      std::fprintf(stderr, "Screens: %s\n", game.Failure().c_str());
      return false;
    }
  }
  // In play first: a generated level is built and its loading screen fades before the count.
  if (shot.kind != "editor" && !game.WaitForPlay(3600)) std::fprintf(stderr, "Screens: %s\n", game.Failure().c_str());
  const bool throughDoor = shot.kind != "editor" && !shot.object.empty();
  if (throughDoor && !ZEKTest::GameDriver::SetOnto(game.Find("Player"), game.Find(shot.object)))
    std::fprintf(stderr, "Screens: no door \"%s\" or no \"Player\" in %s\n", shot.object.c_str(), shot.level.c_str());
  if (shot.kind == "fight" && game.PlaceAround("Player", kEnemies, 8) == 0)
    std::fprintf(stderr, "Screens: %s has no \"Player\" or no enemy archetypes: no fight\n", shot.level.c_str());
  if (!game.RunFrames(shot.frames)) {
    std::fprintf(stderr, "Screens: the program ended in %s\n", shot.level.c_str());
    return false;
  }
  const std::string file = (out / shot.File()).string();
  if (!game.SaveScreenshot(file)) {
    std::fprintf(stderr, "Screens: could not write %s\n", file.c_str());
    return false;
  }
  std::fprintf(stderr, "Screens: %s after %d frames -> %s\n", shot.level.c_str(), shot.frames, file.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out;
  std::vector<Shot> shots;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    Shot shot;
    if (arg.rfind("--out=", 0) == 0)
      out = arg.substr(6);
    else if (ParseShot(arg, shot))
      shots.push_back(shot);
    else
      std::fprintf(stderr, "Screens: \"%s\" is no shot (LEVEL[@FRAMES], fight:LEVEL, editor:LEVEL)\n", arg.c_str());
  }
  if (out.empty() || shots.empty()) {
    std::fprintf(stderr, "usage: Screens --out=DIR SHOT...\n");
    return 1;
  }
  out = std::filesystem::absolute(out);  // before the scratch copy becomes the working directory
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  ZEKTest::EnterScratch();
  ZEKTest::InstallRecordingSink();
  ZEKTest::GameDriver game;
  bool all = true;
  for (const Shot& shot : shots) all = Take(game, shot, out) && all;
  game.Stop();
  return all ? 0 : 1;
}
