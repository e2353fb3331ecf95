/*
 * Builds two-legged skeletons and turns short descriptions of movement into keyframes. BuildBiped
 * places the bones and records the setup pose in a Biped, which the dressing and animation
 * functions then read. Most clips are made in two halves: Stances give pelvis and ankle positions,
 * which Legs solves into joint turns, and Beats holds the turns of the upper body. Both halves end
 * in Beats, which writes one track per bone, so they must not key the same bone in the same way.
 * Forward offsets and turns carry the factor f, 1 facing right and -1 facing left.
 */
#include "Motion.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Parts.h"

namespace SpineGen {

// Index 0 is the front limb and 1 the back one in each per-side array, and these words end the
// bone names.
const std::array<std::string, 2> kSide = {"front", "back"};

namespace {

constexpr double kPi = 3.14159265358979323846;

Vec Dir(double degrees) { return {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)}; }
Vec Add(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec Sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec Times(Vec a, double k) { return {a.x * k, a.y * k}; }
double AngleOf(Vec v) { return std::atan2(v.y, v.x) * 180 / kPi; }
Vec Turn(Vec v, double degrees) {
  const Vec d = Dir(degrees);
  return {v.x * d.x - v.y * d.y, v.x * d.y + v.y * d.x};
}

// Angles here are absolute, in degrees counterclockwise from the x axis; LegTurns makes them
// relative to the parent bones.
struct Leg {
  double thigh, shin, cannon, foot;
  Vec knee, hock;
};

// Two-bone reach from the hip to the hock (the ankle when there is no cannon); knees
// point the way the body faces.
Leg Solve(const Biped& b, Vec hip, Vec ankle, double tilt) {
  const BipedShape& s = b.shape;
  Leg leg{};
  Vec hock = ankle;
  // The cannon keeps a fixed slant in the world, so the hock is found straight from the ankle, up
  // and, for a positive tilt, behind it. Thigh and shin then reach for the hock.
  if (s.cannon > 0)
    hock = Add(ankle,
               {-b.f * s.cannon * std::sin(s.cannonTilt * kPi / 180), s.cannon * std::cos(s.cannonTilt * kPi / 180)});
  const Vec d = Sub(hock, hip);
  // Keeps the triangle of thigh, shin and reach possible and the divisor below above zero. For
  // lengths 92 and 88 the reach stays within 4.01 and 179.99; a target further off is aimed at but
  // not touched.
  const double reach = std::clamp(std::hypot(d.x, d.y), std::fabs(s.thigh - s.shin) + 0.01, s.thigh + s.shin - 0.01);
  // The law of cosines gives the angle at the hip between the thigh and the line to the hock. With
  // 92, 88 and a reach of 174.4 it is about 14 degrees, and adding it with the sign of f puts the
  // knee in front.
  const double bend =
      std::acos(std::clamp((s.thigh * s.thigh + reach * reach - s.shin * s.shin) / (2 * s.thigh * reach), -1.0, 1.0)) *
      180 / kPi;
  leg.thigh = AngleOf(d) + b.f * bend;
  leg.knee = Add(hip, Times(Dir(leg.thigh), s.thigh));
  leg.shin = AngleOf(Sub(hock, leg.knee));
  leg.hock = hock;
  leg.cannon = s.cannon > 0 ? AngleOf(Sub(ankle, hock)) : leg.shin;
  // Set from the ground and not from the shin, so a foot with no tilt stays level however the leg
  // bends. A positive tilt raises the toes.
  leg.foot = (b.f > 0 ? 0 : 180) + b.f * tilt;
  return leg;
}

}  // namespace

// Brings an angle into -180 to 180 so that a key takes the short way round: 270 becomes -90 and
// -200 becomes 160.
double Wrap(double degrees) {
  double d = std::fmod(degrees, 360);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// Bones are placed by world position and angle, each parent before its children. The base bone
// sits on the floor between the feet, so turning it topples the whole body, while turning the
// pelvis leaves base where it is. The floor bone must exist already.
Biped BuildBiped(Rig& rig, const BipedShape& shape) {
  Biped b;
  b.shape = shape;
  b.f = shape.facing >= 0 ? 1 : -1;
  const double f = b.f;
  b.pelvis = {0, shape.hipHeight};
  rig.Bone("base", "floor", 0, 0);
  rig.Bone("pelvis", "base", b.pelvis.x, b.pelvis.y);
  for (int i = 0; i < 2; ++i) {
    const double side = i == 0 ? 1 : -1;
    b.hip[i] = {f * side * shape.hipGap / 2, shape.hipHeight};
    b.ankle[i] = {f * side * shape.stance, shape.ankle};
    const Leg leg = Solve(b, b.hip[i], b.ankle[i], 0);
    b.knee[i] = leg.knee;
    b.thighAngle[i] = leg.thigh, b.shinAngle[i] = leg.shin, b.cannonAngle[i] = leg.cannon, b.footAngle[i] = leg.foot;
    const std::string& n = kSide[i];
    rig.Bone("thigh_" + n, "pelvis", b.hip[i].x, b.hip[i].y, leg.thigh, shape.thigh);
    rig.Bone("shin_" + n, "thigh_" + n, leg.knee.x, leg.knee.y, leg.shin, shape.shin);
    std::string last = "shin_" + n;
    if (shape.cannon > 0) {
      rig.Bone("cannon_" + n, last, leg.hock.x, leg.hock.y, leg.cannon, shape.cannon);
      last = "cannon_" + n;
    }
    rig.Bone("foot_" + n, last, b.ankle[i].x, b.ankle[i].y, leg.foot, 10);
  }
  // Upright is 90 degrees and a positive lean tips forward: 12 gives 78 facing right and 102
  // facing left. The head's lean is likewise measured from upright and not from the torso.
  b.torsoAngle = 90 - f * shape.lean;
  b.neck = Add(b.pelvis, Times(Dir(b.torsoAngle), shape.torso));
  rig.Bone("torso", "pelvis", b.pelvis.x, b.pelvis.y, b.torsoAngle, shape.torso);
  b.headAngle = 90 - f * shape.headLean;
  rig.Bone("head", "torso", b.neck.x, b.neck.y, b.headAngle, shape.head);
  const Vec top = Add(b.neck, Times(Dir(b.headAngle), shape.head));
  rig.Bone("top", "head", top.x, top.y, b.headAngle);
  const Vec shoulders = Sub(b.neck, Times(Dir(b.torsoAngle), shape.shoulderDrop));
  for (int i = 0; i < 2; ++i) {
    const double side = i == 0 ? 1 : -1;
    const std::string& n = kSide[i];
    b.shoulder[i] = Add(shoulders, {f * side * shape.shoulderGap / 2, 0});
    // Straight down is -90; armHang swings the arm forward and elbow bends the forearm further the
    // same way.
    const double arm = -90 + f * shape.armHang, fore = -90 + f * (shape.armHang + shape.elbow);
    b.elbow[i] = Add(b.shoulder[i], Times(Dir(arm), shape.upperArm));
    b.wrist[i] = Add(b.elbow[i], Times(Dir(fore), shape.forearm));
    rig.Bone("arm_" + n, "torso", b.shoulder[i].x, b.shoulder[i].y, arm, shape.upperArm);
    rig.Bone("forearm_" + n, "arm_" + n, b.elbow[i].x, b.elbow[i].y, fore, shape.forearm);
    rig.Bone("hand_" + n, "forearm_" + n, b.wrist[i].x, b.wrist[i].y, fore, shape.hand);
  }
  return b;
}

// The order matters: dressing names the painted images and hangs them on bones, and the animations
// need the Biped and the slots.
Rig Assemble(const Recipe& recipe) {
  Rig rig(recipe.name, recipe.objectScale);
  recipe.paint(rig);
  const Biped body = BuildBiped(rig, recipe.shape);
  recipe.dress(rig, body);
  recipe.animate(rig, body);
  return rig;
}

// The slots go on top of those already added, so call this for the back side before the torso and
// the front side after it. The hand's offset is not mirrored by facing.
void DressArm(Rig& rig, const Biped& b, int side, const ArmLook& look) {
  const std::string& n = kSide[side];
  LimbSlot(rig, "arm_" + n, look.upper, b.shoulder[side], b.elbow[side]);
  LimbSlot(rig, "forearm_" + n, look.fore, b.elbow[side], b.wrist[side]);
  rig.Slot("hand_" + n, "hand_" + n);
  rig.Region("hand_" + n, look.hand, look.hand, b.wrist[side].x + look.offset.x, b.wrist[side].y + look.offset.y);
}

void DressLeg(Rig& rig, const Biped& b, int side, const LegLook& look) {
  const std::string& n = kSide[side];
  LimbSlot(rig, "thigh_" + n, look.thigh, b.hip[side], b.knee[side]);
  if (b.shape.cannon > 0) {
    // Biped does not store the hock, so it is read back from the bone that starts there.
    const Vec hock = rig.At("cannon_" + n);
    LimbSlot(rig, "shin_" + n, look.shin, b.knee[side], hock);
    LimbSlot(rig, "cannon_" + n, look.cannon, hock, b.ankle[side]);
  } else {
    LimbSlot(rig, "shin_" + n, look.shin, b.knee[side], b.ankle[side]);
  }
  rig.Slot("foot_" + n, "foot_" + n);
  rig.Region("foot_" + n, look.foot, look.foot, b.ankle[side].x + look.offset.x, b.ankle[side].y + look.offset.y);
}

// Turns poses listed by time into tracks listed by bone. A bone named in one beat gets a key in
// each of them, and where a beat leaves it out the key is its setup value: turn 0, shift 0, scale
// 1. Leaving a bone out therefore sends it back to rest and does not hold its last pose.
void Beats(Clip& clip, const std::vector<Beat>& beats) {
  std::set<std::string> turned, shifted, sized;
  for (const Beat& beat : beats) {
    for (const auto& [bone, v] : beat.turn) turned.insert(bone);
    for (const auto& [bone, v] : beat.shift) shifted.insert(bone);
    for (const auto& [bone, v] : beat.size) sized.insert(bone);
  }
  for (const std::string& bone : turned) {
    std::vector<AngleKey> keys;
    for (const Beat& beat : beats) {
      auto found = beat.turn.find(bone);
      keys.push_back({beat.time, found == beat.turn.end() ? 0 : found->second, beat.curve});
    }
    clip.Rotate(bone, keys);
  }
  for (const std::string& bone : shifted) {
    std::vector<PairKey> keys;
    for (const Beat& beat : beats) {
      auto found = beat.shift.find(bone);
      const Vec v = found == beat.shift.end() ? Vec{} : found->second;
      keys.push_back({beat.time, v.x, v.y, beat.curve});
    }
    clip.Move(bone, keys);
  }
  for (const std::string& bone : sized) {
    std::vector<PairKey> keys;
    for (const Beat& beat : beats) {
      auto found = beat.size.find(bone);
      const Vec v = found == beat.size.end() ? Vec{1, 1} : found->second;
      keys.push_back({beat.time, v.x, v.y, beat.curve});
    }
    clip.Scale(bone, keys);
  }
}

Stance Planted(const Biped& body, double time, Vec pelvisShift, double pelvisTurn) {
  Stance s;
  s.time = time;
  s.pelvisShift = pelvisShift;
  s.pelvisTurn = pelvisTurn;
  s.ankle[0] = body.ankle[0];
  s.ankle[1] = body.ankle[1];
  return s;
}

// A bone's turn is its angle to its parent now, less that same angle in the setup pose. If thigh
// and shin both stood at -90 and now stand at -70 and -110, the shin's turn is -40. The base bone
// is taken as unturned.
std::map<std::string, double> LegTurns(const Biped& b, const Stance& s) {
  std::map<std::string, double> turns;
  const Vec pelvis = Add(b.pelvis, s.pelvisShift);
  for (int i = 0; i < 2; ++i) {
    const std::string& n = kSide[i];
    // The hip moves with the pelvis while the ankles stay where the stance puts them; this is what
    // keeps the feet planted when the body sinks or sways.
    const Vec hip = Add(pelvis, Turn(Sub(b.hip[i], b.pelvis), s.pelvisTurn));
    const Leg leg = Solve(b, hip, s.ankle[i], s.tilt[i]);
    turns["thigh_" + n] = Wrap(leg.thigh - s.pelvisTurn - b.thighAngle[i]);
    turns["shin_" + n] = Wrap((leg.shin - leg.thigh) - (b.shinAngle[i] - b.thighAngle[i]));
    double parent = leg.shin, parentSetup = b.shinAngle[i];
    if (b.shape.cannon > 0) {
      turns["cannon_" + n] = Wrap((leg.cannon - leg.shin) - (b.cannonAngle[i] - b.shinAngle[i]));
      parent = leg.cannon, parentSetup = b.cannonAngle[i];
    }
    turns["foot_" + n] = Wrap((leg.foot - parent) - (b.footAngle[i] - parentSetup));
  }
  return turns;
}

void Legs(Clip& clip, const Biped& body, const std::vector<Stance>& stances) {
  std::vector<Beat> beats;
  for (const Stance& s : stances) {
    Beat beat{s.time, LegTurns(body, s), {{"pelvis", s.pelvisShift}}, {}, s.curve};
    beat.turn["pelvis"] = s.pelvisTurn;
    beats.push_back(beat);
  }
  Beats(clip, beats);
}

// Walks on the spot: the feet slide back under a body that does not advance. The loop runs one
// step past the last sample, where k % samples is 0 again, so the final key repeats the first pose
// and the clip loops. samples must be at least 1.
void Walk(Clip& clip, const Biped& b, const Gait& g) {
  const double f = b.f;
  std::vector<Stance> stances;
  std::vector<Beat> upper;
  for (int k = 0; k <= g.samples; ++k) {
    const double p = double(k % g.samples) / g.samples, t = g.period * k / g.samples;
    // Two bobs per cycle, lowest at p = 0 and 0.5, when a foot lands.
    Stance s = Planted(b, t, {0, -g.bob * std::cos(4 * kPi * p)});
    for (int i = 0; i < 2; ++i) {
      const double phase = std::fmod(p + (i == 1 ? 0.5 : 0.0), 1.0);
      double x, y = b.shape.ankle, tilt;
      // On the ground the foot goes back at an even speed, from 63 to -63 for a stride of 126. It
      // lands with the toes 12 degrees up, is flat from 15% of the contact, and rolls to -22 over
      // the last quarter.
      if (phase < g.contact) {
        const double q = phase / g.contact;
        x = g.stride / 2 - g.stride * q;
        tilt = q < 0.15 ? 12 * (1 - q / 0.15) : (q > 0.75 ? -22 * (q - 0.75) / 0.25 : 0);
      } else {
        // In the air the foot eases forward and is highest halfway. The tilt runs from -22 to 12,
        // meeting the contact phase at both ends.
        const double q = (phase - g.contact) / (1 - g.contact);
        x = -g.stride / 2 + g.stride * (0.5 - 0.5 * std::cos(kPi * q));
        y += g.lift * std::sin(kPi * q);
        tilt = -22 + 34 * q;
      }
      s.ankle[i] = {b.hip[i].x + f * x, y};
      s.tilt[i] = tilt;
    }
    stances.push_back(s);
    const double swing = std::cos(2 * kPi * p);
    Beat beat{t, {}, {}, {}, kLinear};
    // The torso tips forward and the head turns back by 0.6 of the lean. Each arm swings against
    // the leg on its side.
    beat.turn["torso"] = -f * (g.lean + g.torsoTwist * std::cos(4 * kPi * p));
    beat.turn["head"] = f * g.lean * 0.6;
    beat.turn["arm_front"] = -f * g.armSwing * swing;
    beat.turn["arm_back"] = f * g.armSwing * swing;
    beat.turn["forearm_front"] = f * g.forearmSwing * (1 - swing) / 2;
    beat.turn["forearm_back"] = f * g.forearmSwing * (1 + swing) / 2;
    upper.push_back(beat);
  }
  Legs(clip, b, stances);
  Beats(clip, upper);
}

// Five keys with w at 0, 0.5, 1, 0.5 and 0, so the clip loops. With a depth of 7 the pelvis sinks
// 3.5, then 7, over planted feet and the knees take up the difference.
void Breathe(Clip& clip, const Biped& b, double period, double depth, double sway) {
  const double f = b.f;
  std::vector<Stance> stances;
  std::vector<Beat> upper;
  for (int k = 0; k <= 4; ++k) {
    const double t = period * k / 4, w = (1 - std::cos(2 * kPi * k / 4)) / 2;  // 0 .. 1 .. 0
    Stance s = Planted(b, t, {0, -depth * w});
    s.curve = kSmooth;
    stances.push_back(s);
    Beat beat{t, {}, {}, {}, kSmooth};
    beat.turn["torso"] = f * 1.2 * w;
    beat.turn["head"] = -f * 1.5 * w;
    beat.turn["arm_front"] = f * sway * w;
    beat.turn["arm_back"] = f * sway * 0.7 * w;
    beat.turn["forearm_front"] = f * sway * 0.5 * w;
    beat.turn["forearm_back"] = f * sway * 0.4 * w;
    beat.size["torso"] = {1 + 0.025 * w, 1};
    upper.push_back(beat);
  }
  Legs(clip, b, stances);
  Beats(clip, upper);
}

void Recoil(Clip& clip, const Biped& b, const Hit& h) {
  const double f = b.f, d = h.duration;
  struct Moment {
    double time, amount, back;  // share of the full recoil; pelvis pushed back by amount * push
    Curve curve;
  };
  // The full hit comes at a fixed 0.07 s, so duration must be above about 0.16 s or the 45% key
  // would fall before it.
  const std::vector<Moment> moments = {{0, 0, 0, kFastOut},
                                       {0.07, 1, 1, kSmooth},
                                       {d * 0.45, -0.35, 0.8, kSmooth},
                                       {d * 0.75, 0.1, 0.3, kSmooth},
                                       {d, 0, 0, kSmooth}};
  std::vector<Stance> stances;
  std::vector<Beat> upper;
  for (const Moment& m : moments) {
    // The push follows back and not amount: at 45% the body is still 0.8 of the way back while the
    // torso has already swung past upright. fabs makes the pelvis dip on either swing.
    Stance s = Planted(b, m.time, {-f * h.push * m.back, -h.push * 0.35 * std::fabs(m.amount)}, f * 4 * m.amount);
    s.curve = m.curve;
    stances.push_back(s);
    Beat beat{m.time, {}, {}, {}, m.curve};
    beat.turn["torso"] = f * h.bend * m.amount;
    beat.turn["head"] = f * h.snap * m.amount;
    beat.turn["arm_front"] = -f * h.fling * m.amount;
    beat.turn["arm_back"] = -f * h.fling * 0.7 * m.amount;
    beat.turn["forearm_front"] = f * h.fling * 0.8 * m.amount;
    beat.turn["forearm_back"] = f * h.fling * 0.6 * m.amount;
    upper.push_back(beat);
  }
  Legs(clip, b, stances);
  Beats(clip, upper);
}

// fall.backward works as a sign: positive falls onto the back, negative onto the front. Beats
// needs the times in rising order, so stagger, drop, land, land + 0.1 and duration must follow one
// another.
void Collapse(Clip& clip, const Biped& b, const Fall& fall) {
  const double f = b.f, back = fall.backward, hip = b.shape.hipHeight;
  // Knees buckle on planted feet, then the whole body topples about the feet and lands.
  Stance buckle = Planted(b, fall.drop, {-f * back * 6, -hip * 0.32}, f * back * 10);
  std::map<std::string, double> knees = LegTurns(b, buckle);
  knees["pelvis"] = buckle.pelvisTurn;
  auto pose = [&](double time, Curve curve) { return Beat{time, {}, {}, {}, curve}; };
  // rest names no bones, so Beats fills it with the setup pose.
  Beat rest = pose(0, kFastOut), stagger = pose(fall.stagger, kSmooth), drop = pose(fall.drop, kSlowIn);
  Beat land = pose(fall.land, kFastOut), bounce = pose(fall.land + 0.1, kSmooth), still = pose(fall.duration, kSmooth);
  Stance reel = Planted(b, fall.stagger, {-f * back * 10, -6}, f * back * 6);
  stagger.turn = LegTurns(b, reel);
  stagger.turn["pelvis"] = reel.pelvisTurn;
  stagger.shift["pelvis"] = reel.pelvisShift;
  stagger.turn["torso"] = f * back * 14;
  stagger.turn["head"] = f * back * 24;
  stagger.turn["arm_front"] = -f * back * 40, stagger.turn["arm_back"] = -f * back * 30;
  stagger.turn["forearm_front"] = f * 30, stagger.turn["forearm_back"] = f * 20;
  drop.turn = knees;
  drop.shift["pelvis"] = buckle.pelvisShift;
  drop.turn["torso"] = -f * back * 18;
  drop.turn["head"] = -f * back * 20;
  drop.turn["arm_front"] = f * 15, drop.turn["arm_back"] = f * 5;
  drop.turn["forearm_front"] = f * 20, drop.turn["forearm_back"] = f * 10;
  drop.turn["base"] = f * back * 8;
  // Landing and the final pose are the same, with a small bounce between them: the body comes back
  // up from 88 degrees to 88 * 0.93, about 82, and rises 7 units.
  for (Beat* lying : {&land, &bounce, &still}) {
    const double settle = lying == &bounce ? 0.93 : 1.0;
    lying->turn["base"] = f * back * 88 * settle;
    lying->shift["base"] = {-f * back * 10, fall.lieHeight + (lying == &bounce ? 7 : 0)};
    lying->shift["pelvis"] = {0, -hip * 0.04};
    // The legs are set by hand here, since the feet have left the ground and there is nothing to
    // solve them against.
    lying->turn["thigh_front"] = f * 22 * settle, lying->turn["thigh_back"] = f * 8;
    lying->turn["shin_front"] = -f * 30 * settle, lying->turn["shin_back"] = -f * 10;
    // A stooped body straightens as it lies down.
    lying->turn["torso"] = f * back * (4 + b.shape.lean);
    lying->turn["head"] = f * back * ((lying == &bounce ? 18 : 10) + b.shape.headLean * 0.5);
    lying->turn["arm_front"] = f * back * (lying == &bounce ? 70 : 80);
    lying->turn["arm_back"] = f * back * 60;
    lying->turn["forearm_front"] = f * 25, lying->turn["forearm_back"] = -f * 15;
  }
  Beats(clip, {rest, stagger, drop, land, bounce, still});
}

void Swing(Clip& clip, const Biped& b, int arm, const std::vector<Blow>& blows) {
  const double f = b.f;
  const std::string &mine = kSide[arm], &other = kSide[1 - arm];
  std::vector<Stance> stances;
  std::vector<Beat> upper;
  bool armed = false;  // a body without a weapon bone swings empty-handed
  for (const Blow& s : blows) armed = armed || s.weapon != 0;
  for (const Blow& s : blows) {
    Stance st = Planted(b, s.time, {f * s.lunge, -s.crouch + s.air});
    // The front foot steps 0.8 of the lunge whichever arm strikes. Air lifts pelvis and feet
    // together, the back foot a fifth more, with the toes pointing down.
    st.ankle[0].x += f * s.lunge * 0.8;
    st.ankle[0].y += s.air, st.ankle[1].y += s.air * 1.2;
    st.tilt[0] = st.tilt[1] = s.air > 0 ? -15 : 0;
    st.curve = s.curve;
    stances.push_back(st);
    Beat beat{s.time, {}, {}, {}, s.curve};
    beat.turn["arm_" + mine] = f * s.arm, beat.turn["forearm_" + mine] = f * s.forearm;
    if (armed) beat.turn["weapon"] = f * s.weapon;
    beat.turn["torso"] = f * s.torso, beat.turn["head"] = f * s.head;
    // The free forearm keeps a bend of 20 degrees in each blow, so even one made of zeros is not
    // quite the setup pose.
    beat.turn["arm_" + other] = f * s.otherArm, beat.turn["forearm_" + other] = f * 20;
    upper.push_back(beat);
  }
  Legs(clip, b, stances);
  Beats(clip, upper);
}

// Each further wing is raised by spread and reaches the bottom of its stroke 0.06 of a period
// later. The tenth gets there at 0.94, the last that fits before the closing key. The body rises
// on the downstroke.
void Flap(Clip& clip, const std::vector<std::string>& wings, const Wingbeat& w) {
  const double p = w.period;
  for (std::size_t i = 0; i < wings.size(); ++i) {
    const double raise = w.spread * i, late = p * 0.06 * i;
    clip.Rotate(wings[i], {{0, w.up + raise, kFastOut}, {p * 0.4 + late, w.down + raise, kSmooth}, {p, w.up + raise}});
  }
  clip.Move("base", {{0, 0, w.hover, kSmooth}, {p * 0.45, 0, w.hover + w.bob, kSmooth}, {p, 0, w.hover}});
}

// Swings out to amplitude and back, to one side only, and ends at 0 so it can loop. Two times in
// 1.2 s gives keys 0.3 s apart; times must be at least 1.
void Wobble(Clip& clip, const std::string& bone, double duration, int times, double amplitude) {
  std::vector<AngleKey> keys;
  for (int i = 0; i <= times * 2; ++i) keys.push_back({duration * i / (times * 2), i % 2 ? amplitude : 0.0});
  clip.Rotate(bone, keys);
}

// The first and last beats name no limbs and so fall back to the setup pose; the four between are
// tucked. The forward shift follows a half sine and returns to 0, so the clip ends where it began.
// With hips at 100 the pelvis drops by 45, 25, 25 and 45.
void Roll(Clip& clip, const Biped& b, double d, double travel) {
  const double f = b.f, hip = b.shape.hipHeight;
  std::vector<Beat> beats;
  const double spin[] = {0, -10, -120, -240, -330, 0};
  const double at[] = {0, 0.12, 0.35, 0.55, 0.75, 1.0};
  for (int k = 0; k < 6; ++k) {
    const bool tucked = k > 0 && k < 5;
    Beat beat{d * at[k], {}, {}, {}, k == 0 ? kFastOut : kLinear};
    const double lift = k == 2 || k == 3 ? 0.25 : 0.45;
    beat.turn["pelvis"] = f * spin[k];
    beat.shift["pelvis"] = tucked ? Vec{f * travel * std::sin(kPi * at[k]), -hip * lift} : Vec{};
    if (tucked) {
      beat.turn["thigh_front"] = f * 105, beat.turn["thigh_back"] = f * 95;
      beat.turn["shin_front"] = -f * 125, beat.turn["shin_back"] = -f * 120;
      beat.turn["torso"] = -f * 45, beat.turn["head"] = -f * 30;
      beat.turn["arm_front"] = f * 70, beat.turn["arm_back"] = f * 60;
      beat.turn["forearm_front"] = f * 60, beat.turn["forearm_back"] = f * 60;
    }
    beats.push_back(beat);
  }
  Beats(clip, beats);
}

}  // namespace SpineGen
