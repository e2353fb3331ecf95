/*
 * Checks what losing and regaining the window's focus does to the voices, the pause state and the
 * overlay spaces. Update takes the focus flag, the level's name and a set of hooks, and here the
 * hooks write to a plain World that the tests read back. FocusRules remembers between calls what a
 * loss changed, so the loss and the return must go through the same object.
 */
#include <gtest/gtest.h>

#include <map>

#include "Engine/Core/FocusRules.h"

namespace ZEK {
namespace {

// A scene of named spaces, an audio side and a pause flag that the hooks drive.
struct World {
  std::map<std::string, bool> spaces;
  bool paused = false;
  // Counters, not flags, so that a second pause during one loss shows up.
  int voicePauses = 0, voiceResumes = 0;

  FocusHooks Hooks() {
    // The hooks capture this, so the World must outlive them and stay where it is.
    FocusHooks h;
    h.pauseVoices = [this] { ++voicePauses; };
    h.resumeVoices = [this] { ++voiceResumes; };
    h.pauseGame = [this] { paused = true; };
    h.gamePaused = [this] { return paused; };
    // Asks count first because operator[] would add a missing space to the map.
    h.spaceActive = [this](const std::string& n) { return spaces.count(n) && spaces[n]; };
    h.setSpaceActive = [this](const std::string& n, bool on) { spaces[n] = on; };
    return h;
  }
};

}  // namespace

TEST(FocusRules, ActsOnTheChangeOnlyAndRestoresWhatTheLossChanged) {
  World world;
  world.spaces = {{"Main", true}, {"Pause", true}};
  FocusRules rules;
  const FocusHooks hooks = world.Hooks();

  rules.Update(true, "Gen2", hooks);  // focused from the start: nothing happens
  EXPECT_EQ(world.voiceResumes, 0);

  rules.Update(false, "Gen2", hooks);
  EXPECT_TRUE(world.paused);
  EXPECT_FALSE(world.spaces["Pause"]);
  EXPECT_EQ(world.voicePauses, 1);
  rules.Update(false, "Gen2", hooks);  // still unfocused: not again
  EXPECT_EQ(world.voicePauses, 1);

  rules.Update(true, "Gen2", hooks);
  EXPECT_TRUE(world.spaces["Pause"]);
  EXPECT_TRUE(world.paused);  // regaining focus leaves the game paused
  EXPECT_EQ(world.voiceResumes, 1);

  // The menus hide "Pause" while focused; later frames with focus leave it hidden.
  world.spaces["Pause"] = false;
  // Restoring happens once, on the change. If it ran on every focused frame, the space just hidden
  // would come back.
  for (int frame = 0; frame < 3; ++frame) rules.Update(true, "Gen2", hooks);
  EXPECT_FALSE(world.spaces["Pause"]);
  EXPECT_EQ(world.voiceResumes, 1);
}

TEST(FocusRules, ASpaceTheMenusHadSwitchedOffStaysOff) {
  World world;
  world.spaces = {{"Pause", false}};
  FocusRules rules;
  const FocusHooks hooks = world.Hooks();
  // The space is already off, so the loss changes nothing and the return has nothing to switch on.
  rules.Update(false, "Forge", hooks);
  rules.Update(true, "Forge", hooks);
  EXPECT_FALSE(world.spaces["Pause"]);
}

TEST(FocusRules, MainMenuSwitchesTheFirstSpaceAndCredits) {
  World world;
  // In "MainMenu" the loss switches these two spaces instead of "Pause".
  world.spaces = {{FocusRules::kFirstSpace, true}, {"CreditsMenu", true}};
  FocusRules rules;
  const FocusHooks hooks = world.Hooks();
  rules.Update(false, "MainMenu", hooks);
  EXPECT_FALSE(world.spaces[FocusRules::kFirstSpace]);
  EXPECT_FALSE(world.spaces["CreditsMenu"]);
  rules.Update(true, "MainMenu", hooks);
  EXPECT_TRUE(world.spaces[FocusRules::kFirstSpace]);
  EXPECT_TRUE(world.spaces["CreditsMenu"]);
}

TEST(FocusRules, IntroPausesNothing) {
  World world;
  world.spaces = {{"Pause", true}};
  FocusRules rules;
  rules.Update(false, "Intro", world.Hooks());
  EXPECT_FALSE(world.paused);
  EXPECT_EQ(world.voicePauses, 0);
  EXPECT_TRUE(world.spaces["Pause"]);
  // The loss isn't even recorded in this level.
  EXPECT_FALSE(rules.FocusLost());
}

TEST(FocusRules, EmptyHooksAreSafe) {
  FocusRules rules;
  // Every hook is unset here, so both the loss and the return must get by without calling one.
  rules.Update(false, "Gen2", FocusHooks{});
  rules.Update(true, "Gen2", FocusHooks{});
  EXPECT_FALSE(rules.FocusLost());
}

}  // namespace ZEK
