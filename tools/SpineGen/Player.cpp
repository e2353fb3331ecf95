// The player: an upright hoplite facing right, bronze armour, deep blue tunic and cloak,
// crimson crest. The carried weapon (sword, flail or round shield) sits in the far (right)
// hand; every animation keys which weapon shows, so the weapon is an attachment key of the
// animation the controller plays ("char_sw_*", "char_fiel_*", "char_sh_*").
#include <cmath>

#include "Characters.h"
#include "Common/Shapes.h"
#include "Motion.h"
#include "Parts.h"

namespace SpineGen {

namespace {

constexpr std::uint32_t kBronze = 0xC8893A, kBronzeDark = 0x3A2410, kBlue = 0x1F3A73, kBlueDark = 0x0A1430;
constexpr std::uint32_t kCrimson = 0xB3262E, kCrimsonDark = 0x3A0A0E, kSkin = 0xEDBB94, kSkinDark = 0x5A2E1C;
constexpr std::uint32_t kLeather = 0x7A4E2A, kSteel = 0xC4CCD4, kSteelDark = 0x262C36, kWood = 0x8A5A30;

// DressPlayer looks these pictures up by name, so a rename has to be made in both places. Within a
// painter later calls cover earlier ones, so each picture is built from back to front. The tones
// are captured by copy.
void PaintPlayer(Rig& rig) {
  // The cuirass a shade darker than the helmet, so head and body read apart.
  const CelTones bronze = Tones(kBronze, kBronzeDark), cuirassTones = Tones(0xA86A2A, kBronzeDark),
                 blue = Tones(kBlue, kBlueDark);
  const CelTones crimson = Tones(kCrimson, kCrimsonDark), skin = Tones(kSkin, kSkinDark);
  const CelTones leather = Tones(kLeather, kBronzeDark), steel = Tones(kSteel, kSteelDark);
  const CelTones wood = Tones(kWood, kBronzeDark);
  rig.Paint("head", 56, 58, [=](Pen& p) {
    // Zoom shrinks the room a shape has: 58 pixels at 1.1 leave 26.4 units above and below the
    // centre, and the neck already reaches down to -19 - 7 = -26.
    p.Zoom(1.1);
    // A Corinthian helmet facing right: a round dome, a flared neck guard behind, cheek
    // guards down to the chin and a T-shaped opening; neck and beard show below it.
    p.Cel(Box(-4, -19, 6, 7, 3), skin);
    p.Cel(Oval(8, -19, 7, 4), Tones(0x3A2414, 0x120804), 1.5);
    // Dome and guard are joined before painting so that one outline runs round both; painted one
    // after the other, an outline would cross the helmet.
    const Shape helmet = Union(
        Oval(-1, 7, 17, 16),
        Poly({{-17, 6}, {-21, -13}, {-14, -15}, {-9, -6}, {-5, -7}, {-1, -17}, {10, -19}, {17, -15}, {19, -5}, {17, 6}},
             2));
    p.Cel(helmet, Tones(0xD89A48, kBronzeDark));
    p.Fill(Poly({{6, 3.5}, {20, 3.5}, {20, -1.5}, {7, -0.5}}), Hex(0x24160C));  // the eye slit
    p.Fill(Box(17, -10, 1.6, 8), Hex(0x24160C));                                // the mouth gap
    p.Fill(Circle(14, 1.2, 1.6), Hex(0xF4E2C0));
    p.Fill(Taper(-13, 17, 1.2, 10, 19, 1.2), Hex(0xF0C070));  // the lit crown of the dome
    p.Fill(Taper(-16, 2, 0.9, -5, -5, 0.9), Hex(0x8A5A22));   // the edge of the neck guard
  });
  rig.Paint("crest", 66, 34, [=](Pen& p) {
    p.Zoom(1.12);
    // The oval spans -15 to 9 in height and the box removes everything below -7, leaving a
    // flat-bottomed plume. The bronze holder painted last covers -10.5 to -5.5 and so hides the
    // cut.
    p.Cel(Cut(Oval(0, -3, 26, 12), Box(0, -16, 30, 9)), crimson);
    // The strokes fan out because the tips are spaced wider than the roots: the outermost runs
    // from 18 to 22.5, the middle one stands upright.
    for (int i = -3; i <= 3; ++i) p.Fill(Taper(i * 6.0, -4, 0.8, i * 7.5, 7, 0.6), Hex(0x7E1820));
    p.Cel(Box(0, -8, 20, 2.5, 1), bronze, 1.5);
  });
  rig.Paint("torso", 52, 72, [=](Pen& p) {
    p.Zoom(1.12);
    // A muscle cuirass: broad chest, narrow waist, the chest pushed forward (right).
    const Shape cuirass =
        Poly({{-16, 28}, {10, 29}, {19, 18}, {20, 4}, {14, -10}, {12, -24}, {-12, -25}, {-15, -10}, {-19, 12}}, 3);
    p.Fill(Box(-2, 29, 9, 3, 2), Hex(kBlue));
    p.Cel(cuirass, cuirassTones);
    p.Fill(Taper(5, 14, 0.9, 17, 6, 0.9), Hex(0x8A5A22));  // the chest's curve
    p.Fill(Taper(2, 0, 0.8, 13, -3, 0.8), Hex(0x8A5A22));  // the ribs
    p.Fill(Taper(0, -10, 0.8, 11, -12, 0.8), Hex(0x8A5A22));
    p.Fill(Taper(-11, 22, 1.2, 2, 24, 1.2), Hex(0xF0C070));  // the lit shoulder rim
    p.Fill(Taper(-12, -16, 1, 12, -18, 1), Hex(0x7A4A1A));   // the flare over the belt
    p.Cel(Taper(-10, 27, 2.4, -13, 8, 2.4), leather, 1.2);   // the shoulder strap
    p.Cel(Box(0, -22, 13.5, 3, 1), leather, 1.5);
  });
  rig.Paint("skirt", 50, 44, [=](Pen& p) {
    p.Cel(Poly({{-16, 19}, {16, 19}, {21, -17}, {8, -20}, {-6, -17}, {-21, -19}}, 1), blue);
    p.Fill(Taper(-6, 14, 0.7, -9, -15, 1), Hex(0x142650));
    p.Fill(Taper(6, 14, 0.7, 8, -16, 1), Hex(0x142650));
    // Five strips 5.2 wide stand 7 apart, which leaves 1.8 of blue between neighbours before their
    // outlines.
    for (int i = -2; i <= 2; ++i) p.Cel(Box(i * 7.0, 6, 2.6, 9, 1.5), leather, 1.2);
  });
  rig.Paint("arm_upper", 20, 40, [=](Pen& p) {
    p.Zoom(1.1);
    const Shape arm = Taper(0, 12, 7, 0, -13, 5.5);
    p.Cel(arm, skin);
    // The sleeve is the arm's own shape kept above y = 6, so its sides follow the arm exactly.
    p.Cel(Within(arm, Box(0, 13, 10, 7)), blue, 1.2);
  });
  rig.Paint("forearm", 18, 38, [=](Pen& p) {
    p.Zoom(1.1);
    const Shape arm = Taper(0, 12, 5.6, 0, -12, 4.6);
    p.Cel(arm, skin);
    // The bracer is 0.6 wider than the arm on each side, so it stands proud of the skin, and it is
    // kept between y = -11 and 1.
    p.Cel(Within(Taper(0, 12, 6.2, 0, -12, 5.2), Box(0, -5, 9, 6)), bronze, 1.2);
  });
  rig.Paint("hand", 14, 14, [=](Pen& p) { p.Cel(Circle(0, 0, 5.2), skin); });
  rig.Paint("thigh", 26, 56, [=](Pen& p) {
    p.Zoom(1.1);
    p.Cel(Taper(0, 17, 9.5, 0, -19, 7), skin);
  });
  rig.Paint("shin", 22, 54, [=](Pen& p) {
    p.Zoom(1.08);
    p.Cel(Taper(0, 18, 6.8, 0, -19, 5), skin);
    p.Cel(Taper(0.8, 15, 6.8, 0.4, -15, 5.2), bronze, 1.5);
    p.Fill(Taper(3, 10, 1, 2, -10, 0.8), Hex(0xF0C070));
  });
  rig.Paint("foot", 28, 12, [=](Pen& p) {
    p.Cel(Poly({{-8, 4}, {4, 4}, {12, 0}, {13, -3}, {-9, -3}}, 1), skin);
    p.Cel(Box(2, -3.5, 11.5, 1.5, 1), leather, 1.2);
  });
  rig.Paint("cloak", 52, 104, [=](Pen& p) {
    p.Zoom(1.1);
    p.Cel(Poly({{-8, 45}, {10, 45}, {16, 10}, {20, -40}, {8, -46}, {-4, -41}, {-17, -46}, {-20, -20}, {-14, 20}}, 1),
          blue);
    p.Fill(Taper(-2, 30, 0.8, -10, -38, 1.2), Hex(0x142650));
    p.Fill(Taper(6, 30, 0.8, 8, -40, 1.2), Hex(0x142650));
  });
  // The blade points up in the picture. DressPlayer subtracts 90 from the weapon's angle for that
  // reason, and its distance along the weapon depends on where the grip sits here, 22 below the
  // centre.
  rig.Paint("sword", 16, 72, [=](Pen& p) {
    p.Cel(Poly({{0, 35}, {4, 22}, {5, 6}, {3, -13}, {-3, -13}, {-5, 6}, {-4, 22}}), steel, 1.5);
    p.Fill(Taper(0, 31, 0.6, 0, -11, 0.8), Hex(0x8C96A2));
    p.Cel(Box(0, -15, 7, 2, 1), bronze, 1.2);
    p.Cel(Box(0, -22, 2.2, 5.5, 1), leather, 1.2);
    p.Cel(Circle(0, -30, 3), bronze, 1.2);
  });
  rig.Paint("flail", 12, 36, [=](Pen& p) {
    p.Cel(Box(0, -2, 2.6, 14, 1.5), wood, 1.5);
    p.Cel(Circle(0, 14, 3.5), bronze, 1.2);
  });
  rig.Paint("flail_chain", 10, 34, [=](Pen& p) {
    // The links sit 6.5 apart, from 13 down to -13. Each is painted on its own, so each keeps its
    // own outline.
    for (int i = 0; i < 5; ++i)
      p.Cel([=](double x, double y) { return Tools::Ring(x, y, 0, 13 - i * 6.5, 2.6, 1.0); }, steel, 1);
  });
  rig.Paint("flail_ball", 30, 30, [=](Pen& p) {
    std::vector<Shape> spikes = {Circle(0, 0, 8.5)};
    // The spikes are 45 degrees apart. The first has its tip at (13, 0) and its base at (7, 3) and
    // (7, -3); those corners lie 7.6 from the centre, inside the ball's 8.5, so the union leaves
    // no gap.
    for (int i = 0; i < 8; ++i) {
      const double a = i * 3.14159265 / 4, c = std::cos(a), s = std::sin(a);
      spikes.push_back(Poly({{c * 13, s * 13}, {c * 7 - s * 3, s * 7 + c * 3}, {c * 7 + s * 3, s * 7 - c * 3}}));
    }
    p.Cel(Union(spikes), steel, 1.5);
  });
  rig.Paint("shield", 82, 82, [=](Pen& p) {
    p.Zoom(1.1);
    p.Cel(Circle(0, 0, 34), bronze);
    p.Cel(Circle(0, 0, 27), crimson, 1.5);
    // Both strokes start from (0, 14) and are joined first, so no outline is drawn across the
    // point where they meet.
    p.Cel(Union(Taper(0, 14, 3, -12, -13, 3), Taper(0, 14, 3, 12, -13, 3)), bronze, 1.5);
    p.Fill(Circle(-12, 12, 4), Hex(0xE06060, 0.5));
  });
  rig.Paint("crossbow", 62, 26, [=](Pen& p) {
    p.Cel(Box(-6, -2, 21, 3.5, 2), wood, 1.5);
    p.Cel(Union(Taper(17, 0, 2.5, 22, 11, 1.5), Taper(17, 0, 2.5, 22, -11, 1.5)), steel, 1.5);
    // The string runs from both bow tips at x = 22 back to one point at x = -2, so it is shown
    // drawn.
    p.Fill(Union(Taper(22, 11, 0.5, -2, 0, 0.5), Taper(22, -11, 0.5, -2, 0, 0.5)), Hex(0xE8E0D0));
    p.Cel(Box(4, 3, 17, 1.2), wood, 1);
    p.Cel(Poly({{24, 3}, {19, 6}, {19, 0}}), bronze, 1);
  });
}

// The weapons point this way from the far hand in the setup pose.
constexpr double kWeaponAngle = -10;

// Positions and angles describe the whole figure's setup pose, not an offset from the parent; that
// is why the ball is given -90 although its chain already points that way. Parents are made before
// their children.
void BuildPlayerBones(Rig& rig, const Biped& b) {
  rig.Bone("crest", "head", -3, 184, 0);
  rig.Bone("cloak", "torso", -7, 140, -90);
  // The sword is centred 23 from the hand and its point is 35 further, so the tip bone at 57 lies
  // just inside the point. The chain starts at 13, near the top of the flail's handle; DressPlayer
  // repeats that 13 and must change with it.
  const Vec hand = b.wrist[1], tip = Along(hand, kWeaponAngle, 57), chainTop = Along(hand, kWeaponAngle, 13);
  rig.Bone("weapon", "hand_back", hand.x, hand.y, kWeaponAngle, 50);
  rig.Bone("weapon_tip", "weapon", tip.x, tip.y, kWeaponAngle);
  rig.Bone("flail_chain", "weapon", chainTop.x, chainTop.y, -90, 26);
  rig.Bone("flail_ball", "flail_chain", chainTop.x, chainTop.y - 28, -90);
  const Vec mid{(b.elbow[1].x + b.wrist[1].x) / 2, (b.elbow[1].y + b.wrist[1].y) / 2};
  // The shield hangs on the forearm, not on the weapon bone, so the weapon's turns leave it alone
  // while the elbow carries it.
  rig.Bone("shield", "forearm_back", mid.x + 4, mid.y, 0);
  rig.Bone("crossbow", "hand_back", hand.x + 14, hand.y + 2, 0);
}

// Slots are made from back to front: cloak, far limbs, torso, near leg, skirt, head, weapons and
// last the near arm. The weapons thus cross in front of the body although the far hand holds them.
// ShieldMoves counts on the number of slots made after the shield.
void DressPlayer(Rig& rig, const Biped& b) {
  const ArmLook arm{"arm_upper", "forearm", "hand", {1, -2}};
  // The empty cannon name goes with kPlayer's cannon length of 0.
  const LegLook leg{"thigh", "shin", "", "foot", {4, -2}};
  rig.Slot("cloak", "cloak");
  // The cloak is a grid and not a plain region because Billow bends it.
  rig.Grid("cloak", "cloak", "cloak", -10, 96, 2, 4);
  DressArm(rig, b, 1, arm);
  DressLeg(rig, b, 1, leg);
  rig.Slot("torso", "torso");
  // The torso is painted upright, which is a heading of 90. A spine heading 87, leaning 3 degrees
  // to the right, turns the picture by -3.
  rig.Region("torso", "torso", "torso", 1.5, 110, Heading(b.pelvis, b.neck) - 90);
  DressLeg(rig, b, 0, leg);
  // The tunic hangs over the near thigh.
  rig.Slot("skirt", "pelvis");
  rig.Region("skirt", "skirt", "skirt", 0, 78);
  rig.Slot("head", "head");
  rig.Region("head", "head", "head", 3, 160);
  rig.Slot("crest", "crest");
  rig.Region("crest", "crest", "crest", -3, 187);
  // Weapons: the far hand holds one at a time; each animation says which.
  const Vec hand = b.wrist[1];
  auto along = [&](double d) { return Along(hand, kWeaponAngle, d); };
  // Sword and flail handle share this slot as two attachments, so one key swaps them and they
  // can't show together.
  rig.Slot("weapon", "weapon");
  // The grip is 22 below the picture's centre, so centring the sword 23 from the hand puts the
  // grip 1 from the wrist.
  const Vec sword = along(23);
  rig.Region("weapon", "sword", "sword", sword.x, sword.y, kWeaponAngle - 90);
  const Vec handle = along(2);
  rig.Region("weapon", "flail", "flail", handle.x, handle.y, kWeaponAngle - 90);
  rig.Slot("flail_chain", "flail_chain");
  const Vec chainTop = along(13);
  rig.Region("flail_chain", "flail_chain", "flail_chain", chainTop.x, chainTop.y - 14);
  // An empty name hides the slot in the setup pose, and Arm brings it back by key. The same holds
  // for the ball, the shield and the crossbow.
  rig.Show("flail_chain", "");
  rig.Slot("flail_ball", "flail_ball");
  rig.Region("flail_ball", "flail_ball", "flail_ball", chainTop.x, chainTop.y - 30);
  rig.Show("flail_ball", "");
  rig.Slot("shield", "shield");
  rig.Region("shield", "shield", "shield", (b.elbow[1].x + b.wrist[1].x) / 2 + 6, (b.elbow[1].y + b.wrist[1].y) / 2);
  rig.Show("shield", "");
  rig.Slot("crossbow", "crossbow");
  rig.Region("crossbow", "crossbow", "crossbow", hand.x + 16, hand.y + 2);
  rig.Show("crossbow", "");
  DressArm(rig, b, 0, arm);
}

enum class Weapon { Sword, Flail, Shield, Crossbow };

// Shows the weapon of the animation from its first frame on.
void Arm(Clip& clip, Weapon weapon) {
  // Every weapon slot gets a key, the hidden ones too. Without the empty keys, a weapon shown by
  // the animation played before could stay in view. The flail needs three slots at once: handle,
  // chain and ball.
  const bool flail = weapon == Weapon::Flail;
  clip.Swap("weapon", {{0, weapon == Weapon::Sword ? "sword" : flail ? "flail" : ""}});
  clip.Swap("flail_chain", {{0, flail ? "flail_chain" : ""}});
  clip.Swap("flail_ball", {{0, flail ? "flail_ball" : ""}});
  clip.Swap("shield", {{0, weapon == Weapon::Shield ? "shield" : ""}});
  clip.Swap("crossbow", {{0, weapon == Weapon::Crossbow ? "crossbow" : ""}});
}

// The cloak trails behind by `drag` (0 still, 1 running) and ripples once per period.
void Billow(Clip& clip, double period, double drag, double ripple) {
  std::vector<WarpKey> keys;
  // The five keys lie a quarter period apart. The last has gone round by a full turn, so it
  // repeats the first pose and the ripple closes. Only one period is written, however long the
  // clip is.
  for (int k = 0; k <= 4; ++k) {
    const double phase = k * 3.14159265 / 2;
    keys.push_back({period * k / 4, [=](double u, double v) {
                      // Squaring v pins the cloak's edge at v = 0 and lets the motion grow toward
                      // the other end. With drag 1 and no ripple, v = 0.5 moves by (-4, 2.5) and v
                      // = 1 by (-16, 10).
                      const double hang = v * v;
                      return Vec{-(drag * 16 + ripple * std::sin(phase + u * 2.5)) * hang,
                                 drag * 10 * hang + ripple * 0.6 * std::cos(phase + v * 3) * hang};
                    }});
  }
  clip.Bend("cloak", "cloak", keys);
}

// The far arm's hold of the carried weapon, as rotations of arm, forearm and weapon.
struct Hold {
  double arm, forearm, weapon;
};
// Turns are relative to the setup pose. The sword and flail attacks begin and end on these values,
// so they join the first key of the matching idle; change a hold here and both follow.
const Hold kSwordHold{22, 55, 10}, kFlailHold{18, 40, -70}, kShieldHold{35, 75, 0};

void HoldWhile(Clip& clip, Hold hold, double duration, double sway) {
  // The arm rises by sway at half time and returns, so the first and last keys agree and the clip
  // can loop.
  clip.Rotate("arm_back", {{0, hold.arm}, {duration / 2, hold.arm + sway}, {duration, hold.arm}});
  clip.Rotate("forearm_back", {{0, hold.forearm}, {duration / 2, hold.forearm + sway}, {duration, hold.forearm}});
  clip.Rotate("weapon", {{0, hold.weapon}, {duration, hold.weapon}});
}

// The flail's ball hangs from its chain and trails the swing.
void Dangle(Clip& clip, const std::vector<AngleKey>& chain) { clip.Rotate("flail_chain", chain); }

// Everything in the idle shares a length of 2 seconds. Breathing, cloak, crest, hold and chain
// must keep the same length, or the loop would jump where it restarts.
void Idle(Rig& rig, const Biped& b, const std::string& name, Weapon weapon) {
  Clip& clip = rig.Animate(name);
  Breathe(clip, b, 2.0, 2.5, 3);
  Arm(clip, weapon);
  Billow(clip, 2.0, 0.05, 1.5);
  clip.Rotate("crest", {{0, 0}, {1.0, -3}, {2.0, 0}});
  if (weapon == Weapon::Sword) HoldWhile(clip, kSwordHold, 2.0, 3);
  if (weapon == Weapon::Flail) {
    HoldWhile(clip, kFlailHold, 2.0, 3);
    // The chain's resting turn is 70. The flail's roll, hurt and attack clips start from it too,
    // so a change belongs in all of them.
    Dangle(clip, {{0, 70}, {1.0, 64}, {2.0, 70}});
  }
  if (weapon == Weapon::Shield) {
    HoldWhile(clip, kShieldHold, 2.0, 2);
  }
}

void Run(Rig& rig, const Biped& b, const std::string& name, Weapon weapon, double lean = 10) {
  Clip& clip = rig.Animate(name);
  Gait gait;
  // By the rule for Gait, the planted foot slides at 80 / (0.4 * 0.5) = 400 units a second, the
  // speed the game has to match. Two feet on the ground for 0.4 of the cycle each cover at most
  // 0.8 of it, so for at least a fifth neither foot is down.
  gait.period = 0.5, gait.stride = 80, gait.lift = 20, gait.bob = 5, gait.lean = lean, gait.contact = 0.4;
  gait.armSwing = 30, gait.forearmSwing = 30;
  Walk(clip, b, gait);
  Arm(clip, weapon);
  Billow(clip, 0.5, 1, 3);
  // The crest dips twice in a cycle, once for each step. The times are written for a period of 0.5
  // and don't follow gait.period.
  clip.Rotate("crest", {{0, 8}, {0.125, 2}, {0.25, 8}, {0.375, 2}, {0.5, 8}});
  const double p = gait.period;
  // The carrying arm moves by bob either side of its hold and ends where it began. For the sword
  // that is 22 - 12 = 10 up to 34 degrees and back.
  auto hold = [&](Hold h, double bob) {
    clip.Rotate("arm_back", {{0, h.arm - bob}, {p / 2, h.arm + bob}, {p, h.arm - bob}});
    clip.Rotate("forearm_back", {{0, h.forearm}, {p / 2, h.forearm + bob}, {p, h.forearm}});
    clip.Rotate("weapon", {{0, h.weapon}, {p, h.weapon}});
  };
  if (weapon == Weapon::Sword) hold(kSwordHold, 12);
  if (weapon == Weapon::Flail) {
    hold(kFlailHold, 10);
    Dangle(clip, {{0, 95}, {p / 2, 80}, {p, 95}});
  }
  if (weapon == Weapon::Shield) hold(kShieldHold, 6);
}

void RollWith(Rig& rig, const Biped& b, const std::string& name, Weapon weapon) {
  Clip& clip = rig.Animate(name);
  // The cloak and the chain below use the same 0.5 seconds as the roll, and the chain returns to
  // 70 as the roll ends.
  Roll(clip, b, 0.5, 24);
  Arm(clip, weapon);
  Billow(clip, 0.5, 0.8, 2);
  if (weapon == Weapon::Flail) Dangle(clip, {{0, 70}, {0.25, 160}, {0.5, 70}});
}

void Hurt(Rig& rig, const Biped& b, const std::string& name, Weapon weapon, double strength = 1) {
  Clip& clip = rig.Animate(name);
  Hit hit;
  // Strength scales the shove and the bends but not the duration, so the crest, chain and arm keys
  // below, written for 0.45 seconds, still fit.
  hit.duration = 0.45, hit.push = 16 * strength, hit.bend = 18 * strength, hit.snap = 26 * strength;
  Recoil(clip, b, hit);
  Arm(clip, weapon);
  Billow(clip, 0.45, 0.5, 2);
  clip.Rotate("crest", {{0, 0}, {0.07, -18, kSmooth}, {0.25, 8}, {0.45, 0}});
  if (weapon == Weapon::Flail) Dangle(clip, {{0, 70}, {0.1, 120}, {0.3, 40}, {0.45, 70}});
  if (weapon == Weapon::Shield) {
    // 35 and 75 are the arm and forearm of kShieldHold written out, so they must change together
    // with it. The shield jerks up by 20 at the blow and settles back.
    clip.Rotate("arm_back", {{0, 35}, {0.07, 55}, {0.3, 40}, {0.45, 35}});
    clip.Rotate("forearm_back", {{0, 75}, {0.07, 85}, {0.45, 75}});
  }
}

// The far hand holds the weapon.
void Strike(Clip& clip, const Biped& b, const std::vector<Blow>& blows) { Swing(clip, b, 1, blows); }

void SwordStrikes(Rig& rig, const Biped& b) {
  const Hold h = kSwordHold;
  // Overhead chop: the blade rises behind the head, falls past level and springs back.
  Clip& chop = rig.Animate("char_sw_attack_1");
  // Each row reads: time, arm, forearm, weapon, torso, head, other arm, lunge, crouch, curve. At
  // 0.12 the arm is up at 150, the torso is turned back by 10 and the body has drawn back 4 and
  // sunk 4; by 0.27 the arm is down at 5 and the body has lunged 12 forward.
  Strike(chop, b,
         {{0, h.arm, h.forearm, h.weapon, 0, 0, 0, 0, 0, kSlowIn},
          {0.12, 150, 40, 30, 10, 6, -30, -4, 4, kFastOut},
          {0.2, 20, 20, -20, -14, -6, 30, 10, 8, kFastOut},
          {0.27, 5, 10, -35, -18, -8, 40, 12, 9, kSmooth},
          {0.5, h.arm, h.forearm, h.weapon, -2, 0, 0, 0, 0, kSmooth}});
  // Backhand sweep: across the body and out.
  Clip& sweep = rig.Animate("char_sw_attack_2");
  // The sweep comes from the elbow: the forearm opens from 100 to -25 between 0.12 and 0.27 while
  // the upper arm rises only from 60 to 80.
  Strike(sweep, b,
         {{0, h.arm, h.forearm, h.weapon, 0, 0, 0, 0, 0, kSlowIn},
          {0.12, 60, 100, 40, 14, 4, -20, -3, 5, kFastOut},
          {0.2, 75, -10, -30, -16, -6, 35, 12, 7, kFastOut},
          {0.27, 80, -25, -45, -20, -8, 45, 14, 8, kSmooth},
          {0.5, h.arm, h.forearm, h.weapon, -2, 0, 0, 0, 0, kSmooth}});
  // Thrust: drawn back, driven straight out.
  Clip& thrust = rig.Animate("char_sw_attack_3");
  // The weapon turns against the arm to keep the thrust straight. Arm, forearm and weapon add up
  // to 85 + 5 - 75 = 15 at 0.19 and 92 + 0 - 80 = 12 at 0.26, so the blade hardly turns while the
  // arm stretches.
  Strike(thrust, b,
         {{0, h.arm, h.forearm, h.weapon, 0, 0, 0, 0, 0, kSlowIn},
          {0.12, -25, 95, -25, 10, 4, 20, -6, 6, kFastOut},
          {0.19, 85, 5, -75, -16, -6, -25, 16, 8, kFastOut},
          {0.26, 92, 0, -80, -19, -8, -30, 18, 9, kSmooth},
          {0.5, h.arm, h.forearm, h.weapon, -2, 0, 0, 0, 0, kSmooth}});
  // Out of a roll: a rising cut from low behind to high in front.
  Clip& rising = rig.Animate("char_sw_attack_4");
  // The number after the curve is the height of both feet off the ground. The cut leaves the floor
  // at 22, sinks to 14 and lands on the last row, where the value is left at 0. The crouch goes
  // from 18 to -4 as the body springs up.
  Strike(rising, b,
         {{0, h.arm, h.forearm, h.weapon, 0, 0, 0, 0, 0, kSlowIn},
          {0.1, -40, 10, -40, -20, -8, 20, -2, 18, kFastOut},
          {0.2, 150, 20, 30, 10, 8, -40, 14, -4, kFastOut, 22},
          {0.28, 165, 25, 40, 14, 10, -50, 16, -6, kSmooth, 14},
          {0.5, h.arm, h.forearm, h.weapon, -2, 0, 0, 0, 0, kSmooth}});
  // The finisher: a long wind-up, a leap and a heavy downward cleave.
  Clip& cleave = rig.Animate("char_sw_attack_5");
  // Only the row at 0.4 is in the air, so the leap is over by 0.47, when the blade comes down.
  // This clip lasts 0.8 seconds, the other four strikes 0.5.
  Strike(cleave, b,
         {{0, h.arm, h.forearm, h.weapon, 0, 0, 0, 0, 0, kSlowIn},
          {0.3, 170, 60, 40, 18, 10, -40, -8, 14, kSmooth},
          {0.4, 175, 50, 40, 10, 8, -60, 6, -6, kFastOut, 34},
          {0.47, 10, 10, -30, -24, -10, 40, 18, 16, kFastOut},
          {0.55, -5, 0, -45, -28, -12, 50, 20, 20, kSmooth},
          {0.8, h.arm, h.forearm, h.weapon, -2, 0, 0, 0, 0, kSmooth}});
  for (const char* name :
       {"char_sw_attack_1", "char_sw_attack_2", "char_sw_attack_3", "char_sw_attack_4", "char_sw_attack_5"}) {
    // Asking for a name already used gives back the clip keyed above, so the names in this list
    // have to match those exactly.
    Clip& clip = rig.Animate(name);
    Arm(clip, Weapon::Sword);
    Billow(clip, 0.5, 0.3, 2);
  }
}

void FlailAttacks(Rig& rig, const Biped& b) {
  const Hold h = kFlailHold;
  // Whirled overhead, brought down on the hit (0.3 to 0.6 s), ball trailing the handle.
  Clip& smash = rig.Animate("char_fiel_attack");
  Strike(smash, b,
         {{0, h.arm, h.forearm, h.weapon, 0, 0, 0, 0, 0, kSlowIn},
          {0.25, 160, 30, 20, 12, 8, -30, -4, 6, kFastOut},
          {0.4, 30, 10, -40, -16, -6, 30, 12, 10, kFastOut},
          {0.5, 10, 5, -50, -20, -8, 40, 14, 12, kSmooth},
          {0.8, 15, 10, -50, -12, -4, 20, 8, 6, kSmooth},
          {1.2, h.arm, h.forearm, h.weapon, 0, 0, 0, 0, 0, kSmooth}});
  // Angles run past 360 instead of wrapping, so the ball keeps turning the same way. It overshoots
  // to 420, swings back to 400 and ends at 430, which is 70 plus one full turn and so matches the
  // idle's chain.
  Dangle(smash,
         {{0, 70}, {0.15, 150}, {0.25, 230}, {0.33, 300}, {0.4, 360}, {0.5, 420, kFastOut}, {0.7, 400}, {1.2, 430}});
  // A full turn of the ball round the body, the body turning into it.
  Clip& round = rig.Animate("char_fiel_attack with round");
  Strike(round, b,
         {{0, h.arm, h.forearm, h.weapon, 0, 0, 0, 0, 0, kSmooth},
          {0.2, 90, 10, -20, 10, 4, -20, -4, 10, kLinear},
          {0.45, 170, 10, 0, 0, 0, 30, 4, 12, kLinear},
          {0.7, 90, 10, -20, -12, -4, 20, 10, 10, kSmooth},
          {1.0, 40, 10, -40, -6, 0, 10, 4, 6, kSmooth},
          {1.2, h.arm, h.forearm, h.weapon, 0, 0, 0, 0, 0, kSmooth}});
  // From 0.2 to 0.8 the chain turns 120 degrees every 0.15 seconds, an even whirl. The end at 790
  // is 70 plus two full turns. No step reaches 180, so the direction of turning stays clear
  // between neighbouring keys.
  Dangle(round, {{0, 70},
                 {0.2, 170, kLinear},
                 {0.35, 290, kLinear},
                 {0.5, 410, kLinear},
                 {0.65, 530, kLinear},
                 {0.8, 650},
                 {1.2, 790}});
  for (const char* name : {"char_fiel_attack", "char_fiel_attack with round"}) {
    Clip& clip = rig.Animate(name);
    Arm(clip, Weapon::Flail);
    Billow(clip, 1.2, 0.4, 2.5);
  }
}

void Crossbow(Rig& rig, const Biped& b, const std::string& name) {
  Clip& clip = rig.Animate(name);
  // Aimed, loosed (recoil), lowered to crank the string back and raised again.
  Strike(clip, b,
         {{0, 80, 5, 0, -6, 4, 75, 0, 2, kSmooth},
          {0.12, 82, 3, 0, -6, 4, 77, 0, 2, kFastOut},
          {0.18, 95, -8, 0, 6, 8, 88, -6, 4, kSmooth},
          {0.35, 80, 5, 0, -2, 4, 75, -2, 3, kSmooth},
          {0.55, 40, 50, 0, -14, -6, 40, 0, 6, kSmooth},
          {0.8, 80, 5, 0, -6, 4, 75, 0, 2, kSmooth}});
  // A Blow has no column for the other forearm, so its bend under the crossbow is keyed here and
  // held for the whole clip.
  clip.Rotate("forearm_front", {{0, 35}, {0.8, 35}});
  // These keys have the same effect as Arm with Weapon::Crossbow. A new weapon slot has to be
  // hidden here as well as there.
  clip.Swap("weapon", {{0, ""}});
  clip.Swap("flail_chain", {{0, ""}});
  clip.Swap("flail_ball", {{0, ""}});
  clip.Swap("shield", {{0, ""}});
  clip.Swap("crossbow", {{0, "crossbow"}});
  Billow(clip, 0.8, 0.1, 1.5);
}

void ShieldMoves(Rig& rig, const Biped& b) {
  const Hold h = kShieldHold;
  // Shield up: raised across the front, drawn over the body.
  const Hold up{70, 20, 0};
  // Moves the shield 4 places later in the drawing order: past the crossbow and the near arm's
  // upper, fore and hand slots, which puts it in front of everything. Adding or removing a slot
  // after the shield in DressPlayer changes this number.
  auto front = [](Clip& clip) { clip.Order({{0, {{"shield", 4}}}}); };
  Clip& block = rig.Animate("char_sh_block");
  // The arm overshoots to 78 and settles at 70. The last row keeps the shield up, so the clip can
  // be held on its final pose while the block lasts.
  Strike(block, b,
         {{0, h.arm, h.forearm, 0, 0, 0, 0, 0, 0, kFastOut},
          {0.12, up.arm + 8, up.forearm, 0, -8, -4, 30, -2, 10, kSmooth},
          {0.3, up.arm, up.forearm, 0, -6, -3, 25, -1, 9, kSmooth}});
  front(block);
  Clip& walk = rig.Animate("char_sh_Walkwithshield");
  Gait gait;
  // With the default contact of 0.62 the planted foot slides at 40 / (0.62 * 0.9), about 72 units
  // a second.
  gait.period = 0.9, gait.stride = 40, gait.lift = 10, gait.bob = 2.5, gait.lean = 6, gait.armSwing = 10;
  Walk(walk, b, gait);
  walk.Rotate("arm_back", {{0, up.arm}, {0.45, up.arm + 3}, {0.9, up.arm}});
  walk.Rotate("forearm_back", {{0, up.forearm}, {0.9, up.forearm}});
  walk.Rotate("arm_front", {{0, 25}, {0.9, 25}});
  front(walk);
  // The charge: gathered behind the shield, then driven forward (looped while it lasts).
  Clip& impulse = rig.Animate("char_sh_dash_impulso");
  // The body first gathers, 10 back and 18 down, then drives forward. It ends with the torso at
  // -24, the same forward tilt as the charge's lean of 24, so the looped dash can take over.
  Strike(impulse, b,
         {{0, h.arm, h.forearm, 0, 0, 0, 0, 0, 0, kSlowIn},
          {0.2, up.arm, up.forearm, 0, -20, -6, 30, -10, 18, kFastOut},
          {0.32, up.arm, up.forearm, 0, -28, -8, 35, 14, 10, kSmooth},
          {0.45, up.arm, up.forearm, 0, -24, -8, 30, 8, 8, kSmooth}});
  front(impulse);
  Clip& dash = rig.Animate("char_sh_dash_2");
  Gait charge;
  // The planted foot slides at 80 / (0.4 * 0.4) = 500 units a second, faster than the run's 400.
  charge.period = 0.4, charge.stride = 80, charge.lift = 16, charge.bob = 4, charge.lean = 24, charge.contact = 0.4;
  charge.armSwing = 12;
  Walk(dash, b, charge);
  dash.Rotate("arm_back", {{0, up.arm}, {0.2, up.arm + 4}, {0.4, up.arm}});
  dash.Rotate("forearm_back", {{0, up.forearm}, {0.4, up.forearm}});
  front(dash);
  // The charge stopped by an enemy: jolted back behind the shield.
  Clip& stopped = rig.Animate("char_sh_dash_1");
  // Starts from the charge's tilt of -24, is thrown back to 14 by the jolt and ends on kShieldHold
  // with the shield lowered.
  Strike(stopped, b,
         {{0, up.arm, up.forearm, 0, -24, -8, 30, 6, 8, kFastOut},
          {0.08, up.arm + 20, up.forearm + 10, 0, 14, 16, 10, -14, 12, kSmooth},
          {0.25, up.arm - 4, up.forearm, 0, -6, -2, 20, -6, 10, kSmooth},
          {0.5, h.arm, h.forearm, 0, 0, 0, 0, 0, 0, kSmooth}});
  front(stopped);
  // Hit while blocking: shoved back, shield still up.
  Clip& back = rig.Animate("char_sh_back_damage");
  // The first and last rows are equal and close to the final pose of the block, so the guard can
  // carry on after the hit.
  Strike(back, b,
         {{0, up.arm, up.forearm, 0, -6, -3, 25, 0, 8, kFastOut},
          {0.07, up.arm + 25, up.forearm + 15, 0, 16, 20, 5, -18, 14, kSmooth},
          {0.22, up.arm - 5, up.forearm, 0, -8, -4, 25, -8, 10, kSmooth},
          {0.45, up.arm, up.forearm, 0, -6, -3, 25, 0, 8, kSmooth}});
  front(back);
  for (const char* name : {"char_sh_block", "char_sh_Walkwithshield", "char_sh_dash_impulso", "char_sh_dash_2",
                           "char_sh_dash_1", "char_sh_back_damage"}) {
    Clip& clip = rig.Animate(name);
    Arm(clip, Weapon::Shield);
    // The three clips with "dash" in their names let the cloak stream out fully; the others use
    // 0.3. Renaming a clip can therefore change how its cloak moves.
    Billow(clip, 0.4, std::string(name).find("dash") != std::string::npos ? 1 : 0.3, 2);
  }
}

// Bones come first, because the slots made by DressPlayer hang on them.
void DressAll(Rig& rig, const Biped& b) {
  BuildPlayerBones(rig, b);
  DressPlayer(rig, b);
}

// These names are what the game asks for, so they must stay exactly as written, including the
// spaces and mixed capitals. The clips don't depend on one another, except that each weapon's set
// is meant to share its hold.
void AnimatePlayer(Rig& rig, const Biped& b) {
  Idle(rig, b, "char_sw_idle", Weapon::Sword);
  Idle(rig, b, "char_fiel_idle", Weapon::Flail);
  Idle(rig, b, "char_sh_idleescudolateral", Weapon::Shield);
  Run(rig, b, "char_sw_run", Weapon::Sword);
  Run(rig, b, "char_fiel_run", Weapon::Flail);
  Run(rig, b, "char_sh_run", Weapon::Shield, 8);
  RollWith(rig, b, "char_sw_roll", Weapon::Sword);
  RollWith(rig, b, "char_fiel_roll", Weapon::Flail);
  SwordStrikes(rig, b);
  FlailAttacks(rig, b);
  ShieldMoves(rig, b);
  Crossbow(rig, b, "char_sw_crossbow_attack");
  Crossbow(rig, b, "char_fiel_crossbow_attack");
  Crossbow(rig, b, "char_sh_crossbow_attack");
  Hurt(rig, b, "char_sw_damage", Weapon::Sword);
  Hurt(rig, b, "char_fiel_damage", Weapon::Flail);
  Hurt(rig, b, "char_sh_damage", Weapon::Shield);
}

// Fields left out keep their defaults, and those given must follow the order of BipedShape. The
// leg needs some slack: hip to ankle is 91 - 6 = 85 in height, while thigh and shin reach 44 + 43
// = 87, so an ankle can stand about 18 to the side of its hip before the leg is straight.
constexpr BipedShape kPlayer{.facing = 1,
                             .hipHeight = 91,
                             .thigh = 44,
                             .shin = 43,
                             .ankle = 6,
                             .stance = 8,
                             .torso = 53,
                             .lean = 3,
                             .head = 36,
                             .shoulderDrop = 9,
                             .shoulderGap = 8,
                             .upperArm = 30,
                             .forearm = 28,
                             .armHang = 6,
                             .elbow = 14};

}  // namespace

// The values fill Recipe by position: name, scale, shape, then the functions that paint, dress and
// animate.
Rig BuildPlayer() { return Assemble({"Main_char", 180, kPlayer, PaintPlayer, DressAll, AnimatePlayer}); }

}  // namespace SpineGen
