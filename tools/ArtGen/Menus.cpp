// Menu buttons in pairs (at rest, and hovered or selected: brighter gold with a
// glow), checkboxes, arrows, the options page's titles, the page titles and the
// forge's swap hints. Bronze-gold on dark umber panels.
#include <vector>

#include "Art.h"
#include "Common/Look.h"
#include "Common/Shapes.h"

namespace ArtGen {

namespace {

using namespace Tools;

struct State {
  const char* suffix;
  bool active;
};
// The suffix includes the extension, so a caller adds it to a bare file stem. Each widget that
// loops over this table draws one picture per entry.
constexpr State kStates[] = {{"_Default.png", false}, {"_Active.png", true}};

Colour FrameColour(bool active) { return active ? Palette::kGoldBright : Palette::kGold; }
Colour TextColour(bool active) { return active ? Shade(Palette::kGoldBright, 0.35) : Palette::kGold; }

// A panel of the given pixel size with a bronze frame; the active one glows around its frame.
void Panel(Canvas& c, bool active, double corner) {
  // The 8 pixel margin is room for the active glow, and the resting panel keeps it too so that
  // both pictures line up when swapped. On a 420 by 100 canvas a pixel is 0.01, giving half sizes
  // of 2.02 and 0.42.
  const double hw = c.Width() * c.Pixel() / 2 - 8 * c.Pixel(), hh = 0.5 - 8 * c.Pixel();
  const double frame = 3 * c.Pixel();
  auto outer = [=](double x, double y) { return RoundBox(x, y, 0, 0, hw, hh, corner); };
  if (active) {
    // The absolute distance turns the filled box into a band reaching 3 pixels to either side of
    // its edge, which the blur then softens.
    const Mask glow =
        Blur(Coverage(c.Width(), c.Height(), [&](double x, double y) { return std::fabs(outer(x, y)) - frame; }), 5);
    // Stamped before the panel is painted, so the panel covers the inner half and the glow shows
    // only outside the edge.
    c.Stamp(glow, 0, 0, [](double, double) { return Colour{1.0, 0.78, 0.35, 0.9}; });
  }
  c.Paint(outer, OutlineOf(Palette::kUmber));
  const Colour panel = active ? Shade(Mix(Palette::kUmber, Palette::kGold, 0.10), 0.04) : Palette::kUmber;
  // Adding to a distance shrinks the shape: 2 pixels less all round leaves the darker outline
  // visible as a rim. The shade follows y, so the panel is lighter at the top and darker at the
  // bottom.
  c.PaintWith([=](double x, double y) { return outer(x, y) + 2 * c.Pixel(); },
              [=](double, double y) { return Shade(panel, y * 0.25); });
  // A band 3 pixels wide centred 5 pixels inside the edge, so it covers depths 3.5 to 6.5. The
  // hairline below sits deeper, at 9 pixels, and the two stay apart.
  c.Paint([=](double x, double y) { return std::fabs(outer(x, y) + 2 * c.Pixel() + frame) - frame / 2; },
          FrameColour(active));
  // An inner hairline: the frame's second step.
  c.Paint([=](double x, double y) { return std::fabs(outer(x, y) + 9 * c.Pixel()) - 0.6 * c.Pixel(); },
          Mix(FrameColour(active), panel, 0.55));
}

bool Button(const std::string& folder, const Font& font, const std::string& file, const std::string& text, int w,
            int h) {
  bool ok = true;
  for (const State& s : kStates) {
    Canvas c(w, h, Colour{0, 0, 0, 0});
    Panel(c, s.active, 0.18);
    // Labels are placed in pixels, unlike the shapes. A 420 by 100 button gets its text at (210,
    // 50) with size 36 and a width of 364, which keeps 28 pixels free on each side.
    Label(c, font, text, w / 2.0, h / 2.0, h * 0.36, w - 56, TextColour(s.active), s.active ? 0.55 : 0.0);
    ok = Save(folder, file + s.suffix, c) && ok;
  }
  return ok;
}

// A title plate of the options page: a label over a gold rule, glowing while its widget is chosen.
bool OptionTitle(const std::string& folder, const Font& font, const std::string& rest, const std::string& hovered,
                 const std::string& text) {
  bool ok = true;
  for (const State& s : kStates) {
    Canvas c(360, 80, Colour{0, 0, 0, 0});
    const Colour gold = FrameColour(s.active);
    // The rule fades from full strength in the middle to about 0.14 at its ends, x = ±1.9, where
    // the box cuts it off.
    c.PaintWith([](double x, double y) { return Box(x, y, 0, -0.36, 1.9, 0.018); },
                [&](double x, double) {
                  return Colour{gold.r, gold.g, gold.b, std::clamp(1.0 - std::fabs(x) / 2.2, 0.0, 1.0)};
                });
    Label(c, font, text, 180, 36, 30, 330, TextColour(s.active), s.active ? 0.6 : 0.0);
    // Both names are passed in whole instead of being built from the state's suffix, because one
    // pair also differs in letter case: EFFECTS_ at rest, Effects_ when active.
    ok = Save(folder, (s.active ? hovered : rest), c) && ok;
  }
  return ok;
}

bool Checkbox(const std::string& folder) {
  bool ok = true;
  for (const State& s : kStates) {
    Canvas c(80, 80, Colour{0, 0, 0, 0});
    // The two pictures differ only in the panel's highlight; no tick is drawn in either.
    Panel(c, s.active, 0.12);
    ok = Save(folder, std::string("Checkbox") + s.suffix, c) && ok;
  }
  return ok;
}

bool Arrow(const std::string& folder, const char* name, double dir) {
  bool ok = true;
  for (const State& s : kStates) {
    Canvas c(60, 80, Colour{0, 0, 0, 0});
    // dir multiplies the x coordinates only: 1 puts the tip on the right, -1 mirrors it to the
    // left. Subtracting 0.02 grows the triangle slightly.
    auto tri = [dir](double x, double y) {
      return Triangle(x, y, 0.18 * dir, 0, -0.14 * dir, 0.28, -0.14 * dir, -0.28) - 0.02;
    };
    if (s.active) {
      // The glow's source is 0.05, or 4 pixels, larger than the arrow, so that it still shows
      // around the edge once the arrow is painted over it.
      c.Stamp(Blur(Coverage(60, 80, [&](double x, double y) { return tri(x, y) - 0.05; }), 4), 0, 0,
              [](double, double) {
                return Colour{1.0, 0.78, 0.35, 0.8};
              });
    }
    PaintCel(c, tri, FrameColour(s.active), CelStyle{0.25, 0.3, 0.06, 2.5, true});
    ok = Save(folder, std::string(name) + s.suffix, c) && ok;
  }
  return ok;
}

// A page title: large capitals between two meander-like rules.
bool PageTitle(const std::string& folder, const Font& font, const std::string& file, const std::string& text) {
  Canvas c(1400, 200, Colour{0, 0, 0, 0});
  for (double side : {-1.0, 1.0}) {
    // Each rule spans 2.1 to 3.4 from the centre. The fade below uses the same two numbers, 1 at
    // 2.1 and 0 at 2.1 + 1.3, so moving the rule means changing both.
    auto rule = [side](double x, double y) { return Box(x, y, side * 2.75, 0.0, 0.65, 0.012); };
    c.PaintWith(rule, [&](double x, double) {
      const Colour g = Palette::kGold;
      return Colour{g.r, g.g, g.b, std::clamp(1.0 - (std::fabs(x) - 2.1) / 1.3, 0.0, 1.0)};
    });
    c.Paint([side](double x, double y) { return Diamond(x, y, side * 2.02, 0, 0.05); }, Palette::kGoldBright);
  }
  // A width of 760 pixels is 1.9 units to each side, just short of the diamonds, which begin at
  // 1.97.
  Label(c, font, text, 700, 100, 84, 760, Palette::kGoldBright, 0.35);
  return Save(folder, file, c);
}

// The forge's swap hint for the keyboard: a Tab key cap.
bool TabHint(const std::string& folder, const Font& font) {
  Canvas c(100, 100, Colour{0, 0, 0, 0});
  PaintCel(
      c, [](double x, double y) { return RoundBox(x, y, 0, 0.02, 0.44, 0.34, 0.1); }, Hex(0xE9E0CC),
      CelStyle{0.1, 0.3, 0.08, 3, true});
  // Pixel rows count downwards, so the cap's centre at y = 0.02, 2 pixels above the middle, puts
  // the label at row 48 and not 50.
  Label(c, font, "TAB", 50, 48, 26, 80, Hex(0x2A1E14), 0.0);
  return Save(folder, "tabButton.png", c);
}

// The gamepad's swap hint: the Y face button (button 3).
bool PadHint(const std::string& folder, const Font& font) {
  Canvas c(100, 100, Colour{0, 0, 0, 0});
  PaintCel(
      c, [](double x, double y) { return Circle(x, y, 0, 0, 0.42); }, Hex(0xE3B32B), CelStyle{0.2, 0.3, 0.08, 3, true});
  Label(c, font, "Y", 50, 50, 40, 80, Hex(0xFFF6D8), 0.0);
  return Save(folder, "weaponSelectorButtons.png", c);
}

}  // namespace

// Draws every menu picture into the folder and returns true only if all of them were saved. The
// calls don't depend on one another, and a failure doesn't stop those after it.
bool WriteMenus(const std::string& folder, const Font& font) {
  // File stem first, drawn text second. Button adds the state's suffix to the stem exactly as
  // written, so the last entry becomes APPLY_Default.png and APPLY_Active.png, without "_button".
  const std::vector<std::pair<const char*, const char*>> buttons = {{"PLAY_button", "PLAY"},
                                                                    {"PLAY TUTORIAL_button", "PLAY TUTORIAL"},
                                                                    {"CONTROLS_button", "CONTROLS"},
                                                                    {"OPTIONS_button", "OPTIONS"},
                                                                    {"CREDITS_button", "CREDITS"},
                                                                    {"QUIT_button", "QUIT"},
                                                                    {"BACK_button", "BACK"},
                                                                    {"RESUME_button", "RESUME"},
                                                                    {"RESTART_button", "RESTART"},
                                                                    {"QUIT GAME_button", "QUIT GAME"},
                                                                    {"APPLY", "APPLY"}};
  bool ok = true;
  for (const auto& [file, text] : buttons) ok = Button(folder, font, file, text, 420, 100) && ok;
  // Narrower than the others but equally high, and since the text size comes from the height, the
  // lettering matches.
  ok = Button(folder, font, "YES_button", "YES", 240, 100) && ok;
  ok = Button(folder, font, "NO_button", "NO", 240, 100) && ok;
  ok = OptionTitle(folder, font, "FULLSCREEN_button_Default.png", "FULLSCREEN_button_Active.png", "FULLSCREEN") && ok;
  ok = OptionTitle(folder, font, "VSYNCY_button_Default.png", "VSYNCY_button_Active.png", "V-SYNC") && ok;
  ok = OptionTitle(folder, font, "RESOLUTION_button_Default.png", "RESOLUTION_button_Active.png", "RESOLUTION") && ok;
  ok = OptionTitle(folder, font, "MUSIC_button_Default.png", "MUSIC_button_Active.png", "MUSIC") && ok;
  ok = OptionTitle(folder, font, "EFFECTS_button_Default.png", "Effects_button_Active.png", "EFFECTS") && ok;
  ok = OptionTitle(folder, font, "MUTE ALL_button_Default.png", "MUTE ALL_button_Active.png", "MUTE ALL") && ok;
  ok = Checkbox(folder) && ok;
  ok = Arrow(folder, "ArrowL_button", -1) && ok;
  ok = Arrow(folder, "ArrowR_button", 1) && ok;
  // These are complete file names, unlike the button stems above, because a page title has a
  // single picture and no active state.
  const std::vector<std::pair<const char*, const char*>> titles = {{"Title_MainMenu.png", "EVRIN OF KARVOS"},
                                                                   {"Title_Options.png", "OPTIONS"},
                                                                   {"Title_Controls.png", "CONTROLS"},
                                                                   {"Title_Credits.png", "CREDITS"},
                                                                   {"Title_Pause.png", "PAUSED"},
                                                                   {"Title_Death.png", "YOU HAVE FALLEN"},
                                                                   {"Title_Win.png", "VICTORY"}};
  for (const auto& [file, text] : titles) ok = PageTitle(folder, font, file, text) && ok;
  ok = TabHint(folder, font) && ok;
  ok = PadHint(folder, font) && ok;
  return ok;
}

}  // namespace ArtGen
