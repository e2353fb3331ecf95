#pragma once
// The rig builder: one character's bones, slots, attachments and animations, written as a
// Spine 3.8 skeleton JSON with its atlas, page image and .anim descriptor.
//
// Everything is laid out in design space: world units (one texture pixel each) with the
// feet on y = 0 and the character facing the way it faces in its setup pose. Bones, slots
// and pictures are placed where they stand in the setup pose; the builder turns that into
// each bone's local values. Two bones come first in every rig: "root", scaled so that at
// the object scale given to the rig one design unit is one world unit (skeleton files are
// read at JSON scale 0.0028), and "floor" under it, lifting the feet to 35 units below the
// object's origin (the skeleton's root itself sits half the object scale below it).
//
// Only what the game's runtime applies is written: bones, slots, region and mesh
// attachments, and rotate, translate, scale, attachment, deform and draw-order timelines.
// The builder has no way to add ik, transform or path constraints, and Write refuses a
// document that holds any. Faults (an unknown bone, slot or picture) are collected and
// make Write fail with the first one; nothing is written then.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Pictures.h"

namespace SpineGen {

using Json = nlohmann::ordered_json;

struct Vec {
  double x = 0, y = 0;
};

// How a key eases into the next one.
struct Curve {
  int kind = 2;  // 0 linear, 1 stepped, 2 bezier (c1, c2) (c3, c4)
  double c1 = 0.25, c2 = 0, c3 = 0.75, c4 = 1;
};
inline constexpr Curve kLinear{0, 0, 0, 1, 1};
inline constexpr Curve kStepped{1, 0, 0, 1, 1};
inline constexpr Curve kSmooth{2, 0.25, 0, 0.75, 1};
inline constexpr Curve kFastOut{2, 0.1, 0.65, 0.35, 1};  // leaves quickly, settles slowly
inline constexpr Curve kSlowIn{2, 0.6, 0, 0.85, 0.35};   // gathers speed, arrives fast

struct AngleKey {
  double time, angle;
  Curve curve = kSmooth;
};
struct PairKey {
  double time, x, y;
  Curve curve = kSmooth;
};
struct SwapKey {
  double time;
  std::string attachment;  // empty: the slot shows nothing
};
struct OrderKey {
  double time;
  std::vector<std::pair<std::string, int>> offsets;  // empty: the setup order
};
// A mesh offset per vertex in design space, from the vertex's place in the picture
// (u right, v down, both 0..1).
using Warp = std::function<Vec(double u, double v)>;
struct WarpKey {
  double time;
  Warp warp;  // null: no offset
  Curve curve = kSmooth;
};

class Rig;

// One animation. Each call replaces an earlier timeline of the same bone or slot and kind.
class Clip {
 public:
  Clip& Rotate(const std::string& bone, const std::vector<AngleKey>& keys);
  Clip& Move(const std::string& bone, const std::vector<PairKey>& keys);  // in the parent's axes
  Clip& Scale(const std::string& bone, const std::vector<PairKey>& keys);
  Clip& Swap(const std::string& slot, const std::vector<SwapKey>& keys);
  Clip& Bend(const std::string& slot, const std::string& attachment, const std::vector<WarpKey>& keys);
  Clip& Order(const std::vector<OrderKey>& keys);
  Clip& Fire(double time, const std::string& event);  // an event the rig declared
  Json ToJson() const;

 private:
  friend class Rig;
  explicit Clip(Rig& rig) : rig(&rig) {}
  Rig* rig;
  Json bones = Json::object(), slots = Json::object(), deform = Json::object(), order, events;
};

class Rig {
 public:
  // objectScale 0 keeps plain skeleton units: no root scale and the floor at the root.
  Rig(std::string name, double objectScale);
  const std::string& Name() const { return name; }

  void Paint(const std::string& picture, int w, int h, const Painter& paint) { pictures.Add(picture, w, h, paint); }

  // A bone at (x, y) of design space turned `rotation` degrees there, in the setup pose.
  void Bone(const std::string& bone, const std::string& parent, double x, double y, double rotation = 0,
            double length = 0);
  Vec At(const std::string& bone) const;
  bool HasBone(const std::string& bone) const { return bones.count(bone) != 0; }

  // Slots are drawn in the order they are made.
  void Slot(const std::string& slot, const std::string& bone);
  // The picture centred on (x, y) of design space and turned `rotation` there, `scale` times
  // its painted size. The first attachment of a slot shows in the setup pose unless Show
  // says otherwise.
  void Region(const std::string& slot, const std::string& key, const std::string& picture, double x, double y,
              double rotation = 0, double scale = 1);
  // The picture as a mesh of cols by rows cells, centred on (x, y) and turned `rotation`.
  void Grid(const std::string& slot, const std::string& key, const std::string& picture, double x, double y, int cols,
            int rows, double scale = 1, double rotation = 0);
  void Show(const std::string& slot, const std::string& key);  // empty key: nothing in the setup pose

  void Event(const std::string& event) { events.push_back(event); }
  Clip& Animate(const std::string& animation);
  // The skeleton JSON document.
  Json Skeleton() const;
  // Writes <name>.png, .atlas, .json and .anim into the folder, each file atomically.
  bool Write(const std::string& folder, std::string& error) const;

 private:
  friend class Clip;
  struct BoneInfo {
    std::string parent;
    Vec local, world;
    double localRotation = 0, worldRotation = 0, length = 0;
    int index = 0;
  };
  struct MeshInfo {
    std::string bone;
    int cols = 1, rows = 1;
    std::vector<Vec> uv;  // per vertex, hull first
  };
  struct SlotInfo {
    std::string bone, setup;
    bool setupChosen = false;
    Json attachments = Json::object();
    std::map<std::string, MeshInfo> meshes;
  };
  void Fault(const std::string& what) const;
  Vec ToLocal(const std::string& bone, Vec design) const;  // a point into the bone's axes
  Vec TurnToLocal(const std::string& bone, Vec offset) const;
  const MeshInfo* Mesh(const std::string& slot, const std::string& key) const;

  std::string name;
  double objectScale;
  PictureSet pictures;
  std::map<std::string, BoneInfo> bones;
  std::vector<std::string> boneOrder, slotOrder, events;
  std::map<std::string, SlotInfo> slots;
  std::vector<std::pair<std::string, Clip>> clips;
  mutable std::vector<std::string> faults;
};

// The document must not hold ik, transform or path constraints: the reason, or empty.
std::string ConstraintsIn(const Json& skeleton);

// Writes the bytes to path through a temporary file beside it.
bool WriteFileAtomic(const std::string& path, const std::string& bytes);

}  // namespace SpineGen
