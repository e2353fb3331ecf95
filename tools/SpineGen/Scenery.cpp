// The animated scenery levels already use, in plain skeleton units (about 357 per world
// unit at JSON scale 0.0028; levels give these objects scales of a few hundred): the
// running sample character with its aiming crosshair, the currency flame and the backdrop.
#include <algorithm>
#include <cmath>

#include "Characters.h"
#include "Common/Shapes.h"
#include "Parts.h"

namespace SpineGen {

namespace {

// Gives the flat-coloured props one common dark tone, so a picture needs to choose just its main
// colour.
CelTones Flat(std::uint32_t rgb) { return Tones(rgb, 0x101018); }

}  // namespace

// An object scale of 0 leaves out the root scale and the floor offset, so the coordinates below
// are plain skeleton units with the feet at y = 0. The bones are built here directly, without
// Assemble.
Rig BuildSampleChar() {
  Rig rig("Sample_char", 0);
  rig.Paint("head", 32, 32, [](Pen& p) {
    p.Cel(Circle(0, 0, 14), Flat(0xF0C8A0), 1.5);
    p.Fill(Circle(6, 2, 2.5), Hex(0x1E1E28));
  });
  rig.Paint("torso", 32, 48, [](Pen& p) { p.Cel(Box(0, 0, 14, 22, 3), Flat(0x466EBE), 1.5); });
  rig.Paint("arm", 48, 16, [](Pen& p) { p.Cel(Box(0, 0, 22, 6, 5), Flat(0xE6BE96), 1.5); });
  rig.Paint("leg", 16, 48, [](Pen& p) { p.Cel(Box(0, 0, 6, 22, 4), Flat(0x5A463C), 1.5); });
  rig.Paint("crosshair", 24, 24, [](Pen& p) {
    p.Fill([](double x, double y) { return Tools::Ring(x, y, 0, 0, 8, 1.5); }, Hex(0xFF3C28));
    p.Fill(Union(Box(0, 0, 1, 6), Box(0, 0, 6, 1)), Hex(0xFF3C28));
  });
  rig.Paint("cape", 32, 48, [](Pen& p) {
    p.Cel(Poly({{-13, 23}, {13, 23}, {15, -23}, {-15, -23}}, 1), Flat(0xAA1E28), 1.5);
  });
  rig.Bone("hip", "root", 0, 170);
  // Hip and torso pivot at the same point but are separate bones: moving the hip carries the legs
  // too, while turning the torso leans the upper body and leaves the legs alone.
  rig.Bone("torso", "hip", 0, 170);
  rig.Bone("head", "torso", 0, 310);
  rig.Bone("arm", "torso", 0, 280);
  rig.Bone("legBack", "hip", -20, 170);
  rig.Bone("legFront", "hip", 20, 170);
  // Parented to the root, so the hip's bounce and the torso's lean do not shake the crosshair.
  rig.Bone("crosshair", "root", 250, 200);
  // Makes a 32 pixel picture 90 units wide. The other factors work the same way: 170.0 / 48
  // stretches the leg to 170 units, and centred at y = 85 it spans exactly from the ground to the
  // hip.
  const double k = 90.0 / 32;  // skeleton units per painted pixel
  rig.Slot("cape", "torso");
  rig.Grid("cape", "cape", "cape", -42, 237, 1, 1, k);
  rig.Slot("legBack", "legBack");
  rig.Region("legBack", "leg", "leg", -20, 85, 0, 170.0 / 48);
  rig.Slot("torso", "torso");
  rig.Region("torso", "torso", "torso", 0, 240, 0, 140.0 / 48);
  rig.Slot("head", "head");
  rig.Region("head", "head", "head", 0, 350, 0, k);
  rig.Slot("legFront", "legFront");
  rig.Region("legFront", "leg", "leg", 20, 85, 0, 170.0 / 48);
  rig.Slot("arm", "arm");
  rig.Region("arm", "arm", "arm", 55, 280, 0, 110.0 / 48);
  rig.Slot("crosshair", "crosshair");
  rig.Region("crosshair", "crosshair", "crosshair", 250, 200, 0, 2.5);
  // Fire takes events the rig has declared, so this comes before the run clip that uses it.
  rig.Event("footstep");
  const Curve s = kSmooth;
  rig.Animate("idle")
      .Move("hip", {{0, 0, 0, s}, {0.6, 0, -6, s}, {1.2, 0, 0, s}})
      .Rotate("head", {{0, 0}, {0.6, 4}, {1.2, 0}})
      .Rotate("arm", {{0, -80}, {0.6, -74}, {1.2, -80}});
  // The legs swing in opposite phase, with extremes at 0, 0.3 and 0.6. The hip peaks and the
  // footsteps fire halfway between, at 0.15 and 0.45. Two equal torso keys hold a steady lean of 8
  // degrees.
  rig.Animate("run")
      .Move("hip", {{0, 0, 0}, {0.15, 0, 12}, {0.3, 0, 0}, {0.45, 0, 12}, {0.6, 0, 0}})
      .Rotate("torso", {{0, -8}, {0.6, -8}})
      .Rotate("legFront", {{0, 30}, {0.3, -30}, {0.6, 30}})
      .Rotate("legBack", {{0, -30}, {0.3, 30}, {0.6, -30}})
      .Rotate("arm", {{0, -60}, {0.3, -100}, {0.6, -60}})
      .Fire(0.15, "footstep")
      .Fire(0.45, "footstep");
  // The hip dips 20 units before rising to 140 at 0.45 and lands at 0.8. The repeated hip key at
  // 0.9 holds the landing, making the clip 0.1 seconds longer than the limb movement.
  rig.Animate("jump")
      .Move("hip", {{0, 0, 0}, {0.1, 0, -20}, {0.45, 0, 140}, {0.8, 0, 0}, {0.9, 0, 0}})
      .Rotate("legFront", {{0, 0}, {0.45, 25}, {0.8, 0}})
      .Rotate("legBack", {{0, 0}, {0.45, -25}, {0.8, 0}})
      .Rotate("arm", {{0, -80}, {0.45, 40}, {0.8, -80}});
  rig.Animate("aim").Rotate("arm", {{0, 0}, {0.25, 4}, {0.5, 0}}).Rotate("head", {{0, -5}, {0.5, -5}});
  return rig;
}

Rig BuildEvrinFlame() {
  Rig rig("Evrin_flame", 0);
  rig.Paint("flame", 32, 48, [](Pen& p) {
    const Shape drop = Union(Circle(0, -9, 12), Poly({{0, 23}, {11, -6}, {-11, -6}}));
    p.Fill(drop, Hex(0xFFB040));
    p.Fill(Union(Circle(0, -10, 7), Poly({{0, 10}, {6, -8}, {-6, -8}})), Hex(0xFFE8A0));
  });
  rig.Bone("flame", "root", 0, 0);
  rig.Slot("flame", "flame");
  // The picture becomes 140 units tall and is centred at 70, so its base rests on the bone at y =
  // 0. Scaling and swaying therefore pivot at the foot of the flame and leave it rooted.
  rig.Region("flame", "flame", "flame", 0, 70, 0, 140.0 / 48);
  rig.Animate("Flame")
      .Scale("flame", {{0, 1, 1}, {0.2, 1.08, 0.9}, {0.4, 0.95, 1.12}, {0.6, 1.05, 0.95}, {0.8, 1, 1}})
      .Rotate("flame", {{0, -4}, {0.4, 4}, {0.8, -4}});
  return rig;
}

Rig BuildBackdrop() {
  Rig rig("Backdrop", 0);
  rig.Paint("hill", 128, 48, [](Pen& p) {
    p.Fill(
        [](double x, double y) {
          // u runs from 0 to 1 across the picture. The second sine is zero at both ends, so the
          // crest starts and ends at 7.2; in the middle the product is -1 and it rises to 24 - 48
          // * 0.1 = 19.2. The result is negative below the crest, which is the filled side.
          const double u = (x + 64) / 128;
          const double top = 24 - 48 * (0.35 + 0.25 * std::sin(u * 6.2832 * 1.5) * std::sin(u * 3.1416));
          return y - top;
        },
        Hex(0x3C6432));
  });
  rig.Paint("cloud", 48, 24, [](Pen& p) {
    p.Fill(Union({Oval(-8, -2, 14, 8), Oval(6, 1, 14, 9), Oval(14, -3, 8, 6)}), Hex(0xF0F0FA, 0.9));
  });
  rig.Paint("banner", 32, 48, [](Pen& p) { p.Cel(Box(0, 0, 14, 22), Flat(0xC83C3C), 1.5); });
  rig.Paint("sun", 32, 32, [](Pen& p) { p.Fill(Circle(0, 0, 14), Hex(0xFFDC5A)); });
  rig.Bone("sun", "root", -500, 700);
  rig.Bone("cloudA", "root", -300, 560);
  rig.Bone("cloudB", "root", 350, 640);
  rig.Bone("hill", "root", 0, 0);
  rig.Bone("pole", "root", 200, 180);
  // Slot order sets the depth: sun, clouds and banner lie behind the hill, which is made last.
  rig.Slot("sun", "sun");
  rig.Region("sun", "sun", "sun", -500, 700, 0, 5);
  rig.Slot("cloudA", "cloudA");
  rig.Region("cloudA", "cloud", "cloud", -300, 560, 0, 6.25);
  rig.Slot("cloudB", "cloudB");
  rig.Region("cloudB", "cloud", "cloud", 350, 640, 0, 5);
  rig.Slot("banner", "pole");
  rig.Grid("banner", "banner", "banner", 260, 440, 2, 1, 2.5);
  rig.Slot("hill", "hill");
  rig.Region("hill", "hill", "hill", 0, 200, 0, 1400.0 / 128);
  const double duration = 8;
  std::vector<WarpKey> waves;
  // Seventeen keys, half a second apart, run from 0 to the 8 second duration. Even keys share a
  // sign, so the first and last match and the loop closes.
  for (int i = 0; i <= 16; ++i) {
    const double s = i % 2 == 0 ? 1 : -1;
    // Two columns put vertices at u = 0, 0.5 and 1. The edge at 0 stays pinned, the middle moves
    // by 12 and the free edge by 8 the other way, and the next key reverses both. The sign is
    // captured by value, so each key keeps its own.
    waves.push_back({i * 0.5, [s](double u, double) { return Vec{0, s * (u == 0 ? 0 : u < 1 ? 12 : -8)}; }});
  }
  rig.Animate("animation")
      .Move("cloudA", {{0, 0, 0}, {duration / 2, 300, 0}, {duration, 0, 0}})
      .Move("cloudB", {{0, 0, 0}, {duration / 2, -250, 10}, {duration, 0, 0}})
      .Rotate("sun", {{0, 0}, {duration / 3, 120}, {duration * 2 / 3, 240}, {duration, 360}})
      .Scale("sun", {{0, 1, 1}, {duration / 2, 1.1, 1.1}, {duration, 1, 1}})
      .Bend("banner", "banner", waves);
  return rig;
}

}  // namespace SpineGen
