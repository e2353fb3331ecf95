#pragma once
// What the run loop does when the window loses and regains focus. It acts on
// the change only, never every frame, so spaces the menus switched off and
// voices paused on purpose stay as they are. Losing focus (outside level
// "Intro") pauses the voices in use, pauses the game and switches off the
// menu spaces that were on; regaining it resumes only those voices and
// switches back on only those spaces ("Pause" only while the game is paused).
// The game stays paused. The hooks reach the systems; any may be empty.
#include <functional>
#include <string>
#include <vector>

namespace ZEK {

struct FocusHooks {
  std::function<void()> pauseVoices;   // pauses the playing voices and remembers them
  std::function<void()> resumeVoices;  // resumes the voices the last pauseVoices paused
  std::function<void()> pauseGame;
  std::function<bool()> gamePaused;
  // Space by name; kFirstSpace names the scene's first space. Absent spaces read as inactive.
  std::function<bool(const std::string&)> spaceActive;
  std::function<void(const std::string&, bool)> setSpaceActive;
};

class FocusRules {
 public:
  static inline const std::string kFirstSpace = "";

  // Once per frame, with whether the window has focus and the current level's name.
  void Update(bool hasFocus, const std::string& levelName, const FocusHooks& hooks);
  bool FocusLost() const { return lost; }

 private:
  void Lose(const std::string& levelName, const FocusHooks& hooks);
  void Regain(const FocusHooks& hooks);

  bool lost = false;
  std::vector<std::string> switchedOff;
};

}  // namespace ZEK
