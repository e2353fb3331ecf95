/*
 * Turns the per-frame focus flag into two one-time transitions. Update compares it with the stored
 * state and calls Lose or Regain on a change; Lose records in switchedOff what Regain later
 * restores.
 */
#include "Engine/Core/FocusRules.h"

namespace ZEK {

void FocusRules::Update(bool hasFocus, const std::string& levelName, const FocusHooks& hooks) {
  // A level change can flip this too: entering "Intro" while still unfocused makes it false and
  // runs Regain.
  const bool unfocused = !hasFocus && levelName != "Intro";
  if (unfocused == lost) return;
  lost = unfocused;
  if (unfocused)
    Lose(levelName, hooks);
  else
    Regain(hooks);
}

void FocusRules::Lose(const std::string& levelName, const FocusHooks& hooks) {
  if (hooks.pauseVoices) hooks.pauseVoices();
  if (hooks.pauseGame) hooks.pauseGame();
  const std::vector<std::string> menus = levelName == "MainMenu" ? std::vector<std::string>{kFirstSpace, "CreditsMenu"}
                                                                 : std::vector<std::string>{"Pause"};
  switchedOff.clear();
  for (const std::string& space : menus) {
    // Only a space found active is recorded, so a menu already hidden stays hidden on regain.
    if (!hooks.spaceActive || !hooks.spaceActive(space)) continue;
    if (hooks.setSpaceActive) hooks.setSpaceActive(space, false);
    switchedOff.push_back(space);
  }
}

void FocusRules::Regain(const FocusHooks& hooks) {
  if (hooks.resumeVoices) hooks.resumeVoices();
  for (const std::string& space : switchedOff) {
    // The pause menu belongs to a paused game; a game resumed meanwhile keeps it hidden.
    if (space == "Pause" && !(hooks.gamePaused && hooks.gamePaused())) continue;
    if (hooks.setSpaceActive) hooks.setSpaceActive(space, true);
  }
  switchedOff.clear();
}

}  // namespace ZEK
