// The boss, facing left: a massive horned minotaur in oxblood hide with black, bone-tipped
// horns and a great double axe of steel and bronze in the near hand (bones "weapon" and
// "weapon_tip" at the axe head). Every animation loops but its death.
#include <cmath>

#include "Characters.h"
#include "Common/Shapes.h"
#include "Motion.h"
#include "Parts.h"

namespace SpineGen {

namespace {

constexpr std::uint32_t kHide = 0x5C1F14, kHideDark = 0x1A0604, kMane = 0x2E0E0A, kHorn = 0x1C1818;
constexpr std::uint32_t kSteel = 0xB8C2CC, kSteelDark = 0x1E2430, kBronze = 0xC8893A, kBronzeDark = 0x3A2410;

// Each name given to Paint is used again in DressMinotaur, and mi_dust also in AnimateMinotaur, so
// rename them together.
void PaintMinotaur(Rig& rig) {
  const CelTones hide = Tones(kHide, kHideDark), mane = Tones(kMane, 0x080202), horn = Tones(kHorn, 0x050505);
  const CelTones tip = Tones(0xE8DCC0, 0x2A2018), steel = Tones(kSteel, kSteelDark),
                 bronze = Tones(kBronze, kBronzeDark);
  const CelTones leather = Tones(0x4A3020, 0x120A04), hoof = Tones(0x241C18, 0x050404);
  rig.Paint("mi_head", 120, 116, [=](Pen& p) {
    p.Cel(Union(Taper(30, 12, 12, 52, 6, 5), Taper(30, 14, 10, 50, 20, 4)), hide, 2);  // the ear
    const Shape skull =
        Union({Oval(6, 10, 40, 38), Poly({{-30, 14}, {-52, -6}, {-54, -30}, {-36, -46}, {-6, -40}, {20, -20}}, 8)});
    p.Cel(skull, hide);
    p.Cel(Within(skull, Oval(-4, 4, 34, 30)), Tones(0x6E2818, kHideDark), 1.5);     // the face
    p.Cel(Within(skull, Oval(-40, -30, 22, 20)), Tones(0x8A4030, kHideDark), 1.5);  // the muzzle
    p.Fill(Oval(-50, -24, 4, 6), Hex(0x120404));                                    // nostril
    p.Cel([](double x, double y) { return Tools::Ring(x, y, -46, -36, 8, 2.2); }, bronze, 1.4);
    p.Fill(Oval(-14, 4, 7, 5), Hex(0x120404));
    p.Fill(Circle(-16, 4, 2.8), Hex(0xFF4020));
    p.Fill(Taper(-28, 14, 2.5, -2, 16, 3), Hex(0x2A0A06));  // the brow
    p.Cel(Union({Circle(26, 36, 11), Circle(12, 42, 9), Circle(34, 24, 10)}), mane, 1.6);
  });
  rig.Paint("mi_horns", 150, 86, [=](Pen& p) {
    // Two horns from the crown, sweeping forward and up to pale tips.
    auto hornShape = [](double dx, double dy, double s) {
      // Three tapers end to end, each starting at the point and radius where the last one stopped:
      // 11, 9, 6, then 2.5. dx and dy move the whole horn, while s scales only its thickness.
      return Union({Taper(20 + dx, -24 + dy, 11 * s, -10 + dx, -6 + dy, 9 * s),
                    Taper(-10 + dx, -6 + dy, 9 * s, -36 + dx, 12 + dy, 6 * s),
                    Taper(-36 + dx, 12 + dy, 6 * s, -50 + dx, 34 + dy, 2.5 * s)});
    };
    // Shares the horn's end point and starts just over a quarter of the way along its last taper,
    // where the radius has come down to 5, so the pale tip fits without a step.
    auto tipShape = [](double dx, double dy, double s) {
      return Taper(-40 + dx, 18 + dy, 5 * s, -50 + dx, 34 + dy, 2.5 * s);
    };
    p.Cel(hornShape(34, 4, 0.85), horn, 2);
    p.Cel(tipShape(34, 4, 0.85), tip, 1.5);
    p.Cel(hornShape(0, 0, 1), horn, 2);
    p.Cel(tipShape(0, 0, 1), tip, 1.5);
  });
  rig.Paint("mi_torso", 170, 200, [=](Pen& p) {
    const Shape body =
        Poly({{-60, 90}, {40, 96}, {78, 60}, {74, 0}, {52, -60}, {34, -94}, {-36, -96}, {-62, -40}, {-76, 30}}, 12);
    p.Cel(body, hide);
    p.Fill(Within(body, Oval(-34, 30, 30, 36)), Hex(0x6E2A1C));
    p.Fill(Taper(-50, -10, 2, -20, -22, 2), Hex(0x3A1008));
    p.Fill(Taper(-48, -40, 2, -18, -52, 2), Hex(0x3A1008));
    p.Cel(Union({Circle(30, 80, 34), Circle(-10, 88, 30), Circle(56, 52, 26)}), mane, 2);
    p.Cel(Union(Taper(-58, 70, 7, 50, -40, 7), Circle(-4, 16, 12)), leather, 1.8);  // the axe harness
    p.Cel(Circle(-4, 16, 7), bronze, 1.5);
  });
  rig.Paint("mi_kilt", 150, 96, [=](Pen& p) {
    for (int i = -3; i <= 3; ++i) p.Cel(Box(i * 19.0, -6, 8, 36, 3), leather, 1.8);
    p.Cel(Box(0, 34, 66, 10, 4), leather, 2);
    for (int i = -3; i <= 3; ++i) p.Cel(Circle(i * 19.0, 34, 4), bronze, 1.2);
  });
  rig.Paint("mi_upper_arm", 64, 122, [=](Pen& p) { p.Cel(Taper(0, 36, 28, 0, -38, 21), hide); });
  rig.Paint("mi_forearm", 54, 112, [=](Pen& p) {
    p.Cel(Taper(0, 34, 22, 0, -34, 18), hide);
    // The cuff follows the arm's taper with radii 2 larger, 24 and 20 against 22 and 18, so the
    // bronze stands out past the hide.
    p.Cel(Within(Taper(0, 34, 24, 0, -34, 20), Box(0, -18, 30, 14)), bronze, 1.8);
  });
  rig.Paint("mi_hand", 52, 52, [=](Pen& p) { p.Cel(Union(Circle(0, 0, 20), Circle(-10, -8, 12)), hide); });
  rig.Paint("mi_thigh", 76, 110, [=](Pen& p) { p.Cel(Taper(0, 32, 32, 0, -34, 22), mane); });
  rig.Paint("mi_shin", 56, 104, [=](Pen& p) { p.Cel(Taper(0, 34, 22, 0, -34, 16), hide); });
  rig.Paint("mi_hoof", 70, 34, [=](Pen& p) {
    p.Cel(Poly({{-24, 12}, {18, 12}, {30, -12}, {-30, -12}}, 3), hoof, 2);
    p.Fill(Box(-8, -4, 1.5, 9), Hex(0x000000));
  });
  rig.Paint("mi_tail", 30, 90, [=](Pen& p) {
    p.Cel(Union(Taper(0, 40, 5, 2, -22, 4), Oval(3, -30, 9, 14)), hide, 1.8);
    p.Cel(Oval(3, -32, 8, 12), mane, 1.6);
  });
  rig.Paint("mi_axe", 150, 300, [=](Pen& p) {
    // The axe is drawn upright, its head centred at y = 110 and its wraps running from -110 to
    // -68. DressMinotaur relies on these heights to place the grip and weapon_tip.
    p.Cel(Box(0, -10, 7, 140, 4), Tones(0x6A4428, 0x140A04), 2);  // the haft
    for (int i = 0; i < 4; ++i) p.Cel(Box(0, -110 + i * 14.0, 8.5, 3, 1), leather, 1.2);
    const Shape blades = Union(Poly({{8, 128}, {62, 150}, {70, 110}, {62, 72}, {8, 92}}, 3),
                               Poly({{-8, 128}, {-62, 150}, {-70, 110}, {-62, 72}, {-8, 92}}, 3));
    p.Cel(blades, steel);
    p.Fill(Union(Taper(62, 146, 2, 68, 76, 2), Taper(-62, 146, 2, -68, 76, 2)), Hex(0xF0F4F8));
    p.Cel(Box(0, 110, 14, 24, 4), bronze, 2);
    p.Cel(Circle(0, 110, 7), Tones(0x8A1A10, 0x200404), 1.4);
  });
  rig.Paint("mi_dust", 160, 40, [](Pen& p) {
    p.Fill(Union({Oval(-46, 0, 34, 14), Oval(0, 4, 40, 16), Oval(44, 0, 32, 13)}), Hex(0x8A7A66, 0.55));
    p.Fill(Union({Oval(-30, 2, 20, 8), Oval(20, 4, 24, 9)}), Hex(0xB8A890, 0.5));
  });
}

// Slots are added from back to front, so moving a call changes what covers what: the far arm and
// leg come early, the near arm after the axe and head. The literal x offsets suit a body facing
// left, where positive x lies behind it.
void DressMinotaur(Rig& rig, const Biped& b) {
  Shadow(rig, 300);
  const Vec tail{b.pelvis.x + 40, b.pelvis.y + 10};
  rig.Bone("tail", "pelvis", tail.x, tail.y, -80, 80);
  rig.Slot("tail", "tail");
  rig.Region("tail", "mi_tail", "mi_tail", tail.x + 4, tail.y - 36, 0);
  const ArmLook arm{"mi_upper_arm", "mi_forearm", "mi_hand", {-4, -14}};
  DressArm(rig, b, 1, arm);
  // The far leg goes in before the torso and the near leg after it; the kilt then covers the top
  // of the near thigh.
  for (int i : {1, 0}) {
    if (i == 0) {
      rig.Slot("torso", "torso");
      rig.Region("torso", "mi_torso", "mi_torso", (b.pelvis.x + b.neck.x) / 2 + 6, (b.pelvis.y + b.neck.y) / 2 + 6,
                 Heading(b.pelvis, b.neck) - 90);
    }
    DressLeg(rig, b, i, {"mi_thigh", "mi_shin", "", "mi_hoof", {-6, -1}});
    if (i == 0) {
      rig.Slot("kilt", "pelvis");
      rig.Region("kilt", "mi_kilt", "mi_kilt", 4, b.pelvis.y - 24);
    }
  }
  // The axe rests on the shoulder, blades up behind the head.
  const double lean = 64;
  // The image's centre lies 100 units up the haft, which puts the hand at image height -100, among
  // the wraps, and the tip at 210 - 100 = 110, the middle of the axe head. The image is drawn
  // pointing up, hence lean - 90.
  const Vec grip = b.wrist[0], tip = Along(grip, lean, 210), middle = Along(grip, lean, 100);
  rig.Bone("weapon", "hand_front", grip.x, grip.y, lean, 250);
  rig.Bone("weapon_tip", "weapon", tip.x, tip.y, lean);
  rig.Slot("axe", "weapon");
  rig.Region("axe", "mi_axe", "mi_axe", middle.x, middle.y, lean - 90);
  const Vec face{b.neck.x - 28, b.neck.y + 42};
  rig.Slot("head", "head");
  rig.Region("head", "mi_head", "mi_head", face.x, face.y);
  rig.Bone("horns", "head", face.x + 12, face.y + 40);
  rig.Slot("horns", "horns");
  rig.Region("horns", "mi_horns", "mi_horns", face.x + 6, face.y + 58);
  DressArm(rig, b, 0, arm);
  // Hung on the floor and not on the body, so the dust stays on the ground when the body leaps or
  // falls. It starts hidden, and the clips bring it in with Swap.
  rig.Slot("dust", "floor");
  rig.Region("dust", "mi_dust", "mi_dust", -150, 18);
  rig.Show("dust", "");
}

// Angles are turns from the setup pose, multiplied by f (-1 here) so that a sign means the same
// movement whichever way the body faces: for torso and head, plus tips back and minus tips
// forward. A looping clip must end on the pose it began with, or it jumps.
void AnimateMinotaur(Rig& rig, const Biped& b) {
  const double f = b.f;
  Clip& idle = rig.Animate("Mino_Idle");
  Breathe(idle, b, 1.8, 7, 5);
  Wobble(idle, "tail", 1.8, 2, f * 14);
  idle.Rotate("head", {{0, 0}, {0.5, -f * 6, kFastOut}, {0.7, f * 2}, {1.8, 0}});
  Clip& walk = rig.Animate("Mino_Walk");
  Gait gait;
  gait.period = 1.2, gait.stride = 126, gait.lift = 24, gait.bob = 10, gait.lean = 6, gait.armSwing = 14;
  gait.forearmSwing = 8, gait.torsoTwist = 4;
  Walk(walk, b, gait);
  Wobble(walk, "tail", 1.2, 2, f * 20);
  Clip& start = rig.Animate("Mino_Start");
  // Winding up: head lowered, horns forward, a hoof pawing the ground.
  Swing(start, b, 0,
        {{0, 10, 20, 0, -12, -24, 10, -4, 18, kSmooth},
         {0.3, 14, 24, 0, -16, -30, 14, -6, 22, kSmooth},
         {0.6, 10, 20, 0, -12, -24, 10, -4, 18, kSmooth},
         {0.9, 14, 24, 0, -16, -30, 14, -6, 22, kSmooth},
         {1.2, 10, 20, 0, -12, -24, 10, -4, 18, kSmooth}});
  // Swing has already keyed this leg as a planted one, so the pawing comes after it. The thigh
  // lifts forward to 40 degrees at 0.15 s and is back at 10 by 0.3 s, when the dust shows; the
  // scrape runs twice per loop.
  start.Rotate(
      "thigh_front",
      {{0, f * 20}, {0.15, f * 40}, {0.3, f * 10}, {0.6, f * 20}, {0.75, f * 40}, {0.9, f * 10}, {1.2, f * 20}});
  start.Rotate(
      "shin_front",
      {{0, -f * 30}, {0.15, -f * 60}, {0.3, -f * 10}, {0.6, -f * 30}, {0.75, -f * 60}, {0.9, -f * 10}, {1.2, -f * 30}});
  start.Swap("dust", {{0, ""}, {0.3, "mi_dust"}, {0.45, ""}, {0.9, "mi_dust"}, {1.05, ""}});
  Clip& charge = rig.Animate("Mino_Charge");
  // With contact at 0.4 and the feet half a cycle apart, neither foot is down for two spans of a
  // tenth of the cycle each, which makes this a run.
  Gait run;
  run.period = 0.45, run.stride = 150, run.lift = 30, run.bob = 12, run.lean = 30, run.contact = 0.4;
  run.armSwing = 24, run.forearmSwing = 20;
  Walk(charge, b, run);
  // Walk turns the head back by 0.6 of the lean, here 18 degrees. The charge tips it 20 to 26
  // degrees forward instead, so that the horns lead.
  charge.Rotate("head", {{0, -f * 26}, {0.225, -f * 20}, {0.45, -f * 26}});
  charge.Swap("dust", {{0, ""}, {0.05, "mi_dust"}, {0.15, ""}, {0.275, "mi_dust"}, {0.375, ""}});
  Clip& end = rig.Animate("Mino_End");
  // Skidding to a stop: leaning back on braced legs, arms thrown out, dust flying.
  Swing(end, b, 0,
        {{0, -40, 30, 0, 16, 12, -50, -10, 30, kSmooth},
         {0.3, -46, 36, 0, 20, 16, -56, -12, 34, kSmooth},
         {0.6, -40, 30, 0, 16, 12, -50, -10, 30, kSmooth}});
  // One key keeps the dust up for the whole loop. The weapon turn is 0 in each blow above, so
  // Swing leaves that bone unkeyed and the axe simply rides with the hand.
  end.Swap("dust", {{0, "mi_dust"}});
  Clip& leap = rig.Animate("Mino_AOE");
  // Crouch, spring, the axe up high, and down on landing with a shock of dust.
  Swing(leap, b, 0,
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, kSlowIn},
         {0.2, 20, 30, 0, -14, -10, 20, -6, 50, kFastOut},
         {0.45, 160, 40, 30, 12, 10, -40, 10, -10, kSmooth, 120},
         {0.7, 150, 30, 20, 8, 8, -30, 20, 0, kSlowIn, 90},
         {0.82, 40, 0, 120, -34, -18, 30, 24, 50, kFastOut},
         {1.1, 0, 0, 0, 0, 0, 0, 0, 0, kSmooth}});
  // The dust starts with the blow that brings air back to 0. At 0.45 s a crouch of -10 and air of
  // 120 lift the pelvis by 130, the front foot by 120 and the back foot by 144.
  leap.Swap("dust", {{0, ""}, {0.82, "mi_dust"}, {1.0, ""}});
  Clip& strike = rig.Animate("Mino_Ranged_Attack");
  // The overhead slam: the axe raised behind the head and driven into the ground.
  Swing(strike, b, 0,
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, kSlowIn},
         {0.35, 150, 40, 10, 20, 14, -30, -10, 10, kFastOut},
         {0.5, 40, 0, 120, -34, -20, 30, 20, 40, kSmooth},
         {0.75, 36, 0, 115, -32, -18, 30, 18, 38, kSmooth},
         {1.0, 0, 0, 0, 0, 0, 0, 0, 0, kSmooth}});
  strike.Swap("dust", {{0, ""}, {0.5, "mi_dust"}, {0.8, ""}});
  // The cut lies between 0.5 and 0.62 s, where the arm goes from -58 to 90 degrees; move those two
  // times together if the hit time changes.
  Clip& melee = rig.Animate("Mino_Attack");
  // A flat sweep in front: drawn back across the body and held there (the game's blow lands
  // 0.6 s in, when the axe cuts through), then past and back over the blow's half second.
  Swing(melee, b, 0,
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, kSlowIn},
         {0.3, -50, 90, 60, 18, 8, -20, -8, 12, kSmooth},
         {0.5, -58, 96, 64, 20, 9, -22, -9, 13, kFastOut},
         {0.62, 90, 10, -40, -20, -8, 30, 16, 16, kSmooth},
         {0.78, 100, 0, -50, -24, -10, 36, 18, 18, kSmooth},
         {1.1, 0, 0, 0, 0, 0, 0, 0, 0, kSmooth}});
  Clip& death = rig.Animate("Mino_Death");
  Fall fall;
  // These times must keep rising, and duration must come after land + 0.1, where Collapse puts its
  // bounce: here 0.5, 1.0, 1.35, 1.45, 2.2.
  fall.stagger = 0.5, fall.drop = 1.0, fall.land = 1.35, fall.duration = 2.2, fall.lieHeight = 80;
  Collapse(death, b, fall);
  // Collapse does not key the weapon, so this is its only track; the axe tips over before the body
  // lands at 1.35 s.
  death.Rotate("weapon", {{0, 0}, {0.8, 0}, {1.2, f * 80}, {2.2, f * 90}});
  death.Swap("dust", {{0, ""}, {1.35, "mi_dust"}, {1.7, ""}});
  for (const char* name : {"Mino_Idle", "Mino_Walk", "Mino_Start", "Mino_Charge", "Mino_End", "Mino_AOE",
                           "Mino_Ranged_Attack", "Mino_Attack"}) {
    Clip& clip = rig.Animate(name);
    // Clips with dust keys of their own are passed over, which leaves Idle, Walk and Attack. Their
    // single key hides the dust, so that a puff still showing from an earlier clip, such as
    // Mino_End, does not linger.
    if (std::string(name) != "Mino_Start" && std::string(name) != "Mino_Charge" && std::string(name) != "Mino_End" &&
        std::string(name) != "Mino_AOE" && std::string(name) != "Mino_Ranged_Attack")
      clip.Swap("dust", {{0, ""}});
  }
}

// The legs need some slack to stand: thigh and shin make 180 units, while hip and ankle are 12
// apart across and 174 in height, about 174.4 in all. A hipHeight above roughly 193 would leave
// the feet out of reach.
constexpr BipedShape kMinotaur{.facing = -1,
                               .hipHeight = 188,
                               .thigh = 92,
                               .shin = 88,
                               .ankle = 14,
                               .stance = 22,
                               .hipGap = 20,
                               .torso = 132,
                               .lean = 12,
                               .head = 104,
                               .headLean = 18,
                               .shoulderDrop = 26,
                               .shoulderGap = 30,
                               .upperArm = 84,
                               .forearm = 78,
                               .hand = 20,
                               .armHang = 14,
                               .elbow = 24};

}  // namespace

Rig BuildMinotaur() { return Assemble({"Minotaur", 420, kMinotaur, PaintMinotaur, DressMinotaur, AnimateMinotaur}); }

}  // namespace SpineGen
