// The ranged cyclops, facing left: tall and hunched, long heavy arms, slate-violet skin and
// one huge yellow eye (bone "eye"). Its beam ("Cyc_Attack") charges in the eye and shoots
// straight ahead, where the game's own beam sprite starts and runs on toward the player.
#include <cmath>

#include "Characters.h"
#include "Motion.h"
#include "Parts.h"

namespace SpineGen {

namespace {

constexpr std::uint32_t kSlate = 0x6B5B8C, kSlateDark = 0x1C1428, kCloth = 0x5A4632, kMagenta = 0xFF3B8D;

// Each picture is drawn around the centre of its canvas with y up: the eye's glow, with radii 19
// and 16, fits a canvas of 40 by 34. Later strokes cover earlier ones.
void PaintCyclops(Rig& rig) {
  const CelTones skin = Tones(kSlate, kSlateDark), cloth = Tones(kCloth, 0x1A120A);
  const CelTones nail = Tones(0xD8D0C0, 0x2A2420);
  rig.Paint("cy_head", 70, 66, [=](Pen& p) {
    p.Cel(Union({Oval(4, 4, 28, 26), Poly({{-26, -2}, {-30, -16}, {-18, -28}, {6, -26}, {20, -14}}, 3)}), skin);
    p.Cel(Taper(22, 8, 5, 30, 2, 3), skin, 1.6);  // the ear
    p.Fill(Poly({{-27, -18}, {-8, -20}, {-12, -25}, {-24, -24}}), Hex(0x2A1A2C));
    for (int i = 0; i < 3; ++i)
      p.Fill(Poly({{-25 + i * 6.0, -18}, {-21 + i * 6.0, -18}, {-23 + i * 6.0, -14}}), Hex(0xF0E8D8));
    p.Fill(Taper(-26, 16, 1.5, 0, 22, 2.5), Hex(0x3A2C50));  // the brow over the eye
  });
  // One drawing gives the open, charged and shut eye, so they stay aligned when swapped. The
  // white's upright radius is 12 * open + 1: 13 when open is 1, but 1.6 at 0.05, a thin line with
  // no iris, pupil or glint.
  auto eye = [&](const char* name, double open, bool glow) {
    rig.Paint(name, 40, 34, [=](Pen& p) {
      if (glow) p.Fill(Oval(0, 0, 19, 16), Hex(kMagenta, 0.45));
      p.Cel(Oval(0, 0, 15, 12 * open + 1), Tones(0xF4F0E4, 0x2A2030), 2);
      if (open > 0.3) {
        p.Fill(Within(Circle(-5, 0, 8.5), Oval(0, 0, 15, 12 * open)), Hex(glow ? 0xFF80B8 : 0xF0C020));
        p.Fill(Within(Oval(-6, 0, 2.2, 6.5), Oval(0, 0, 15, 12 * open)), Hex(glow ? 0xFFF0F8 : 0x141008));
        p.Fill(Circle(-1, 4, 2), Hex(0xFFFFFF, 0.9));
      }
      p.Fill(Cut(Oval(0, 4, 17, 12), Oval(0, 0, 15, 12 * open + 1)), Hex(kSlate, 0));  // keeps the lid edge soft
    });
  };
  eye("cy_eye", 1, false);
  eye("cy_eye_charge", 1, true);
  eye("cy_eye_shut", 0.05, false);
  rig.Paint("cy_torso", 84, 104, [=](Pen& p) {
    const Shape body =
        Poly({{-24, 50}, {20, 48}, {38, 24}, {40, -10}, {30, -40}, {8, -50}, {-20, -48}, {-34, -20}, {-36, 20}}, 6);
    p.Cel(body, skin);
    p.Fill(Within(body, Oval(-12, 8, 16, 26)), Hex(0x7C6C9C));
    p.Fill(Taper(-24, 10, 1.2, -8, 2, 1.2), Hex(0x4A3E66));
  });
  rig.Paint("cy_loin", 70, 46, [=](Pen& p) {
    p.Cel(Poly({{-30, 20}, {30, 20}, {26, -8}, {14, -20}, {0, -12}, {-12, -22}, {-28, -6}}, 2), cloth);
    p.Cel(Box(0, 16, 30, 4, 2), Tones(0x3A2A1E, 0x0A0604), 1.5);
  });
  rig.Paint("cy_upper_arm", 30, 68, [=](Pen& p) { p.Cel(Taper(0, 22, 13, 0, -24, 10), skin); });
  rig.Paint("cy_forearm", 28, 64, [=](Pen& p) { p.Cel(Taper(0, 20, 10.5, 0, -22, 11.5), skin); });
  rig.Paint("cy_hand", 30, 30, [=](Pen& p) {
    p.Cel(Union({Circle(0, 2, 11), Taper(-4, -2, 4.5, -9, -11, 3.5), Taper(2, -3, 4.5, 1, -13, 3.5)}), skin);
    p.Fill(Circle(-9, -12, 2), Hex(0xD8D0C0));
    p.Fill(Circle(1, -14, 2), Hex(0xD8D0C0));
  });
  rig.Paint("cy_thigh", 38, 62, [=](Pen& p) { p.Cel(Taper(0, 19, 16, 0, -21, 11), skin); });
  rig.Paint("cy_shin", 30, 60, [=](Pen& p) { p.Cel(Taper(0, 20, 11, 0, -21, 9), skin); });
  rig.Paint("cy_foot", 44, 18, [=](Pen& p) {
    p.Cel(Poly({{12, 7}, {-6, 6}, {-18, 2}, {-20, -6}, {14, -6}}, 2), skin);
    for (int i = 0; i < 3; ++i) p.Cel(Circle(-19 + i * 5.0, -4, 2.2), nail, 1);
  });
  // Three nested strokes, wide and faint to thin and bright, build the glow. The narrow end is at
  // the top because DressCyclops turns the picture so that its top meets the eye.
  rig.Paint("cy_ray", 30, 220, [](Pen& p) {
    p.Fill(Taper(0, 104, 6, 0, -104, 13), Hex(kMagenta, 0.55));
    p.Fill(Taper(0, 104, 3, 0, -104, 7), Hex(0xFF9CC8, 0.9));
    p.Fill(Taper(0, 104, 1.2, 0, -104, 2.5), Hex(0xFFF0F6));
  });
  rig.Paint("cy_ray_wide", 36, 220, [](Pen& p) {
    p.Fill(Taper(0, 104, 8, 0, -104, 16), Hex(kMagenta, 0.5));
    p.Fill(Taper(0, 104, 4, 0, -104, 9), Hex(0xFF9CC8, 0.9));
    p.Fill(Taper(0, 104, 1.6, 0, -104, 3.5), Hex(0xFFF0F6));
  });
  rig.Paint("cy_splash", 60, 36, [](Pen& p) {
    p.Fill(Oval(0, 0, 28, 14), Hex(kMagenta, 0.45));
    p.Fill(Oval(0, 0, 16, 8), Hex(0xFFB0D4, 0.85));
  });
}

// Slots are drawn in the order they are made, so this goes from back to front, starting with the
// far arm and leg (index 1) and ending with the near arm (index 0), which covers the ray.
// Positions are in the rig's space, not relative to the bone, so the eye's bone and its pictures
// share one point.
void DressCyclops(Rig& rig, const Biped& b) {
  Shadow(rig, 150);
  const ArmLook arm{"cy_upper_arm", "cy_forearm", "cy_hand", {-2, -8}};
  const LegLook leg{"cy_thigh", "cy_shin", "", "cy_foot", {-6, 0}};
  DressArm(rig, b, 1, arm);
  DressLeg(rig, b, 1, leg);
  rig.Slot("torso", "torso");
  const Vec chest{(b.pelvis.x + b.neck.x) / 2 + 6, (b.pelvis.y + b.neck.y) / 2};
  rig.Region("torso", "cy_torso", "cy_torso", chest.x, chest.y, Heading(b.pelvis, b.neck) - 90);
  rig.Slot("loin", "pelvis");
  rig.Region("loin", "cy_loin", "cy_loin", 2, b.pelvis.y - 10);
  DressLeg(rig, b, 0, leg);
  const Vec face{b.neck.x - 14, b.neck.y + 22};
  rig.Slot("head", "head");
  rig.Region("head", "cy_head", "cy_head", face.x, face.y);
  const Vec eye{face.x - 12, face.y + 6};
  rig.Bone("eye", "head", eye.x, eye.y);
  rig.Slot("eye", "eye");
  rig.Region("eye", "cy_eye", "cy_eye", eye.x, eye.y);
  rig.Region("eye", "cy_eye_charge", "cy_eye_charge", eye.x, eye.y);
  rig.Region("eye", "cy_eye_shut", "cy_eye_shut", eye.x, eye.y);
  // The ray leaves the eye straight ahead, where the game lays its beam at the eye's height;
  // it hangs from the eye along the bone "ray".
  constexpr double kAhead = 149;  // level once the attack has leaned the head in
  // Level to the left would be 180, so in the setup pose the ray points 31 degrees above level.
  // Its parent is the eye, so every move of the eye or head carries it along.
  rig.Bone("ray", "eye", eye.x, eye.y, kAhead, 210);
  rig.Slot("ray", "ray");
  // The picture is drawn 104 either side of its centre, so placing the centre 104 along the bone
  // starts the ray at the eye and ends it at 208, where the splash goes.
  const Vec middle = Along(eye, kAhead, 104), end = Along(eye, kAhead, 208);
  rig.Region("ray", "cy_ray", "cy_ray", middle.x, middle.y, kAhead + 90);
  rig.Region("ray", "cy_ray_wide", "cy_ray_wide", middle.x, middle.y, kAhead + 90);
  rig.Show("ray", "");
  rig.Slot("splash", "ray");
  rig.Region("splash", "cy_splash", "cy_splash", end.x, end.y, 0);
  rig.Show("splash", "");
  DressArm(rig, b, 0, arm);
}

// The eye and the ray of every animation, from its first frame.
void Eye(Clip& clip, std::vector<SwapKey> eye, std::vector<SwapKey> ray = {{0, ""}}) {
  clip.Swap("eye", eye);
  std::vector<SwapKey> splash;
  // The splash is derived from the ray's keys so the two can't drift apart: the wide ray at 1.27 s
  // and the thin one at 1.35 s both give cy_splash at their own times, and the empty key at 1.97 s
  // clears it.
  for (const SwapKey& k : ray) splash.push_back({k.time, k.attachment.empty() ? "" : "cy_splash"});
  // Without ray keys the default still empties the slot at time 0, so an animation that follows an
  // attack cut short puts the beam out.
  clip.Swap("ray", ray);
  clip.Swap("splash", splash);
}

void AnimateCyclops(Rig& rig, const Biped& b) {
  const double f = b.f;
  Clip& calm = rig.Animate("Cyc_No_Agro_Idle");
  // Breathe gets the same 2.8 s at which the head's turn and the eye's movement return to their
  // starting values. Change these lengths together, or the loop jumps.
  Breathe(calm, b, 2.8, 4, 4);
  calm.Rotate("head", {{0, 0}, {0.9, f * 6}, {1.8, -f * 8}, {2.8, 0}});
  Eye(calm, {{0, "cy_eye"}, {1.2, "cy_eye_shut"}, {1.32, "cy_eye"}, {2.3, "cy_eye_shut"}, {2.42, "cy_eye"}});
  calm.Move("eye", {{0, 0, 0}, {0.9, -3 * f, 0}, {1.8, 3 * f, 1}, {2.8, 0, 0}});
  Clip& idle = rig.Animate("Cyc_Idle");
  Breathe(idle, b, 1.4, 6, 8);
  idle.Rotate("head", {{0, f * 4}, {0.7, f * 8}, {1.4, f * 4}});
  Eye(idle, {{0, "cy_eye"}});
  idle.Move("eye", {{0, 0, 0}, {0.35, -3 * f, 1}, {0.7, -3 * f, -1}, {1.05, 1 * f, 0}, {1.4, 0, 0}});
  Clip& walk = rig.Animate("Cyc_Walk");
  Gait gait;
  gait.period = 1.2, gait.stride = 56, gait.lift = 16, gait.bob = 6, gait.lean = 5, gait.armSwing = 20;
  gait.forearmSwing = 16, gait.torsoTwist = 3;
  Walk(walk, b, gait);
  Eye(walk, {{0, "cy_eye"}});
  Clip& attack = rig.Animate("Cyc_Attack");
  // Played from the alert on: rears back while the eye charges (the alert lasts a second),
  // leans in, and holds the ray ahead from 1.27 s, when the game lays its beam from
  // there, until the attack ends a second after the alert; the last frame stays leaning in.
  Swing(attack, b, 0,
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, kSmooth},
         {0.5, -24, 26, 0, 10, 12, -24, -6, 5, kSmooth},
         {1.0, -30, 30, 0, 14, 16, -30, -8, 6, kFastOut},
         {1.25, 20, 10, 0, -12, -14, 20, 6, 12, kSmooth},
         {1.6, 24, 12, 0, -14, -16, 24, 7, 13, kSmooth},
         {2.0, 20, 10, 0, -12, -14, 20, 6, 12, kSmooth}});
  // A picture stays until the next key: the glow flashes for 0.15 s, then 0.12 s, and from 0.85 s
  // stays lit. The ray flickers between two widths about every 0.1 s and is cleared at 1.97 s,
  // just before the last key of the swing at 2.0 s, so the held pose has no beam.
  Eye(attack,
      {{0, "cy_eye"},
       {0.3, "cy_eye_charge"},
       {0.45, "cy_eye"},
       {0.6, "cy_eye_charge"},
       {0.72, "cy_eye"},
       {0.85, "cy_eye_charge"}},
      {{0, ""},
       {1.27, "cy_ray_wide"},
       {1.35, "cy_ray"},
       {1.45, "cy_ray_wide"},
       {1.55, "cy_ray"},
       {1.65, "cy_ray_wide"},
       {1.75, "cy_ray"},
       {1.85, "cy_ray_wide"},
       {1.97, ""}});
  // The beam sweeps 10 degrees while it shows, from 6 * f to -4 * f; the turn before 1.27 s
  // happens while the slot is empty. The splash follows because its slot is on the same bone.
  attack.Rotate("ray", {{0, 0}, {1.27, 6 * f}, {1.97, -4 * f}});
  Clip& damage = rig.Animate("Cyc_Damage");
  Hit hit;
  hit.duration = 0.5, hit.push = 18, hit.bend = 14, hit.snap = 26, hit.fling = 34;
  Recoil(damage, b, hit);
  Eye(damage, {{0, "cy_eye_shut"}, {0.3, "cy_eye"}});
  Clip& death = rig.Animate("Cyc_Death");
  Fall fall;
  fall.stagger = 0.35, fall.drop = 0.65, fall.land = 0.9, fall.duration = 1.4, fall.lieHeight = 40;
  Collapse(death, b, fall);
  Eye(death, {{0, "cy_eye"}, {0.3, "cy_eye_shut"}});
}

// Thigh, shin and ankle add up to 113 against a hip height of 108, and that slack of 5 lets the
// knees bend; keep the sum above the hip height. The initialisers must follow the order of
// BipedShape's fields.
constexpr BipedShape kCyclops{.facing = -1,
                              .hipHeight = 108,
                              .thigh = 54,
                              .shin = 52,
                              .ankle = 7,
                              .stance = 12,
                              .hipGap = 10,
                              .torso = 90,
                              .lean = 30,
                              .head = 56,
                              .headLean = 22,
                              .shoulderDrop = 16,
                              .shoulderGap = 12,
                              .upperArm = 58,
                              .forearm = 54,
                              .hand = 14,
                              .armHang = 4,
                              .elbow = 12};

}  // namespace

// The three functions are tied by names: dressing uses the painted pictures, and animating keys
// the bones and slots that dressing makes. A rename has to be carried through all of them.
Rig BuildCyclops() { return Assemble({"Cyclops", 240, kCyclops, PaintCyclops, DressCyclops, AnimateCyclops}); }

}  // namespace SpineGen
