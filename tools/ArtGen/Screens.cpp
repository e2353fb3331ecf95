// Whole screens and cards: the menu background, the pause panel, the loading
// screen with its floor strips, dots and level cards (LEV1, LEV2), the credits
// card and the two controls pictures (keyboard and mouse, gamepad).
#include <vector>

#include "Art.h"
#include "Common/Look.h"
#include "Common/Shapes.h"

namespace ArtGen {

namespace {

using namespace Tools;

// Dark umber with an ember glow from below and a row of temple columns in silhouette.
Colour TempleDusk(int px, int py) {
  // Puts the origin at the picture's centre with y upwards and half the height as one unit, so y
  // runs from about 1 at the top to -1 at the bottom and x reaches about 1.78 either side.
  const double x = (px - 960) / 540.0, y = (540 - py) / 540.0;
  // The glow's centre, y = -1.1, lies just below the bottom edge. It is strong at the bottom
  // middle and has all but gone at the picture's centre, where the distance is 0.99.
  const double glow = std::clamp(1.0 - std::hypot(x * 0.6, (y + 1.1) * 0.9), 0.0, 1.0);
  Colour c = Mix(Palette::kUmber, Hex(0x6A2E10), glow * glow);
  // Distance to the nearest column axis. Axes fall where |x| + 0.2 is 0.31 plus a multiple of
  // 0.62, so at 0.11, 0.73, 1.35 and 1.97. The |x| > 0.9 test below drops the first two and 1.97
  // is off the picture, which leaves 1.35 on each side, about 76 pixels wide.
  const double column = std::fabs(std::fmod(std::fabs(x) + 0.2, 0.62) - 0.31);
  if (std::fabs(x) > 0.9 && column < 0.07 && y < 0.72 && y > -0.8) c = Shade(c, -0.55);
  // The beam spans y from 0.72 to 0.84, so its underside meets the column tops at 0.72. The floor
  // below starts at -0.8, where the columns end, so these numbers have to move together.
  if (std::fabs(x) > 0.75 && std::fabs(y - 0.78) < 0.06) c = Shade(c, -0.5);
  if (y < -0.8) c = Shade(c, -0.35);
  // The vignette comes last so that it also darkens columns and floor. It starts 0.7 from the
  // centre and stops at 0.6, so the corners never go fully black.
  return Mix(c, Colour{0, 0, 0, 1}, std::clamp(std::hypot(x * 0.55, y) - 0.7, 0.0, 0.6));
}

bool Backgrounds(const std::string& folder) {
  bool ok = Save(folder, "MenuBackground.png", Canvas::FromPixels(1920, 1080, TempleDusk));
  Canvas pause(760, 880, Colour{0, 0, 0, 0});
  // Shapes are measured in canvas heights, so half of 760 pixels is 380 / 880. Taking off 0.02
  // leaves a clear margin of about 18 pixels at the sides.
  const double hw = 380.0 / 880 - 0.02;
  pause.Paint([=](double x, double y) { return RoundBox(x, y, 0, 0, hw, 0.48, 0.04); }, Colour{0.06, 0.04, 0.03, 0.92});
  // Taking the absolute value of a distance and subtracting t turns a filled shape into a line of
  // width 2t along its edge. Here 2 * 0.003 * 880 gives a line of about 5 pixels; the inner one
  // below is about 2.
  pause.Paint([=](double x, double y) { return std::fabs(RoundBox(x, y, 0, 0, hw - 0.01, 0.47, 0.035)) - 0.003; },
              Palette::kGold);
  pause.Paint([=](double x, double y) { return std::fabs(RoundBox(x, y, 0, 0, hw - 0.025, 0.455, 0.03)) - 0.0012; },
              Mix(Palette::kGold, Palette::kUmber, 0.5));
  // Save stands before ok, here and throughout, so that an earlier failure does not stop the
  // remaining pictures from being written.
  return Save(folder, "PausePanel.png", pause) && ok;
}

bool Loading(const std::string& folder, const Font& font) {
  Canvas screen = Canvas::FromPixels(1920, 1080, [](int px, int py) {
    const double d = std::hypot((px - 960) / 960.0, (py - 540) / 540.0);
    return Mix(Hex(0x24180E), Hex(0x0B0705), std::clamp(d, 0.0, 1.0));
  });
  // A crested helmet, the hero's mark, above the loading text.
  const Colour bronze = Palette::kBronze;
  // The second term of max cuts the circle off below y = -0.02, which leaves a dome. The region
  // has to enclose the whole shape, since nothing outside it is painted; 0.17 leaves 0.01 around
  // the radius of 0.16.
  PaintCel(
      screen, [](double x, double y) { return std::max(Circle(x, y, 0, 0.1, 0.16), -y - 0.02); }, bronze, {},
      Region{0, 0.1, 0.17, 0.17});
  PaintCel(
      screen, [](double x, double y) { return Box(x, y, 0, -0.02, 0.16, 0.09); }, bronze, {},
      Region{0, -0.02, 0.17, 0.1});
  // Two overlapping bars form the T-shaped opening. It is painted after dome and face so that it
  // lies on top, in the background's outer colour, and its stem ends at -0.11, level with the
  // bottom of the face.
  screen.Paint(
      [](double x, double y) { return std::min(Box(x, y, 0, 0.0, 0.11, 0.025), Box(x, y, 0, -0.05, 0.025, 0.06)); },
      Hex(0x0B0705), Region{0, -0.02, 0.12, 0.1});
  PaintCel(
      screen, [](double x, double y) { return std::max(Ellipse(x, y, 0, 0.26, 0.22, 0.1), -(y - 0.27)); },
      Palette::kCrest, {}, Region{0, 0.32, 0.23, 0.08});
  bool ok = Save(folder, "LoadingScreen.png", screen);

  const std::pair<const char*, Colour> floors[] = {{"LoadingGround.png", Palette::kSandstone},
                                                   {"LoadingFloor.png", Palette::kSlate}};
  for (const auto& [file, stone] : floors) {
    ok = Save(folder, file,
              Canvas::FromPixels(
                  1920, 160,
                  [&](int px, int py) {
                    // Blocks are 120 pixels wide, so 16 of them fill the 1920 exactly and none is
                    // cut off at the right edge.
                    const int block = px / 120, u = px % 120;
                    // The hash takes the block number and not the pixel, so a block keeps one tone
                    // across its width. The py term darkens the strip downwards, by about 0.4 at
                    // the last row.
                    Colour c = Shade(stone, (Hash(block, 0, 71) - 0.5) * 0.15 - py / 400.0);
                    // Joints replace the block's colour instead of darkening it further, so they
                    // look alike on light and dark blocks.
                    if (u < 3 || py < 4) c = Shade(stone, -0.6);
                    return Mix(c, Colour{0, 0, 0, 1}, std::clamp(std::fabs(px - 960) / 960.0 - 0.4, 0.0, 0.6));
                  })) &&
         ok;
  }
  Canvas dot(24, 24, Colour{0, 0, 0, 0});
  PaintCel(
      dot, [](double x, double y) { return Circle(x, y, 0, 0, 0.34); }, Palette::kGold,
      CelStyle{0.3, 0.25, 0.1, 2, true});
  ok = Save(folder, "LoadingDot.png", dot) && ok;

  // The numeral on a card is one higher than the number in its file name: LEV1 shows II and LEV2
  // shows III.
  const std::pair<const char*, const char*> cards[] = {{"LEV1.png", "II  THE MOSSY RUINS"},
                                                       {"LEV2.png", "III  THE BASALT DEPTHS"}};
  for (const auto& [file, text] : cards) {
    Canvas c(900, 160, Colour{0, 0, 0, 0});
    // The canvas is only 160 pixels high, so 2.4 units are 384 pixels and the rule is 768 of the
    // 900 pixels wide.
    c.Paint([](double x, double y) { return Box(x, y, 0, -0.34, 2.4, 0.008); }, Palette::kGold);
    Label(c, font, text, 450, 70, 56, 860, Palette::kGoldBright, 0.3);
    ok = Save(folder, file, c) && ok;
  }
  return ok;
}

bool Credits(const std::string& folder, const Font& font) {
  Canvas c(1200, 900, Colour{0, 0, 0, 0});
  c.Paint([](double x, double y) { return RoundBox(x, y, 0, 0, 0.64, 0.48, 0.03); }, Colour{0.08, 0.05, 0.03, 0.9});
  c.Paint([](double x, double y) { return std::fabs(RoundBox(x, y, 0, 0, 0.63, 0.47, 0.025)) - 0.002; },
          Palette::kGold);
  // Each entry is a text and its size in pixels. A size of 0 marks a gap and draws nothing.
  const std::vector<std::pair<const char*, double>> lines = {{"EVRIN OF KARVOS", 54},
                                                             {"", 0},
                                                             {"DESIGN, CODE AND ART", 26},
                                                             {"THE EVRIN OF KARVOS TEAM", 34},
                                                             {"", 0},
                                                             {"ENGINE", 26},
                                                             {"ZEK", 34},
                                                             {"", 0},
                                                             {"MUSIC AND SOUND", 26},
                                                             {"SYNTHESISED BY OUR OWN TOOLS", 34},
                                                             {"", 0},
                                                             {"GAME FONT: DEJAVU SANS BOLD", 24},
                                                             {"THANK YOU FOR PLAYING", 30}};
  double y = 110;
  for (const auto& [text, size] : lines) {
    // The size also picks the colour: 24 and 26 give the plainer gold, every other size the bright
    // one. A heading set in a new size has to be added to this test.
    if (size > 0)
      Label(c, font, text, 600, y, size, 1080, size == 26 || size == 24 ? Palette::kGold : Palette::kGoldBright, 0.0);
    // A line advances y by 1.9 times its own size and a gap by 26. From 110 the title of 54 moves
    // y to 212.6, the gap to 238.6, and the last line lands at about 704, well above the frame's
    // lower edge at 873.
    y += size > 0 ? size * 1.9 : 26;
  }
  return Save(folder, "CreditsCard.png", c);
}

// One row of a controls picture: an input's sign on the left, what it does on the right.
struct Row {
  std::string sign, action;
  Colour face;
  // Chooses a circle of fixed size with larger lettering; otherwise the cap is a rounded box that
  // widens with the sign.
  bool round;
};

bool Controls(const std::string& folder, const Font& font, const std::string& file, const std::string& title,
              const std::vector<Row>& rows) {
  Canvas c(1280, 720, Colour{0, 0, 0, 0});
  c.Paint([](double x, double y) { return RoundBox(x, y, 0, 0, 0.87, 0.48, 0.03); }, Colour{0.08, 0.05, 0.03, 0.94});
  c.Paint([](double x, double y) { return std::fabs(RoundBox(x, y, 0, 0, 0.86, 0.47, 0.025)) - 0.002; },
          Palette::kGold);
  Label(c, font, title, 640, 62, 40, 1100, Palette::kGoldBright, 0.3);
  // The signs in a column on the left; every action starts at one edge, all at one size that
  // keeps the longest inside the frame.
  constexpr double kSignX = 230, kActionLeft = 370, kActionRight = 1215;
  double widest = 0;
  // Measures every action at the full size of 24 first, because one shared size can be chosen only
  // once the widest is known.
  for (const Row& r : rows) widest = std::max(widest, static_cast<double>(font.Line(r.action, 24, 24 * 0.06).width));
  // The room is 845 pixels. A widest line of 1000 would give 24 * 0.845, about 20.3, while shorter
  // ones stay at 24 because of the min.
  const double actionCap = 24 * std::min(1.0, (kActionRight - kActionLeft) / widest);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    // Eight rows put the last at 616. A ninth at 684 would reach about 710 and cross the frame's
    // lower line at 698.
    const double cy = 140 + i * 68.0, cx = kSignX;
    // Labels are placed in pixels and shapes in canvas heights, so the cap needs the same centre
    // converted.
    const double sy = c.ShapeY(cy), sx = c.ShapeX(cx);
    // "W A S D" has 7 characters and gets 0.114, about 82 pixels each side. Up to 13 characters
    // stay clear of the actions at x = 370; 14 would overlap them.
    const double hw = r.round ? 0.038 : std::max(0.05, 0.012 * r.sign.size() + 0.03);
    auto cap = [=](double x, double y) {
      return r.round ? Circle(x, y, sx, sy, 0.038) : RoundBox(x, y, sx, sy, hw, 0.036, 0.012);
    };
    PaintCel(c, cap, r.face, CelStyle{0.12, 0.3, 0.012, 2, true}, Region{sx, sy, hw + 0.01, 0.05});
    // Picks dark lettering for pale faces: the key colour sums to about 2.6, while the yellow
    // button reaches about 1.8 and keeps light lettering.
    const bool light = r.face.r + r.face.g + r.face.b > 2.2;
    // The width limit is the cap's own width in pixels less 5 each side. The 720 is this canvas's
    // height and must change with it.
    Label(c, font, r.sign, cx, cy, r.round ? 24 : 18, hw * 720 * 2 - 10, light ? Hex(0x2A1E14) : Hex(0xFFF6E0), 0.0);
    const Tools::Mask text = font.Line(r.action, actionCap, actionCap * 0.06);  // as Label sets it
    // Label centres its text on the x it gets, so a common left edge needs half the measured width
    // added: a text 400 wide is centred at 570. This holds only while the measuring above uses the
    // same size and spacing.
    Label(c, font, r.action, kActionLeft + text.width / 2.0, cy, actionCap, kActionRight - kActionLeft, Palette::kGold,
          0.0);
  }
  return Save(folder, file, c);
}

bool ControlsPictures(const std::string& folder, const Font& font) {
  const Colour key = Hex(0xE9E0CC);
  bool ok = Controls(folder, font, "keyboard_controlls_tutorial.png", "KEYBOARD AND MOUSE",
                     {{"W A S D", "MOVE", key, false},
                      {"SPACE", "ATTACK  (HOLD WITH THE SHIELD: CHARGE)", key, false},
                      {"SHIFT", "DODGE  /  BLOCK WITH THE SHIELD", key, false},
                      {"E", "SHOOT THE CROSSBOW", key, false},
                      {"TAB", "BUY OR SWAP AT THE FORGE", key, false},
                      {"LEFT RIGHT", "CHOOSE AN UPGRADE", key, false},
                      {"M", "MAP", key, false},
                      {"ESC", "PAUSE", key, false}});
  // Both pictures list the same eight actions in the same order, so a given action sits in the
  // same row at the same text size in each.
  return Controls(folder, font, "controller_controlls_tutorial.png", "GAMEPAD",
                  {{"STICK", "MOVE", Hex(0x3A3A40), false},
                   {"A", "ATTACK  (HOLD WITH THE SHIELD: CHARGE)", Hex(0x4CAF50), true},
                   {"B", "DODGE  /  BLOCK WITH THE SHIELD", Hex(0xD84332), true},
                   {"X", "SHOOT THE CROSSBOW", Hex(0x3D7BD9), true},
                   {"Y", "BUY OR SWAP AT THE FORGE", Hex(0xE3B32B), true},
                   {"LB RB", "CHOOSE AN UPGRADE", Hex(0x3A3A40), false},
                   {"R3", "MAP", Hex(0x3A3A40), false},
                   {"START", "PAUSE", Hex(0x3A3A40), false}}) &&
         ok;
}

}  // namespace

bool WriteScreens(const std::string& folder, const Font& font) {
  bool ok = Backgrounds(folder);
  ok = Loading(folder, font) && ok;
  ok = Credits(folder, font) && ok;
  return ControlsPictures(folder, font) && ok;
}

}  // namespace ArtGen
