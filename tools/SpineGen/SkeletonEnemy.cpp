// The skeleton enemy, facing left: thin, jagged and stooped, a bone club in the near hand.
// One rig carries all six variants; each variant's animations ("Skeleton{s}/Ske_0{s}_...")
// key its headgear, cloth, armour and eyes as attachments and its size on the base bone,
// so the variant the game rolls (the behaviour's skin) shows by the names it plays.
#include <cmath>

#include "Characters.h"
#include "Common/Shapes.h"
#include "Motion.h"
#include "Parts.h"

namespace SpineGen {

namespace {

constexpr std::uint32_t kIvory = 0xE8DFC8, kBoneShade = 0x3A3048, kSocket = 0x1A1420;

// One look of the shared rig. The strings are attachment keys, and an empty one leaves its slot
// bare. The size scales the base bone, so it enlarges the whole figure and not single parts.
struct Variant {
  int number;
  const char *headgear, *mantle, *loin, *ribs;
  double size;
  bool glow;
};

const Variant kVariants[] = {
    {1, "hg_rag", "mt_rag", "ln_rag", "ribs", 1.0, false},
    {2, "hg_verdigris", "", "ln_verdigris", "ribs", 1.0, false},
    {3, "hg_horned", "mt_iron", "ln_iron", "ribs_broad", 1.06, false},
    {4, "hg_hood", "mt_hood", "ln_violet", "ribs", 0.95, false},
    {5, "hg_gilded", "mt_gold", "ln_gold", "ribs_broad", 1.02, false},
    {6, "hg_crown", "mt_royal", "ln_royal", "ribs_broad", 230.0 / 170.0, true},
};

// A long bone: a shaft with knobbed ends, upright, filling its picture.
Shape LongBone(double h, double shaft, double knob) {
  // Keeps the knobs inside a picture of height h. For the upper arm (h 36, knob 4) the shaft ends
  // at 13 and -13; the highest knob reaches 13 + 1 + 3.2 = 17.2 and the lowest -17, within the
  // limits of 18.
  const double top = h / 2 - knob - 1, bottom = -h / 2 + knob + 1;
  return Union({Taper(0, top, shaft, 0, bottom, shaft * 0.85), Circle(-knob * 0.45, top, knob),
                Circle(knob * 0.45, top + 1, knob * 0.8), Circle(-knob * 0.4, bottom, knob * 0.85),
                Circle(knob * 0.4, bottom - 1, knob * 0.75)});
}

// Paints the bones all variants have in common. Apart from the two rib cages and the glowing eyes,
// nothing here depends on the variant; the differences come from PaintGear.
void PaintBones(Rig& rig) {
  const CelTones bone = Tones(kIvory, kBoneShade);
  const Colour socket = Hex(kSocket);
  rig.Paint("skull", 40, 42, [=](Pen& p) {
    p.Cel(Union({Oval(2, 5, 15, 14), Poly({{-14, 0}, {-16, -8}, {-9, -14}, {4, -12}, {10, -4}}, 2)}), bone);
    p.Fill(Oval(-7, 0, 4.5, 4), socket);
    p.Fill(Oval(3, 1, 3.5, 3.8), socket);
    p.Fill(Poly({{-14, -5}, {-11, -5}, {-12, -9}}), socket);
    p.Fill(Taper(6, 12, 0.6, 12, 4, 0.6), Hex(0x8A8096));
  });
  rig.Paint("jaw", 24, 14, [=](Pen& p) {
    p.Cel(Poly({{-10, 3}, {8, 4}, {9, -1}, {2, -4}, {-9, -3}}, 1.5), bone, 1.5);
    for (int i = 0; i < 4; ++i) p.Fill(Box(-8 + i * 3.2, 3.5, 1, 1.6), Hex(0xF6F0E0));
  });
  rig.Paint("eyes_glow", 20, 10, [=](Pen& p) {
    p.Fill(Circle(-5, 0, 3.5), Hex(0x60FFB0, 0.45));
    p.Fill(Circle(5, 0.5, 3), Hex(0x60FFB0, 0.45));
    p.Fill(Circle(-5, 0, 1.8), Hex(0xD8FFE8));
    p.Fill(Circle(5, 0.5, 1.5), Hex(0xD8FFE8));
  });
  // Returns a painter for a rib cage of the given width, so the normal and broad versions share
  // one drawing. The inner lambda copies w and the tones, since w is gone once the outer call has
  // returned.
  auto ribs = [=](double w) {
    return [=](Pen& p) {
      p.Cel(Taper(7, 22, 3, 8, -22, 3), bone, 1.5);  // the spine, at the back
      for (int i = 0; i < 5; ++i) {
        // The five ribs sit 7.5 apart and get shorter downward by 9 percent of the width per step:
        // at width 24 the top one has a reach of 24 and the lowest, at y = -14, about 15.4.
        const double y = 16 - i * 7.5, reach = w * (1 - i * 0.09);
        p.Cel(
            Union(Taper(7, y, 2.2, -reach * 0.55, y - 3, 2), Taper(-reach * 0.55, y - 3, 2, -reach * 0.75, y - 8, 1.6)),
            bone, 1.5);
      }
      p.Cel(Taper(-w * 0.7, 14, 2, -w * 0.62, -8, 1.6), bone, 1.5);  // the breastbone
    };
  };
  rig.Paint("ribs", 40, 52, ribs(24));
  rig.Paint("ribs_broad", 48, 54, ribs(30));
  rig.Paint("pelvis", 34, 22, [=](Pen& p) {
    p.Cel(Union(Oval(0, 2, 13, 7), Poly({{-12, 0}, {12, 0}, {6, -9}, {-6, -9}}, 1)), bone, 1.5);
    p.Fill(Oval(-2, 0, 4, 3), socket);
  });
  rig.Paint("humerus", 12, 36, [=](Pen& p) { p.Cel(LongBone(36, 2.6, 4), bone, 1.5); });
  rig.Paint("radius", 12, 34, [=](Pen& p) {
    p.Cel(Union(Taper(-1.5, 13, 2, -1.5, -13, 1.8), Taper(2, 12, 1.6, 1.5, -12, 1.6)), bone, 1.4);
  });
  rig.Paint("claw", 16, 16, [=](Pen& p) {
    p.Cel(Union({Circle(0, 3, 4), Taper(0, 2, 1.3, -5, -6, 0.8), Taper(0, 2, 1.3, 0, -7, 0.8),
                 Taper(0, 2, 1.3, 5, -5, 0.8)}),
          bone, 1.3);
  });
  rig.Paint("femur", 14, 46, [=](Pen& p) { p.Cel(LongBone(46, 3.2, 4.8), bone, 1.5); });
  rig.Paint("tibia", 13, 44, [=](Pen& p) { p.Cel(LongBone(44, 2.8, 4.2), bone, 1.5); });
  rig.Paint("foot_bones", 26, 10, [=](Pen& p) {
    p.Cel(Union({Circle(8, 1, 3.5), Taper(7, 0, 2, -9, -1, 1.5), Taper(6, 0, 1.5, -10, 2, 1.2)}), bone, 1.4);
  });
  rig.Paint("club", 20, 66, [=](Pen& p) {
    p.Cel(LongBone(64, 3.5, 7.5), Tones(0xD8CCAE, kBoneShade), 2);
    p.Fill(Taper(-2, 12, 0.6, 1, 2, 0.6), Hex(0x6A5E70));
  });
}

// Pieces of one variant share a set of tones, such as rust for the rag hood, mantle and loincloth,
// so recolouring a set here changes all its pieces. The names are the ones kVariants refers to.
void PaintGear(Rig& rig) {
  const CelTones rust = Tones(0x9A4A22, 0x2A1008), verdigris = Tones(0x4FA38A, 0x10302A);
  const CelTones iron = Tones(0x5A5E66, 0x14161C), violet = Tones(0x6A3A8C, 0x1E0E2C);
  const CelTones gold = Tones(0xE0B040, 0x3A2808), royal = Tones(0x7A1424, 0x240408);
  const CelTones horn = Tones(0xD8CFB8, 0x2A2420);
  rig.Paint("hg_rag", 46, 34, [=](Pen& p) {
    p.Cel(Cut(Oval(2, 2, 17, 11), Box(0, -10, 30, 7)), rust, 2);
    p.Cel(Union(Taper(16, -2, 3, 22, -13, 1.5), Taper(16, -2, 2.5, 19, -15, 1.2)), rust, 1.5);
  });
  rig.Paint("hg_verdigris", 48, 44, [=](Pen& p) {
    p.Cel(Union(Oval(2, 6, 18, 16), Poly({{16, 4}, {19, -14}, {12, -17}, {8, -6}})), verdigris);
    p.Fill(Poly({{-20, 2}, {-8, 2}, {-8, -10}, {-14, -14}}), Hex(0x15201E));
    p.Fill(Taper(-12, 16, 1, 14, 16, 1), Hex(0x9ADCC4));
  });
  rig.Paint("hg_horned", 66, 50, [=](Pen& p) {
    p.Cel(Union(Taper(10, 6, 4.5, 26, 18, 3), Taper(26, 18, 3, 28, 23, 1)), horn, 1.8);
    p.Cel(Union(Taper(-6, 8, 4.5, -22, 19, 3), Taper(-22, 19, 3, -27, 21, 1)), horn, 1.8);
    p.Cel(Union(Oval(2, 0, 18, 15), Box(2, -8, 19, 5, 2)), iron);
    p.Fill(Box(-10, -6, 6, 2), Hex(0x101216));
    // Multiplying by 7.0 spaces five rivets evenly around x = 2, at -12, -5, 2, 9 and 16.
    for (int i = -2; i <= 2; ++i) p.Fill(Circle(2 + i * 7.0, -8, 1.4), Hex(0xA0A6B0));
  });
  rig.Paint("hg_hood", 54, 64, [=](Pen& p) {
    p.Cel(Poly({{-4, 30}, {14, 26}, {24, 8}, {24, -24}, {10, -30}, {-8, -28}, {-22, -10}, {-20, 12}}, 3), violet);
    p.Fill(Oval(-10, -2, 10, 14), Hex(0x140A1C));
  });
  rig.Paint("hg_gilded", 50, 52, [=](Pen& p) {
    p.Cel(Union(Taper(12, 16, 3, 22, 24, 2), Taper(22, 24, 2, 10, 26, 1.5)), royal, 1.5);
    p.Cel(Union(Oval(2, 4, 18, 16), Poly({{-18, 0}, {-16, -16}, {-8, -18}, {-6, -6}})), gold);
    p.Fill(Poly({{-20, 2}, {-9, 3}, {-10, -8}}), Hex(0x1C1408));
    p.Fill(Taper(-14, 10, 1, 14, 14, 1), Hex(0xFFE8A0));
  });
  rig.Paint("hg_crown", 44, 26, [=](Pen& p) {
    p.Cel(Union({Box(0, -5, 17, 5, 1),
                 Poly({{-17, -2}, {-13, 11}, {-8, 0}, {-3, 12}, {2, 0}, {7, 12}, {11, 0}, {16, 11}, {17, -2}})}),
          gold, 1.8);
    p.Fill(Circle(-3, -5, 2.2), Hex(0x40FFA0));
    p.Fill(Circle(8, -5, 2), Hex(0xE03040));
  });
  rig.Paint("mt_rag", 46, 40, [=](Pen& p) {
    p.Cel(Poly({{-12, 18}, {14, 16}, {20, 2}, {16, -16}, {11, -8}, {7, -18}, {2, -6}, {-3, -14}, {-8, 0}, {-16, 6}}, 1),
          rust, 1.8);
  });
  rig.Paint("mt_iron", 40, 30, [=](Pen& p) {
    p.Cel(Union(Oval(4, 4, 14, 10), Oval(-6, 0, 9, 7)), iron);
    for (int i = 0; i < 3; ++i) p.Fill(Circle(-2 + i * 6.0, 0, 1.4), Hex(0xA0A6B0));
  });
  rig.Paint("mt_hood", 50, 56, [=](Pen& p) {
    p.Cel(Poly({{-10, 26}, {16, 24}, {22, 0}, {20, -26}, {12, -18}, {6, -27}, {-2, -16}, {-10, -24}, {-16, 2}}, 2),
          violet);
  });
  rig.Paint("mt_gold", 40, 44, [=](Pen& p) {
    p.Cel(Poly({{-14, 20}, {12, 20}, {16, 6}, {14, -14}, {-12, -18}, {-18, -2}}, 3), gold);
    p.Fill(Taper(-6, 12, 1, -10, -10, 1), Hex(0x9A7020));
  });
  rig.Paint("mt_royal", 56, 70, [=](Pen& p) {
    p.Cel(Poly({{-8, 33}, {18, 31}, {26, -4}, {24, -33}, {10, -29}, {-2, -34}, {-12, -26}, {-14, 4}}, 2), royal);
    p.Cel(Oval(4, 30, 14, 4), gold, 1.5);
  });
  // Draws either a belt with five hanging plates or a ragged cloth from the same call. The outer
  // lambda may hold references because it runs within this function; the painter inside copies its
  // tones and flag, which are parameters that end with the call.
  auto loin = [&](const char* name, CelTones tones, bool plates) {
    rig.Paint(name, 36, 34, [=](Pen& p) {
      if (plates) {
        for (int i = -2; i <= 2; ++i) p.Cel(Box(i * 6.0, -2, 2.6, 12, 1.5), tones, 1.4);
        p.Cel(Box(0, 11, 16, 3, 1), tones, 1.5);
      } else {
        p.Cel(Poly({{-14, 14}, {14, 14}, {12, -4}, {8, -14}, {4, -6}, {0, -16}, {-5, -6}, {-9, -13}, {-13, -2}}, 1),
              tones, 1.8);
      }
    });
  };
  loin("ln_rag", rust, false);
  loin("ln_verdigris", verdigris, false);
  loin("ln_iron", iron, true);
  loin("ln_violet", violet, false);
  loin("ln_gold", gold, true);
  loin("ln_royal", royal, false);
}

// Builds one set of slots for all variants and hangs the alternatives into them as attachments of
// the same slot, so a slot shows one of them at a time and Dress can choose by key. The order of
// the slots is the drawing order, from the far arm to the near one.
void DressSkeleton(Rig& rig, const Biped& b) {
  rig.Bone("jaw", "head", b.neck.x - 2, b.neck.y + 8, 180);
  // The club hangs on along the forearm, a little further forward.
  const double club = -90 + b.f * (b.shape.armHang + b.shape.elbow + 20);
  const Vec end = Along(b.wrist[0], club, 56);
  // A child of the near hand, so the club follows each arm movement and can still be turned by
  // itself, as the death clip does. The tip bone marks the far end, 56 units along.
  rig.Bone("weapon", "hand_front", b.wrist[0].x, b.wrist[0].y, club, 56);
  rig.Bone("weapon_tip", "weapon", end.x, end.y, club);
  Shadow(rig, 90);
  // The far side first, then the body, then the near side with the club.
  const ArmLook arm{"humerus", "radius", "claw", {0, -4}};
  // The empty third name leaves out the cannon picture that the satyr's goat legs have at this
  // place.
  const LegLook leg{"femur", "tibia", "", "foot_bones", {-6, -1}};
  DressArm(rig, b, 1, arm);
  DressLeg(rig, b, 1, leg);
  const Vec chest{(b.pelvis.x + b.neck.x) / 2, (b.pelvis.y + b.neck.y) / 2 + 4};
  const double chestTurn = Heading(b.pelvis, b.neck) - 90;
  rig.Slot("ribs", "torso");
  // Both rib cages take the same place and turn, so switching between them does not shift the
  // chest. The first one registered is what the setup pose shows.
  rig.Region("ribs", "ribs", "ribs", chest.x, chest.y, chestTurn);
  rig.Region("ribs", "ribs_broad", "ribs_broad", chest.x, chest.y, chestTurn);
  rig.Slot("pelvis", "pelvis");
  rig.Region("pelvis", "pelvis", "pelvis", 0, b.pelvis.y - 2);
  rig.Slot("loin", "pelvis");
  // Each variant has its own loincloth, so the table itself supplies the keys, which double as
  // picture names.
  for (const Variant& v : kVariants) rig.Region("loin", v.loin, v.loin, 0, b.pelvis.y - 12);
  rig.Slot("mantle", "torso");
  // Most mantles hang from a point just under the neck, with offsets that suit their different
  // picture sizes. The gold one is a chest plate and is placed from the chest's centre instead.
  const Vec shoulders{b.neck.x - 2, b.neck.y - 12};
  rig.Region("mantle", "mt_rag", "mt_rag", shoulders.x, shoulders.y, chestTurn);
  rig.Region("mantle", "mt_iron", "mt_iron", shoulders.x + 4, shoulders.y + 2, chestTurn);
  rig.Region("mantle", "mt_hood", "mt_hood", shoulders.x + 2, shoulders.y - 6, chestTurn);
  rig.Region("mantle", "mt_gold", "mt_gold", chest.x - 2, chest.y + 4, chestTurn);
  rig.Region("mantle", "mt_royal", "mt_royal", shoulders.x + 8, shoulders.y - 14, chestTurn);
  DressLeg(rig, b, 0, leg);
  const Vec skull{b.neck.x - 8, b.neck.y + 18};
  // Made before the skull, so the upper edge of the jaw disappears behind it and stays hidden as
  // the jaw swings.
  rig.Slot("jaw", "jaw");
  rig.Region("jaw", "jaw", "jaw", skull.x - 4, skull.y - 16);
  rig.Slot("skull", "head");
  rig.Region("skull", "skull", "skull", skull.x, skull.y);
  rig.Slot("eyes", "head");
  rig.Region("eyes", "eyes_glow", "eyes_glow", skull.x - 2, skull.y);
  // Without this the glow, being the first attachment of its slot, would show in the setup pose.
  // The slot lies between skull and headgear, so a helmet covers the eyes where they overlap.
  rig.Show("eyes", "");
  rig.Slot("headgear", "head");
  rig.Region("headgear", "hg_rag", "hg_rag", skull.x + 1, skull.y + 8);
  rig.Region("headgear", "hg_verdigris", "hg_verdigris", skull.x + 1, skull.y + 5);
  rig.Region("headgear", "hg_horned", "hg_horned", skull.x + 1, skull.y + 10);
  rig.Region("headgear", "hg_hood", "hg_hood", skull.x + 4, skull.y - 2);
  rig.Region("headgear", "hg_gilded", "hg_gilded", skull.x + 1, skull.y + 7);
  rig.Region("headgear", "hg_crown", "hg_crown", skull.x + 3, skull.y + 19);
  rig.Slot("club", "weapon");
  // The club is painted 64 units long. Centred 24 along from the wrist, it ends at 24 + 32 = 56,
  // exactly at the tip bone, and 8 units of handle stick out behind the hand.
  const Vec middle = Along(b.wrist[0], club, 24);
  rig.Region("club", "club", "club", middle.x, middle.y, club - 90);
  // The near arm comes last so that its claw is drawn over the club it grips.
  DressArm(rig, b, 0, arm);
}

// What makes a variant: keyed at the start of each of its animations.
void Dress(Clip& clip, const Variant& v) {
  // All five slots are keyed, also where the variant shows nothing, so a clip states its complete
  // look and does not depend on the one played before. The scale replaces any earlier scale
  // timeline of the base bone, so Dress has to run after the movement is written.
  clip.Swap("headgear", {{0, v.headgear}});
  clip.Swap("mantle", {{0, v.mantle}});
  clip.Swap("loin", {{0, v.loin}});
  clip.Swap("ribs", {{0, v.ribs}});
  clip.Swap("eyes", {{0, v.glow ? "eyes_glow" : ""}});
  clip.Scale("base", {{0, v.size, v.size}});
}

// The club lifts high, comes down past level with a follow-through, and returns.
const std::vector<Blow> kClubSwing = {{0, 0, 0, 0, 0, 0, 0, 0, 0, kSlowIn},
                                      {0.12, 150, 50, -40, 16, 10, -20, -6, 2, kFastOut},
                                      {0.2, 60, 10, 10, -18, -10, 20, 12, 12, kFastOut},
                                      {0.26, 30, 0, -5, -24, -12, 30, 14, 14, kSmooth},
                                      {0.55, 0, 0, 0, 0, 0, 0, 0, 0, kSmooth}};

// Hammering the ground with the club, over and over.
void Drill(Clip& clip, const Biped& b) {
  std::vector<Blow> blows;
  // Two blows, 0.45 seconds apart, use the same three poses: raised, struck, slight rebound. The
  // keys fall at 0, 0.2, 0.28, 0.45, 0.65 and 0.73.
  for (int k = 0; k < 2; ++k) {
    const double t = k * 0.45;
    blows.push_back({t, 120, 40, -30, 6, 6, 0, 0, 4, kSlowIn});
    blows.push_back({t + 0.2, 20, -10, -40, -30, -14, 15, 4, 16, kFastOut});
    blows.push_back({t + 0.28, 24, -6, -35, -27, -12, 15, 4, 14, kSmooth});
  }
  // Repeats the raised pose of the first key at 0.9, so the loop closes without a jump. A change
  // to that pose has to be made in both places.
  blows.push_back({0.9, 120, 40, -30, 6, 6, 0, 0, 4, kSmooth});
  Swing(clip, b, 0, blows);
}

void Animate(Rig& rig, const Biped& b, const Variant& v) {
  // Variant 3 gives "Skeleton3/Ske_03_". The zero is fixed text, so the pattern holds for
  // one-digit numbers.
  const std::string prefix = "Skeleton" + std::to_string(v.number) + "/Ske_0" + std::to_string(v.number) + "_";
  Clip& attack = rig.Animate(prefix + "Attack");
  Swing(attack, b, 0, kClubSwing);
  // The jaw's time equals the last key of kClubSwing, 0.55, so both end together.
  Wobble(attack, "jaw", 0.55, 1, -14);
  Clip& damaged = rig.Animate(prefix + "Damaged");
  Hit hit;
  hit.duration = 0.4, hit.push = 16, hit.bend = 22, hit.snap = 30, hit.fling = 40;
  Recoil(damaged, b, hit);
  Wobble(damaged, "jaw", 0.4, 2, -14);
  Clip& death = rig.Animate(prefix + "Death");
  Fall fall;
  fall.duration = 1.3, fall.lieHeight = 8;
  Collapse(death, b, fall);
  // The jaw and weapon keys come after Collapse so that they take precedence for their bones. The
  // weapon stays in line until 0.5 and then tips over, and both bones remain where the fall leaves
  // them.
  death.Rotate("jaw", {{0, 0}, {0.3, -25}, {0.75, -10}, {0.9, -30}, {1.3, -30}});
  death.Rotate("weapon", {{0, 0}, {0.5, 0}, {0.75, 60}, {1.3, 70}});
  Clip& drilling = rig.Animate(prefix + "Drilling");
  Drill(drilling, b);
  Clip& idle = rig.Animate(prefix + "Idle");
  Breathe(idle, b, 1.6, 3, 5);
  Wobble(idle, "jaw", 1.6, 2, -14);
  Clip& walk = rig.Animate(prefix + "Walk");
  Gait gait;
  gait.period = 0.62, gait.stride = 64, gait.lift = 12, gait.bob = 4, gait.lean = 6, gait.armSwing = 18;
  gait.contact = 0.6;
  gait.torsoTwist = 3;
  Walk(walk, b, gait);
  // Placed after Walk because it replaces any swing written for this forearm. The club arm then
  // moves by just 10 degrees, with keys at the start, middle and end of the 0.62 period.
  walk.Rotate("forearm_front", {{0, -20}, {0.31, -10}, {0.62, -20}});
  // Asks for the six clips again by name and relies on Animate handing back those already made.
  // The list must therefore match the names above; a clip missing from it would not set its
  // variant's look.
  for (const char* kind : {"Attack", "Damaged", "Death", "Drilling", "Idle", "Walk"})
    Dress(rig.Animate(prefix + kind), v);
}

// Joins both sets of pictures into the single paint function that Assemble takes.
void PaintSkeleton(Rig& rig) {
  PaintBones(rig);
  PaintGear(rig);
}

// Writes six clips for each of the six variants into one rig, 36 in all; the name prefix keeps
// them apart.
void AnimateAll(Rig& rig, const Biped& b) {
  for (const Variant& v : kVariants) Animate(rig, b, v);
}

// Thigh, shin and ankle add up to 87 against a hip height of 80, which leaves the knees some bend.
// The cannon fields are not set and keep the defaults of BipedShape, in line with the empty cannon
// picture in DressSkeleton.
constexpr BipedShape kSkeleton{.facing = -1,
                               .hipHeight = 80,
                               .thigh = 42,
                               .shin = 40,
                               .ankle = 5,
                               .stance = 9,
                               .hipGap = 5,
                               .torso = 54,
                               .lean = 24,
                               .head = 42,
                               .headLean = 4,
                               .shoulderDrop = 8,
                               .shoulderGap = 8,
                               .upperArm = 32,
                               .forearm = 30,
                               .armHang = 14,
                               .elbow = 18};

}  // namespace

// The 170 here is the divisor in the last variant's size, so changing it alone would also change
// how large that variant appears.
Rig BuildSkeleton() { return Assemble({"Skeleton", 170, kSkeleton, PaintSkeleton, DressSkeleton, AnimateAll}); }

}  // namespace SpineGen
