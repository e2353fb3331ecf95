// The fury, facing left: a winged harpy hovering on black-crimson wings (about 280 across),
// ash skin, ember eyes, long talons. The wings are meshes whose feather tips bend behind
// each stroke; the feather she throws shows in her hand until it leaves it.
#include <cmath>

#include "Characters.h"
#include "Motion.h"
#include "Parts.h"

namespace SpineGen {

namespace {

constexpr std::uint32_t kFeather = 0x5A0F1E, kFeatherDark = 0x14040A, kAsh = 0xB4ACA6, kAshDark = 0x2A2428;
constexpr std::uint32_t kEmber = 0xFF8A2A, kTalon = 0x2A2224;
constexpr double kWingAngle = 36;  // the wings' rise, back and up, in the setup pose

void PaintFury(Rig& rig) {
  const CelTones feather = Tones(kFeather, kFeatherDark), ash = Tones(kAsh, kAshDark);
  const CelTones talon = Tones(kTalon, 0x080606), scale = Tones(0x4A3A3E, 0x100A0C);
  rig.Paint("fu_head", 48, 54, [=](Pen& p) {
    p.Cel(Poly({{4, 24}, {18, 18}, {22, 0}, {20, -22}, {12, -10}, {8, -24}, {2, -8}}, 2), feather, 1.8);  // hair
    p.Cel(Union(Oval(-2, 2, 12, 14), Poly({{-12, 2}, {-15, -6}, {-10, -12}, {0, -12}}, 1.5)), ash);
    p.Fill(Poly({{-11, 3}, {-4, 4}, {-5, 0}, {-10, 0}}), Hex(0x1A0A08));
    p.Fill(Circle(-8, 2, 1.8), Hex(kEmber));
    p.Fill(Circle(-8, 2, 3.2), Hex(kEmber, 0.35));
    p.Fill(Taper(-13, -6, 0.8, -8, -7, 0.8), Hex(0x3A1012));
    p.Cel(Poly({{-4, 16}, {14, 20}, {16, 8}, {6, 10}}, 1), feather, 1.5);
  });
  rig.Paint("fu_torso", 40, 56, [=](Pen& p) {
    p.Cel(Poly({{-10, 26}, {10, 26}, {14, 8}, {10, -12}, {6, -26}, {-8, -26}, {-12, -8}, {-14, 10}}, 3), ash);
    p.Cel(Poly({{-12, 27}, {14, 27}, {17, 10}, {10, 14}, {6, 4}, {0, 12}, {-6, 4}, {-14, 12}}, 1), feather, 1.5);
    // The feather band is wider than the hips, so it is cut to the body's outline. That outline
    // repeats the one painted first; change both together.
    p.Cel(Within(Poly({{-10, 26}, {10, 26}, {14, 8}, {10, -12}, {6, -26}, {-8, -26}, {-12, -8}, {-14, 10}}, 3),
                 Box(0, -22, 20, 7)),
          feather, 1.2);
  });
  rig.Paint("fu_upper_arm", 14, 30, [=](Pen& p) { p.Cel(Taper(0, 10, 4.8, 0, -10, 3.6), ash); });
  rig.Paint("fu_forearm", 12, 28, [=](Pen& p) { p.Cel(Taper(0, 9, 3.8, 0, -9, 3.2), ash); });
  rig.Paint("fu_hand", 18, 20, [=](Pen& p) {
    p.Cel(Union({Circle(0, 4, 3.6), Taper(0, 3, 1.4, -5, -7, 0.5), Taper(0, 3, 1.4, 0, -8, 0.5),
                 Taper(0, 3, 1.4, 5, -6, 0.5)}),
          talon, 1.3);
  });
  rig.Paint("fu_thigh", 20, 36, [=](Pen& p) { p.Cel(Taper(0, 10, 8, 0, -11, 5), feather); });
  rig.Paint("fu_shin", 12, 32, [=](Pen& p) { p.Cel(Taper(0, 11, 3.4, 0, -11, 2.8), scale, 1.6); });
  rig.Paint("fu_cannon", 10, 20, [=](Pen& p) { p.Cel(Taper(0, 6, 2.8, 0, -6, 2.6), scale, 1.5); });
  rig.Paint("fu_talon", 30, 18, [=](Pen& p) {
    const Shape claws = Union({Circle(2, 4, 3.5), Taper(2, 3, 1.8, -10, -2, 0.6), Taper(-10, -2, 0.6, -12, -6, 0.3),
                               Taper(2, 3, 1.8, -4, -5, 0.6), Taper(-4, -5, 0.6, -5, -8, 0.3),
                               Taper(2, 3, 1.8, 10, -3, 0.6), Taper(10, -3, 0.6, 11, -7, 0.3)});
    p.Cel(claws, talon, 1.4);
  });
  rig.Paint("fu_wing", 156, 110, [=](Pen& p) {
    // Root at the left, tip at the right: long flight feathers fanning from the tip, longer
    // toward it, under a row of short coverts along the arm of the wing.
    const CelTones dark = Tones(0x2A0810, kFeatherDark), edge = Tones(0x6A1222, kFeatherDark);
    std::vector<Shape> flight;
    // t runs from 0 at the root to 1 at the tip. Feather lengths grow from 44 to 84, and lean, in
    // radians from straight down, grows from 0.35 to 1.25. The first feather starts at (-60, 34)
    // and ends near (-45, -7).
    for (int i = 0; i < 10; ++i) {
      const double t = i / 9.0, x = -60 + t * 122, y = 34 + t * 8, len = 44 + t * 40;
      const double lean = 0.35 + t * 0.9;  // the tip feathers sweep back
      flight.push_back(Taper(x, y, 5.5, x + len * std::sin(lean), y - len * std::cos(lean), 3.2));
    }
    p.Cel(Union(flight), feather, 1.8);
    // Union fuses the feathers into one outline, so these quills tell them apart inside it. The
    // position formulas repeat those of the loop above and must stay equal to them; stopping 4
    // short keeps each quill inside its feather.
    for (int i = 0; i < 10; ++i) {
      const double t = i / 9.0, x = -60 + t * 122, y = 34 + t * 8, len = 44 + t * 40, lean = 0.35 + t * 0.9;
      p.Fill(Taper(x, y - 2, 0.7, x + (len - 4) * std::sin(lean), y - (len - 4) * std::cos(lean), 0.6), Hex(0x7A1828));
    }
    std::vector<Shape> coverts;
    // Ovals 22 wide at steps of 15 overlap into one scalloped row, which hides the tops of the
    // flight feathers painted before it.
    for (int i = 0; i < 8; ++i) coverts.push_back(Oval(-58 + i * 15.0, 30 + i * 1.2, 11, 11));
    p.Cel(Union(coverts), edge, 1.6);
    p.Cel(Union(Taper(-72, 34, 9, 20, 46, 6), Taper(20, 46, 6, 72, 44, 3)), dark, 1.8);
  });
  rig.Paint("fu_tail", 40, 30, [=](Pen& p) {
    p.Cel(Union({Taper(-14, 6, 4, 14, 4, 2), Taper(-14, 6, 4, 16, -6, 2), Taper(-14, 6, 4, 10, -12, 2)}), feather, 1.6);
  });
  rig.Paint("fu_feather", 14, 40, [=](Pen& p) {
    p.Cel(Taper(0, 16, 4.5, 0, -16, 1.5), feather, 1.4);
    p.Fill(Taper(0, 16, 0.8, 0, -18, 0.6), Hex(kEmber));
  });
}

// Slots are drawn in the order they are made, so she is built from back to front: far wing, tail,
// far arm, far leg, torso, near leg, near wing, head, near arm, feather. Index 1 is the far side
// and 0 the near side.
void DressFury(Rig& rig, const Biped& b) {
  Shadow(rig, 110);
  const Vec back{b.neck.x + 14, b.neck.y - 22};
  // The wing picture's centre goes 70 along the bone, which is 140 long. Its root is painted 72
  // left of centre, so it lands on the joint the wing turns about.
  const Vec mid = Along(back, kWingAngle, 70);
  rig.Bone("wing_back", "torso", back.x + 2, back.y + 4, kWingAngle, 140);
  rig.Slot("wing_back", "wing_back");
  rig.Grid("wing_back", "fu_wing", "fu_wing", mid.x + 2, mid.y + 4, 4, 2, 1, kWingAngle);
  rig.Bone("tail", "pelvis", b.pelvis.x + 12, b.pelvis.y - 4, -20);
  rig.Slot("tail", "tail");
  rig.Region("tail", "fu_tail", "fu_tail", b.pelvis.x + 24, b.pelvis.y - 8, -20);
  const ArmLook arm{"fu_upper_arm", "fu_forearm", "fu_hand", {0, -5}};
  DressArm(rig, b, 1, arm);
  for (int i : {1, 0}) {
    if (i == 0) {
      rig.Slot("torso", "torso");
      rig.Region("torso", "fu_torso", "fu_torso", (b.pelvis.x + b.neck.x) / 2, (b.pelvis.y + b.neck.y) / 2,
                 Heading(b.pelvis, b.neck) - 90);
    }
    DressLeg(rig, b, i, {"fu_thigh", "fu_shin", "fu_cannon", "fu_talon", {-2, 0}});
  }
  rig.Bone("wing_front", "torso", back.x - 4, back.y, kWingAngle, 140);
  rig.Slot("wing_front", "wing_front");
  rig.Grid("wing_front", "fu_wing", "fu_wing", mid.x - 4, mid.y, 4, 2, 1, kWingAngle);
  rig.Slot("head", "head");
  rig.Region("head", "fu_head", "fu_head", b.neck.x - 2, b.neck.y + 18);
  DressArm(rig, b, 0, arm);
  // Bound to the hand so that the throwing arm carries it, and empty in the setup pose; only
  // Fury_Feather_Attack fills it.
  rig.Slot("feather", "hand_front");
  rig.Region("feather", "fu_feather", "fu_feather", b.wrist[0].x - 4, b.wrist[0].y - 10, 30);
  rig.Show("feather", "");
}

// Feather tips bend against the stroke: down while the wing rises, up while it beats down.
void Ruffle(Clip& clip, double period, double bend) {
  // The shift grows with the square of u, so the root stays put and the bend gathers at the tip:
  // with amount 16, the middle of the wing moves 4 and the tip 16. It points across the wing, 90
  // degrees from its setup angle. The inner function copies amount because warp's own parameter is
  // gone once it returns.
  auto warp = [](double amount) {
    return [amount](double u, double) { return Along({0, 0}, kWingAngle + 90, amount * u * u); };
  };
  // Key times are fractions of the beat: for 1.2 s and a bend of 16, the tips are at 16 at 0.24 s,
  // 9.6 at 0.54 s and -16 from 0.84 s to the end. That equals the first key, so the loop closes.
  for (const char* wing : {"wing_front", "wing_back"})
    clip.Bend(wing, "fu_wing",
              {{0, warp(-bend)},
               {period * 0.2, warp(bend), kSmooth},
               {period * 0.45, warp(bend * 0.6)},
               {period * 0.7, warp(-bend)},
               {period, warp(-bend)}});
}

// Legs hang and curl while she hovers; the talons swing a little with each beat.
void Dangle(Clip& clip, const Biped& b, double period, double swing) {
  const double f = b.f;
  std::vector<Beat> beats;
  // Three beats, at the start, middle and end of the period; w is 1 only in the middle, so the
  // ends match and the loop closes. With a swing of 6 the front thigh goes through 30, 36 and 30
  // degrees, times f.
  for (int k = 0; k <= 2; ++k) {
    const double w = k == 1 ? 1 : 0;
    Beat beat{period * k / 2, {}, {}, {}, kSmooth};
    beat.turn["thigh_front"] = f * (30 + swing * w), beat.turn["thigh_back"] = f * (18 + swing * w);
    beat.turn["shin_front"] = -f * (40 + swing * w), beat.turn["shin_back"] = -f * (30 + swing * w);
    beat.turn["foot_front"] = -f * 20, beat.turn["foot_back"] = -f * 25;
    beat.turn["tail"] = -f * swing * w;
    beats.push_back(beat);
  }
  Beats(clip, beats);
}

// Body turns are multiplied by b.f; wing angles are not. In the calm, idle and walk clips one beat
// length goes to Flap, Ruffle and Dangle and is also the time of the last keys set here, so change
// them together or the parts fall out of step.
void AnimateFury(Rig& rig, const Biped& b) {
  const double f = b.f;
  const std::vector<std::string> wings = {"wing_front", "wing_back"};
  Clip& calm = rig.Animate("Fury_Idle_NoCombat");
  Flap(calm, wings, {1.2, 26, -34, 44, 6});
  Ruffle(calm, 1.2, 16);
  Dangle(calm, b, 1.2, 6);
  calm.Rotate("torso", {{0, 0}, {0.6, f * 3}, {1.2, 0}});
  calm.Rotate("arm_front", {{0, f * 10}, {0.6, f * 20}, {1.2, f * 10}});
  calm.Rotate("arm_back", {{0, f * 5}, {0.6, f * 15}, {1.2, f * 5}});
  Clip& idle = rig.Animate("Fury_Idle");
  Flap(idle, wings, {0.6, 34, -48, 48, 10});
  Ruffle(idle, 0.6, 26);
  Dangle(idle, b, 0.6, 10);
  idle.Rotate("torso", {{0, -f * 6}, {0.3, -f * 2}, {0.6, -f * 6}});
  idle.Rotate("head", {{0, f * 4}, {0.6, f * 4}});
  idle.Rotate("arm_front", {{0, f * 40}, {0.3, f * 30}, {0.6, f * 40}});
  idle.Rotate("forearm_front", {{0, f * 50}, {0.6, f * 50}});
  idle.Rotate("arm_back", {{0, f * 20}, {0.3, f * 10}, {0.6, f * 20}});
  Clip& walk = rig.Animate("Fury_Walk");
  Flap(walk, wings, {0.5, 36, -52, 46, 10});
  Ruffle(walk, 0.5, 30);
  Dangle(walk, b, 0.5, 14);
  // She leans into the flight, and the head turns back 14 of the torso's 18 to 22 degrees to keep
  // her looking ahead.
  walk.Rotate("torso", {{0, -f * 22}, {0.25, -f * 18}, {0.5, -f * 22}});
  walk.Rotate("head", {{0, f * 14}, {0.5, f * 14}});
  walk.Rotate("arm_front", {{0, -f * 30}, {0.5, -f * 30}});
  walk.Rotate("arm_back", {{0, -f * 40}, {0.5, -f * 40}});
  walk.Rotate("pelvis", {{0, -f * 10}, {0.5, -f * 10}});
  // Flap is not used here, so the wings and the hover height are keyed by hand; the wings start
  // and end at 30 and the base at 48, as they do in Fury_Damaged.
  Clip& attack = rig.Animate("Fury_Feather_Attack");
  // Wings and arm drawn back, then everything thrown forward: the feather leaves the hand
  // at 0.5 s, when the game throws it (half the attack state), and she recovers by 1 s.
  attack.Rotate("wing_front", {{0, 30, kSlowIn}, {0.42, 55, kFastOut}, {0.56, -55, kSmooth}, {1.0, 30}});
  attack.Rotate("wing_back", {{0, 30, kSlowIn}, {0.42, 50, kFastOut}, {0.56, -50, kSmooth}, {1.0, 30}});
  attack.Move("base", {{0, 0, 48, kSmooth}, {0.42, 8, 62, kFastOut}, {0.56, -12, 44, kSmooth}, {1.0, 0, 48}});
  attack.Rotate("torso", {{0, 0, kSlowIn}, {0.42, f * 22, kFastOut}, {0.56, -f * 20, kSmooth}, {1.0, 0}});
  attack.Rotate("head", {{0, 0}, {0.42, f * 8}, {0.56, -f * 12}, {1.0, 0}});
  // The arm covers 220 degrees between 0.42 s and 0.54 s, so the feather's release at 0.5 s falls
  // inside the throw; moving these keys means moving that one too.
  attack.Rotate("arm_front", {{0, 0, kSlowIn}, {0.42, -f * 150, kFastOut}, {0.54, f * 70, kSmooth}, {1.0, 0}});
  attack.Rotate("forearm_front", {{0, 0}, {0.42, -f * 40, kFastOut}, {0.54, f * 10}, {1.0, 0}});
  attack.Swap("feather", {{0, "fu_feather"}, {0.5, ""}});
  Ruffle(attack, 1.0, 18);
  Dangle(attack, b, 1.0, 12);
  Clip& damaged = rig.Animate("Fury_Damaged");
  damaged.Move("base", {{0, 0, 48, kFastOut}, {0.07, 22 * -f * -1, 40, kSmooth}, {0.25, 10 * f, 44}, {0.45, 0, 48}});
  // The jolt peaks at 0.07 s, swings past the rest pose the other way at 0.22 s and settles at
  // 0.45 s.
  damaged.Rotate("torso", {{0, 0, kFastOut}, {0.07, f * 24}, {0.22, -f * 8}, {0.45, 0}});
  damaged.Rotate("head", {{0, 0, kFastOut}, {0.07, f * 30}, {0.22, -f * 10}, {0.45, 0}});
  damaged.Rotate("wing_front", {{0, 30, kFastOut}, {0.07, 70}, {0.25, -20}, {0.45, 30}});
  damaged.Rotate("wing_back", {{0, 30, kFastOut}, {0.07, 65}, {0.25, -15}, {0.45, 30}});
  damaged.Rotate("arm_front", {{0, 0, kFastOut}, {0.07, -f * 50}, {0.45, 0}});
  damaged.Rotate("arm_back", {{0, 0, kFastOut}, {0.07, -f * 40}, {0.45, 0}});
  Ruffle(damaged, 0.45, 22);
  Dangle(damaged, b, 0.45, 20);
  Clip& death = rig.Animate("Fury_Death");
  // She jerks, the wings give, and she drops to the floor, then sprawls.
  death.Move("base", {{0, 0, 48, kFastOut},
                      {0.15, 6 * f * -1, 58, kSlowIn},
                      {0.6, 20 * -f, 24, kFastOut},
                      {0.7, 24 * -f, 30},
                      {0.8, 26 * -f, 22},
                      {1.3, 26 * -f, 22}});
  // The turn and the drop share their key times: she comes down at 0.6 s, the base bounces up by 6
  // at 0.7 s and settles at 0.8 s. At 88 degrees she lies nearly flat, and little changes after
  // that.
  death.Rotate("base", {{0, 0}, {0.15, f * 10}, {0.6, f * 70, kFastOut}, {0.7, f * 80}, {0.8, f * 86}, {1.3, f * 88}});
  // The wings fold as she falls and lie spread on the floor once she is down.
  death.Rotate("wing_front", {{0, 30}, {0.15, 60}, {0.6, 20}, {0.8, 56}, {1.3, 50}});
  death.Rotate("wing_back", {{0, 30}, {0.15, 55}, {0.6, 30}, {0.8, 66}, {1.3, 62}});
  death.Rotate("head", {{0, 0}, {0.15, f * 30}, {0.6, -f * 20}, {1.3, f * 10}});
  death.Rotate("arm_front", {{0, 0}, {0.15, -f * 80}, {0.6, f * 60}, {1.3, f * 90}});
  death.Rotate("arm_back", {{0, 0}, {0.15, -f * 60}, {0.6, f * 40}, {1.3, f * 60}});
  // The legs swing widest at 0.65 s, half of the 1.3 s, just after she comes down. Ruffle is not
  // called, so this clip keys no bend of the feathers.
  Dangle(death, b, 1.3, 30);
}

// Thigh, shin, cannon and ankle add up to 77 against a hip height of 66, so the legs have plenty
// of slack to bend. The cannon is the extra lower-leg piece that the fu_cannon picture covers.
constexpr BipedShape kFury{.facing = -1,
                           .hipHeight = 66,
                           .thigh = 30,
                           .shin = 28,
                           .ankle = 5,
                           .cannon = 14,
                           .cannonTilt = 18,
                           .stance = 6,
                           .hipGap = 5,
                           .torso = 50,
                           .lean = 8,
                           .head = 44,
                           .headLean = 4,
                           .shoulderDrop = 8,
                           .shoulderGap = 6,
                           .upperArm = 26,
                           .forearm = 24,
                           .armHang = 10,
                           .elbow = 16};

}  // namespace

Rig BuildFury() { return Assemble({"Fury", 160, kFury, PaintFury, DressFury, AnimateFury}); }

}  // namespace SpineGen
