#pragma once
// The rig's shared body plan and motion templates. A biped is built from a handful of
// proportions into the same bone names for every character (so templates and game code can
// rely on them); the templates then key those bones:
//  - Beats: key poses at given times (the building block of strikes, hits and deaths);
//  - Legs: leg rotations solved so the feet stay where they are asked to be (planted feet),
//    for any pelvis motion; solved here, when the file is made, never by the runtime;
//  - Walk: a gait cycle on Legs, with bob, lean and arm swing, closing on its first key;
//  - Breathe: an idle that rises and falls on planted feet;
//  - Recoil, Collapse and Roll: a hit, a death and a dodge roll for any biped.
// Angles are degrees, positive counter-clockwise, relative to the setup pose as Spine keys
// are; "forward" is the way the character faces.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "Rig.h"

namespace SpineGen {

struct BipedShape {
  double facing = 1;  // +1 faces right, -1 faces left
  double hipHeight = 90, thigh = 44, shin = 42, ankle = 7;
  double cannon = 0, cannonTilt = 25;  // a goat's hock-to-hoof segment (0: plantigrade)
  double stance = 7;                   // feet this far ahead of and behind the pelvis
  double hipGap = 4;                   // front hip this far forward of the back one
  double torso = 52, lean = 0;         // pelvis to neck; forward lean
  double head = 30, headLean = 0;      // neck to top of head
  double shoulderDrop = 6, shoulderGap = 6;
  double upperArm = 32, forearm = 30, hand = 8;
  double armHang = 8, elbow = 12;  // arm ahead of vertical, forearm bent further forward
};

// Bone names of every biped: base (the feet's pivot), pelvis, torso, head, top (the top of
// the head), arm/forearm/hand, thigh/shin/(cannon)/foot, each _front and _back.
extern const std::array<std::string, 2> kSide;  // "front", "back"

struct Biped {
  BipedShape shape;
  double f = 1;  // facing
  Vec pelvis, neck, hip[2], knee[2], ankle[2], shoulder[2], elbow[2], wrist[2];
  double thighAngle[2], shinAngle[2], cannonAngle[2], footAngle[2];
  double torsoAngle, headAngle;
};

Biped BuildBiped(Rig& rig, const BipedShape& shape);

// One character from its parts: its pictures are painted, its biped built from the shape,
// then dressed (slots, attachments, extra bones) and animated, in that order.
struct Recipe {
  const char* name;
  double objectScale;
  BipedShape shape;
  void (*paint)(Rig&);
  void (*dress)(Rig&, const Biped&);
  void (*animate)(Rig&, const Biped&);
};
Rig Assemble(const Recipe& recipe);

// The pictures of one arm or leg of a biped (side 0 front, 1 back), each limb picture
// painted upright and placed joint to joint in a slot named after its bone; the hand and
// the foot are centred `offset` from the wrist and the ankle. No cannon picture for a
// plantigrade leg.
struct ArmLook {
  std::string upper, fore, hand;
  Vec offset;
};
struct LegLook {
  std::string thigh, shin, cannon, foot;
  Vec offset;
};
void DressArm(Rig& rig, const Biped& body, int side, const ArmLook& look);
void DressLeg(Rig& rig, const Biped& body, int side, const LegLook& look);

// A key pose: rotations, translations and scales of named bones at one time. Every bone a
// sequence names is keyed at every beat; a beat that leaves it out puts it at rest.
struct Beat {
  double time;
  std::map<std::string, double> turn;
  std::map<std::string, Vec> shift;
  std::map<std::string, Vec> size;
  Curve curve = kSmooth;
};
void Beats(Clip& clip, const std::vector<Beat>& beats);

// The body's state at one time for Legs: the pelvis's offset and turn, and where each
// foot's ankle stands (design space) with its tilt (positive lifts the toe).
struct Stance {
  double time;
  Vec pelvisShift;
  double pelvisTurn = 0;
  Vec ankle[2];
  double tilt[2] = {0, 0};
  Curve curve = kLinear;
};
// Keys the pelvis and the legs through the stances; the feet land where the stances say.
void Legs(Clip& clip, const Biped& body, const std::vector<Stance>& stances);
// A stance with the feet where the setup pose has them.
Stance Planted(const Biped& body, double time, Vec pelvisShift, double pelvisTurn = 0);

// A planted foot slides back at stride / (contact * period) units a second: set that to the
// speed the game moves the character at, or the feet skate.
struct Gait {
  double period = 1.0, stride = 60, lift = 14, bob = 3, lean = 4;
  double armSwing = 22, forearmSwing = 10, torsoTwist = 2;
  double contact = 0.62;  // share of the cycle a foot is on the ground
  int samples = 16;
};
void Walk(Clip& clip, const Biped& body, const Gait& gait);

// Rises and falls once per period on planted feet; arms sway by `sway` degrees.
void Breathe(Clip& clip, const Biped& body, double period, double depth, double sway);

// Ends at rest, where it began, so it also serves as a looped damage animation.
struct Hit {
  double duration = 0.45, push = 14, bend = 16, snap = 22, fling = 30;
};
void Recoil(Clip& clip, const Biped& body, const Hit& hit);

struct Fall {
  double stagger = 0.3, drop = 0.55, land = 0.75, duration = 1.2;
  double backward = 1;  // +1 topples away from the facing, -1 toward it
  double lieHeight = 12;
};
void Collapse(Clip& clip, const Biped& body, const Fall& fall);

// A blow with one arm: poses at given times, each arm angle, forward lunge and crouch
// measured the way the body faces (so one table serves a right- and a left-facing body).
// `arm` 0 swings the front arm, 1 the back arm; the bone "weapon" follows `weapon` (not
// keyed when every blow leaves it at 0, for bodies without one).
struct Blow {
  double time, arm, forearm, weapon, torso, head, otherArm, lunge, crouch;
  Curve curve;
  double air = 0;  // both feet off the ground by this much
};
void Swing(Clip& clip, const Biped& body, int arm, const std::vector<Blow>& blows);

// A forward roll through a tuck, once round; the pelvis travels `travel` forward.
void Roll(Clip& clip, const Biped& body, double duration, double travel);

// Wings beating once per period: a quick downstroke from `up` to `down` degrees (wing
// bones' own rotations) and a slower recovery, the body lifted `hover` off the floor and
// bobbing up by `bob` on each downstroke (keys the base's translation). Each further wing
// of the list is raised `spread` more and beats a little later, so the pair reads as two.
struct Wingbeat {
  double period = 0.6, up = 35, down = -40, hover = 40, bob = 8, spread = 18;
};
void Flap(Clip& clip, const std::vector<std::string>& wings, const Wingbeat& beat);

// A bone rocking between 0 and `amplitude` degrees `times` times over the duration (jaws,
// tails, ears); ends where it began.
void Wobble(Clip& clip, const std::string& bone, double duration, int times, double amplitude);

// Degrees between -180 and 180.
double Wrap(double degrees);

}  // namespace SpineGen
