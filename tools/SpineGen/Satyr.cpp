// The satyr, facing left: low and bow-legged on goat legs (a hock and a hoof under each
// knee), chestnut fur below, olive skin above, ivory curled horns. Its roll ("Sat_Attack")
// shows a spinning ball of fur and horns about 100 across in place of the body.
#include <cmath>

#include "Characters.h"
#include "Motion.h"
#include "Parts.h"

namespace SpineGen {

namespace {

constexpr std::uint32_t kFur = 0x7A4A2A, kFurDark = 0x24120A, kOlive = 0x8C8A4B, kOliveDark = 0x262510;
constexpr std::uint32_t kHorn = 0xE8DEC4, kHornDark = 0x3A3020, kHoof = 0x2E2420;

// Pictures are registered here by name, and DressSatyr and kBody refer to them by the same
// strings; a name that does not match becomes a fault that makes Write fail. Limb pictures are
// painted once and serve both the near and the far side.
void PaintSatyr(Rig& rig) {
  const CelTones fur = Tones(kFur, kFurDark), skin = Tones(kOlive, kOliveDark), horn = Tones(kHorn, kHornDark);
  const CelTones hoof = Tones(kHoof, 0x0A0808), beard = Tones(0x4A2C18, 0x140A04);
  rig.Paint("sat_head", 48, 52, [=](Pen& p) {
    // Facing left: a pointed goat ear behind, a long face with a sharp nose and a grin, a
    // goatee to a point, curls on top, a yellow eye with a goat's bar of a pupil.
    p.Cel(Poly({{6, 6}, {23, 14}, {10, -1}}, 1), skin, 1.6);
    p.Cel(Union(Oval(3, 4, 12, 13), Poly({{-6, 12}, {-17, 1}, {-14, -3}, {-9, -11}, {4, -10}, {8, 4}}, 2)), skin);
    p.Cel(Poly({{-11, -8}, {-9, -25}, {-1, -9}}, 1), beard, 1.6);
    p.Cel(Union({Circle(-6, 14, 5.5), Circle(2, 16, 6), Circle(10, 12, 5.5), Circle(-11, 10, 4)}), fur, 1.6);
    p.Fill(Oval(-7, 4, 3.6, 2.8), Hex(0xF0E060));
    p.Fill(Box(-7, 4, 2.2, 0.8), Hex(0x101008));
    p.Fill(Taper(-15, -4, 0.9, -6, -6, 1.1), Hex(0x2A1408));  // the grin
    p.Fill(Circle(-16, 0.5, 1), Hex(0x2A1408));               // the nostril
  });
  rig.Paint("sat_horn", 38, 38, [=](Pen& p) {
    // A curl: a thick arc winding in to a point.
    std::vector<Shape> turns;
    // Piece i runs from angle 1.9 - 0.45i to the start of piece i + 1, so the pieces join without
    // gaps. Over 14 pieces the curl turns 6.3 radians, about one full circle, while the radius
    // falls from 14 to 2.8 and the thickness from 5.2 to 1. At 18 pieces both would drop below
    // zero.
    for (int i = 0; i < 14; ++i) {
      // From the root at the top, round the back and down, curling in toward the front.
      const double a0 = 1.9 - i * 0.45, a1 = 1.9 - (i + 1) * 0.45, r0 = 14 - i * 0.8, r1 = 14 - (i + 1) * 0.8;
      turns.push_back(Taper(r0 * std::cos(a0), r0 * std::sin(a0), 5.2 - i * 0.3, r1 * std::cos(a1), r1 * std::sin(a1),
                            5.2 - (i + 1) * 0.3));
    }
    // The pieces are merged before shading, so the curl is drawn as one shape and not as 14
    // overlapping ones.
    p.Cel(Union(turns), horn, 1.6);
  });
  rig.Paint("sat_torso", 40, 52, [=](Pen& p) {
    p.Cel(Poly({{-14, 24}, {12, 24}, {16, 6}, {14, -14}, {8, -24}, {-10, -24}, {-17, -6}, {-18, 12}}, 3), skin);
    // The fur repeats the body outline of the line above and keeps the part inside the lower
    // polygon. A change to one outline has to be made in both, or the fur no longer follows the
    // edge of the belly.
    p.Cel(Within(Poly({{-14, 24}, {12, 24}, {16, 6}, {14, -14}, {8, -24}, {-10, -24}, {-17, -6}, {-18, 12}}, 3),
                 Poly({{-20, -8}, {0, -4}, {20, -10}, {20, -30}, {-20, -30}})),
          fur, 1.4);
    p.Fill(Taper(-8, 12, 0.8, -14, 2, 0.8), Hex(0x5A5A2A));
  });
  rig.Paint("sat_upper_arm", 16, 30, [=](Pen& p) { p.Cel(Taper(0, 9, 6, 0, -9, 4.6), skin); });
  rig.Paint("sat_forearm", 14, 28, [=](Pen& p) { p.Cel(Taper(0, 9, 4.8, 0, -9, 4), skin); });
  rig.Paint("sat_hand", 14, 14, [=](Pen& p) { p.Cel(Circle(0, 0, 4.8), skin); });
  rig.Paint("sat_thigh", 24, 36, [=](Pen& p) { p.Cel(Taper(0, 9, 10, 0, -10, 6.5), fur); });
  rig.Paint("sat_shin", 16, 30, [=](Pen& p) { p.Cel(Taper(0, 9, 6, 0, -10, 4), fur); });
  rig.Paint("sat_cannon", 12, 22, [=](Pen& p) { p.Cel(Taper(0, 6, 3.6, 0, -6, 3), fur, 1.6); });
  rig.Paint("sat_hoof", 16, 12, [=](Pen& p) { p.Cel(Poly({{-6, 3}, {3, 3}, {6, -3}, {-7, -3}}, 1), hoof, 1.5); });
  rig.Paint("sat_tail", 16, 20, [=](Pen& p) { p.Cel(Union(Taper(-4, 6, 2.5, 3, -2, 4), Circle(3, -4, 4)), fur, 1.5); });
  // A radius of 50 in a 106 pixel picture leaves 3 pixels on each side. The horns at (20, 34) with
  // radius 12 reach about 51.4 from the centre, so they stand slightly proud of the ball and still
  // fit.
  rig.Paint("sat_ball", 106, 106, [=](Pen& p) {
    p.Cel(Circle(0, 0, 50), fur, 2.4);
    for (int i = 0; i < 6; ++i) {
      // Six streaks sit 60 degrees (1.047 radians) apart. The outer end is turned a further 0.6
      // radians, so each one slants like a swirl: for i = 1 it goes from about (6, 10) to about
      // (-3, 40).
      const double a = i * 1.047;
      p.Fill(Taper(12 * std::cos(a), 12 * std::sin(a), 1.2, 40 * std::cos(a + 0.6), 40 * std::sin(a + 0.6), 1.6),
             Hex(0x4E2C16));
    }
    p.Cel(Oval(-30, 18, 14, 12), skin, 1.6);
    p.Cel(Oval(30, 18, 14, 12), skin, 1.6);
    p.Cel(Circle(-20, 34, 12), horn, 1.8);
    p.Cel(Circle(20, 34, 12), horn, 1.8);
    p.Fill(Circle(-20, 34, 5), Hex(0xB8AE94));
    p.Fill(Circle(20, 34, 5), Hex(0xB8AE94));
  });
}

// Slot names with the attachment each shows while the satyr stands. Body walks this list to hide
// or restore the figure, so a body slot left out of it would stay visible beside the rolling ball.
const std::vector<std::pair<std::string, std::string>> kBody = {{"tail", "sat_tail"},
                                                                {"arm_back", "sat_upper_arm"},
                                                                {"forearm_back", "sat_forearm"},
                                                                {"hand_back", "sat_hand"},
                                                                {"thigh_back", "sat_thigh"},
                                                                {"shin_back", "sat_shin"},
                                                                {"cannon_back", "sat_cannon"},
                                                                {"foot_back", "sat_hoof"},
                                                                {"torso", "sat_torso"},
                                                                {"thigh_front", "sat_thigh"},
                                                                {"shin_front", "sat_shin"},
                                                                {"cannon_front", "sat_cannon"},
                                                                {"foot_front", "sat_hoof"},
                                                                {"head", "sat_head"},
                                                                {"horn", "sat_horn"},
                                                                {"arm_front", "sat_upper_arm"},
                                                                {"forearm_front", "sat_forearm"},
                                                                {"hand_front", "sat_hand"}};

// The order of calls is the drawing order, since slots are drawn as they are made: tail, far arm
// and leg, torso, near leg, head, horn, near arm, then the ball. The pelvis, torso, head and base
// bones are used here but not made here, so they must exist already.
void DressSatyr(Rig& rig, const Biped& b) {
  Shadow(rig, 86);
  // The satyr faces left, so a larger x lies behind it, and the tail starts 16 units behind the
  // pelvis.
  const Vec tail{b.pelvis.x + 16, b.pelvis.y + 4};
  rig.Bone("tail", "pelvis", tail.x, tail.y, 20);
  rig.Slot("tail", "tail");
  rig.Region("tail", "sat_tail", "sat_tail", tail.x + 4, tail.y - 2);
  const ArmLook arm{"sat_upper_arm", "sat_forearm", "sat_hand", {0, -3}};
  // Index 1 is the far side and goes first, with its arm and leg. The pass for index 0 puts the
  // torso over them and then adds the near leg; the near arm waits until the head and horn are in
  // place, so that it is drawn over them.
  for (int i : {1, 0}) {
    if (i == 0) {
      rig.Slot("torso", "torso");
      // The torso is centred halfway between pelvis and neck. Its picture is painted upright, so
      // 90 is taken off the heading: a spine at 90 degrees needs no turn, and a leaning one turns
      // the picture by its lean.
      rig.Region("torso", "sat_torso", "sat_torso", (b.pelvis.x + b.neck.x) / 2, (b.pelvis.y + b.neck.y) / 2,
                 Heading(b.pelvis, b.neck) - 90);
    }
    if (i == 1) {
      DressArm(rig, b, 1, arm);
    }
    DressLeg(rig, b, i, {"sat_thigh", "sat_shin", "sat_cannon", "sat_hoof", {-1, -1}});
  }
  const Vec face{b.neck.x - 6, b.neck.y + 17};
  rig.Slot("head", "head");
  rig.Region("head", "sat_head", "sat_head", face.x, face.y);
  rig.Bone("horn", "head", face.x + 7, face.y + 5);
  rig.Slot("horn", "horn");
  rig.Region("horn", "sat_horn", "sat_horn", face.x + 8, face.y + 5);
  DressArm(rig, b, 0, arm);
  // The ball hangs from the base bone, not from the torso, so poses of the upper body do not carry
  // it along. With a radius of 50 and its centre at 52, its lower edge sits 2 units above the
  // ground. Bone and picture share that centre, so a rotation spins the ball in place.
  rig.Bone("ball", "base", 0, 52);
  rig.Slot("ball", "ball");
  rig.Region("ball", "sat_ball", "sat_ball", 0, 52);
  // The first attachment of a slot shows in the setup pose by default, so the ball has to be
  // switched off explicitly or it would cover the standing body.
  rig.Show("ball", "");
}

// Every animation says whether the satyr stands or rolls.
void Body(Clip& clip, bool rolling) {
  // One key at time 0 holds for the whole clip. The body slots and the ball get opposite values
  // from the same flag, so one of the two is hidden whenever the other shows.
  for (const auto& [slot, picture] : kBody) clip.Swap(slot, {{0, rolling ? "" : picture}});
  clip.Swap("ball", {{0, rolling ? "sat_ball" : ""}});
}

// Rig keeps its clips in a vector and Animate returns a reference into it, so a clip is finished
// before the next one is requested; a later Animate may move the earlier ones. Keys written by
// hand follow the helper calls, because a later timeline of the same bone and kind replaces the
// earlier one.
void AnimateSatyr(Rig& rig, const Biped& b) {
  // Angles multiplied by f change sign with the facing, so a nod or a raised arm keeps its meaning
  // if the figure is mirrored.
  const double f = b.f;
  Clip& idle = rig.Animate("Sat_Idle");
  Breathe(idle, b, 1.2, 5, 8);  // a cocky bounce on the knees
  Wobble(idle, "tail", 1.2, 3, -25);
  idle.Rotate("head", {{0, 0}, {0.3, f * 8}, {0.6, -f * 4}, {0.9, f * 8}, {1.2, 0}});
  Body(idle, false);
  Clip& calm = rig.Animate("Sat_No_Agro");
  Breathe(calm, b, 2.4, 2, 3);
  Wobble(calm, "tail", 2.4, 2, -15);
  calm.Rotate("head", {{0, 0}, {0.8, -f * 10}, {1.6, f * 6}, {2.4, 0}});
  // The upper arm holds its raised angle from 0.8 to 1.6 seconds while the forearm below goes from
  // 100 to 80 and back, so the movement in that stretch comes from the elbow alone.
  calm.Rotate("arm_front", {{0, 0}, {0.8, f * 120}, {1.6, f * 120}, {2.4, 0}});
  calm.Rotate("forearm_front", {{0, 0}, {0.8, f * 100}, {1.2, f * 80}, {1.6, f * 100}, {2.4, 0}});
  Body(calm, false);
  Clip& walk = rig.Animate("Sat_Walk");
  Gait gait;
  gait.period = 0.5, gait.stride = 38, gait.lift = 14, gait.bob = 5, gait.lean = 6, gait.contact = 0.5;
  gait.armSwing = 28, gait.forearmSwing = 30;
  Walk(walk, b, gait);
  Wobble(walk, "tail", 0.5, 2, -30);
  // Two nods fit into one walk period of 0.5, with a key each quarter. The last key equals the
  // first, so the loop has no jump; a new period needs new times here and in the tail's wobble.
  walk.Rotate("head", {{0, f * 10}, {0.125, -f * 6}, {0.25, f * 10}, {0.375, -f * 6}, {0.5, f * 10}});
  Body(walk, false);
  Clip& roll = rig.Animate("Sat_Attack");
  // The full turn is split into steps of 120 degrees because Spine turns the shorter way between
  // two rotation keys; a single step from 0 to 360 would show no turn. Linear keys keep the speed
  // even at 800 degrees a second, also across the loop.
  roll.Rotate("ball", {{0, 0, kLinear}, {0.15, f * -120, kLinear}, {0.3, f * -240, kLinear}, {0.45, f * -360}});
  // Two hops, 8 and then 6 units high, land at 0.22 and 0.45. The scale keys below flatten the
  // ball to 1.06 by 0.94 at those same times, so the two lines must be retimed together. At 0.22
  // the ball has turned about 176 degrees, so the squash along its own axes is still nearly
  // upright.
  roll.Move("ball", {{0, 0, 0, kFastOut}, {0.11, 0, 8, kSlowIn}, {0.22, 0, 0}, {0.34, 0, 6, kSlowIn}, {0.45, 0, 0}});
  roll.Scale("ball", {{0, 1.06, 0.94}, {0.06, 1, 1}, {0.22, 1.06, 0.94}, {0.28, 1, 1}, {0.45, 1.06, 0.94}});
  Body(roll, true);
  Clip& damaged = rig.Animate("Sat_Damaged");
  Hit hit;
  hit.duration = 0.4, hit.push = 12, hit.bend = 20, hit.snap = 28, hit.fling = 40;
  Recoil(damaged, b, hit);
  Wobble(damaged, "tail", 0.4, 2, -40);
  Body(damaged, false);
  Clip& death = rig.Animate("Sat_Death");
  Fall fall;
  fall.duration = 1.2, fall.lieHeight = 14;
  Collapse(death, b, fall);
  // Written after Collapse so that these tail keys win. They end with the fall at 1.2 seconds and
  // stop at 10 degrees, not at the starting angle, since a death does not loop.
  death.Rotate("tail", {{0, 0}, {0.75, -30}, {1.2, 10}});
  Body(death, false);
}

// Thigh, shin, cannon and ankle add up to 74 while the hip stands at 62, and the 12 units to spare
// let the legs bend. Designated initialisers must keep the order in which BipedShape declares its
// fields.
constexpr BipedShape kSatyr{.facing = -1,
                            .hipHeight = 62,
                            .thigh = 27,
                            .shin = 25,
                            .ankle = 5,
                            .cannon = 17,
                            .cannonTilt = 22,
                            .stance = 11,
                            .hipGap = 8,
                            .torso = 46,
                            .lean = 12,
                            .head = 40,
                            .headLean = 2,
                            .shoulderDrop = 8,
                            .shoulderGap = 8,
                            .upperArm = 22,
                            .forearm = 21,
                            .armHang = 18,
                            .elbow = 30};

}  // namespace

// Assemble receives the proportions and the three functions that paint, dress and animate. They
// share nothing but the rig and the Biped, and meet through the names of bones, slots and
// pictures.
Rig BuildSatyr() { return Assemble({"Satyr", 150, kSatyr, PaintSatyr, DressSatyr, AnimateSatyr}); }

}  // namespace SpineGen
