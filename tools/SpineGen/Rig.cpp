/*
 * Builds a skeleton rig in absolute design coordinates and writes it out as Spine JSON together
 * with a packed picture atlas. Bones come first, then the slots on them, then regions and meshes,
 * then clip keys, because these steps look up names that must already exist. Positions are
 * converted to bone-local values as parts are added, while clips collect their timelines as JSON
 * until Skeleton assembles everything. Bad names and arguments are gathered as faults instead of
 * stopping the build, and Write refuses to produce files while the list is not empty.
 */
#include "Rig.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Common/Figures.h"

namespace SpineGen {

namespace {

constexpr double kJsonScale = 0.0028;  // the engine reads every skeleton at this scale
constexpr double kPi = 3.14159265358979323846;

// Three decimals keep the files small and free of float noise.
double Round(double v) {
  const double r = std::round(v * 1000) / 1000;
  // Rounding a tiny negative such as -0.0004 gives -0.0, which compares equal to 0 and is returned
  // here as plain 0, so no "-0.0" reaches the JSON.
  return r == 0 ? 0 : r;
}

// Counter-clockwise for positive degrees with y pointing up: {1, 0} turned by 90 becomes {0, 1}.
// Passing a negated bone rotation takes a design-space vector into that bone's axes.
Vec Turn(Vec v, double degrees) {
  const double a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A kind other than 1 or 2 writes nothing, which Spine reads as linear. For a Bezier curve the
// first control value goes under "curve" itself and the other three under c2 to c4.
void PutCurve(Json& key, const Curve& curve) {
  if (curve.kind == 1) key["curve"] = "stepped";
  if (curve.kind != 2) return;
  key["curve"] = Round(curve.c1);
  key["c2"] = Round(curve.c2);
  key["c3"] = Round(curve.c3);
  key["c4"] = Round(curve.c4);
}

Json PairKeys(const std::vector<PairKey>& keys) {
  Json list = Json::array();
  for (const PairKey& k : keys) {
    Json key = {{"time", Round(k.time)}, {"x", Round(k.x)}, {"y", Round(k.y)}};
    PutCurve(key, k.curve);
    list.push_back(key);
  }
  return list;
}

}  // namespace

// The list replaces any earlier rotate keys for the same bone in this clip. An unknown bone does
// not break the chain of calls: the keys are stored anyway, and the recorded fault keeps Write
// from producing files.
Clip& Clip::Rotate(const std::string& bone, const std::vector<AngleKey>& keys) {
  if (!rig->HasBone(bone)) rig->Fault("rotate of unknown bone " + bone);
  Json list = Json::array();
  for (const AngleKey& k : keys) {
    Json key = {{"time", Round(k.time)}, {"angle", Round(k.angle)}};
    PutCurve(key, k.curve);
    list.push_back(key);
  }
  bones[bone]["rotate"] = list;
  return *this;
}

Clip& Clip::Move(const std::string& bone, const std::vector<PairKey>& keys) {
  if (!rig->HasBone(bone)) rig->Fault("translate of unknown bone " + bone);
  bones[bone]["translate"] = PairKeys(keys);
  return *this;
}

Clip& Clip::Scale(const std::string& bone, const std::vector<PairKey>& keys) {
  if (!rig->HasBone(bone)) rig->Fault("scale of unknown bone " + bone);
  bones[bone]["scale"] = PairKeys(keys);
  return *this;
}

// Attachment names are checked at the time of the call, so the slot's regions and meshes must be
// made before the keys that show them.
Clip& Clip::Swap(const std::string& slot, const std::vector<SwapKey>& keys) {
  auto found = rig->slots.find(slot);
  if (found == rig->slots.end()) rig->Fault("attachment keys of unknown slot " + slot);
  Json list = Json::array();
  for (const SwapKey& k : keys) {
    // The first test keeps an unknown slot, already reported above, from being dereferenced. An
    // empty name is no mistake, since it means showing nothing.
    if (found != rig->slots.end() && !k.attachment.empty() && !found->second.attachments.contains(k.attachment))
      rig->Fault("slot " + slot + " has no attachment " + k.attachment);
    // An empty name becomes JSON null, which hides the slot's attachment from that time on.
    list.push_back({{"time", Round(k.time)}, {"name", k.attachment.empty() ? Json() : Json(k.attachment)}});
  }
  slots[slot]["attachment"] = list;
  return *this;
}

// The mesh must exist already, because its stored grid points decide how many offsets a key has
// and in what order. Without a mesh there is nothing to sample, so this returns before storing a
// timeline.
Clip& Clip::Bend(const std::string& slot, const std::string& attachment, const std::vector<WarpKey>& keys) {
  const Rig::MeshInfo* mesh = rig->Mesh(slot, attachment);
  if (!mesh) {
    rig->Fault("deform of " + slot + "/" + attachment + ", which is not a mesh");
    return *this;
  }
  Json list = Json::array();
  for (const WarpKey& k : keys) {
    Json key = {{"time", Round(k.time)}};
    // A key without a warp function carries no vertices, which the format takes as the undeformed
    // mesh.
    if (k.warp) {
      Json values = Json::array();
      for (const Vec& uv : mesh->uv) {
        // The warp gives a shift in design space, so it is turned but not moved by the bone's
        // position. On a bone rotated by 90 degrees, a shift of {0, 1} becomes {1, 0}. Points are
        // visited in the order Grid wrote the vertices, so the pairs line up with them.
        const Vec local = rig->TurnToLocal(mesh->bone, k.warp(uv.x, uv.y));
        values.push_back(Round(local.x));
        values.push_back(Round(local.y));
      }
      key["vertices"] = values;
    }
    PutCurve(key, k.curve);
    list.push_back(key);
  }
  deform[slot][attachment] = list;
  return *this;
}

// Each call starts the draw order timeline afresh. A key with no offsets is written with its time
// alone, which puts the slots back in their setup order.
Clip& Clip::Order(const std::vector<OrderKey>& keys) {
  order = Json::array();
  for (const OrderKey& k : keys) {
    Json key = {{"time", Round(k.time)}};
    if (!k.offsets.empty()) {
      key["offsets"] = Json::array();
      for (const auto& [slot, offset] : k.offsets) {
        if (!rig->slots.count(slot)) rig->Fault("draw order of unknown slot " + slot);
        key["offsets"].push_back({{"slot", slot}, {"offset", offset}});
      }
    }
    order.push_back(key);
  }
  return *this;
}

// Unlike the other timelines, events add up from call to call, in call order and without sorting,
// so fire them in ascending time. The event name has to be in the rig's list beforehand.
Clip& Clip::Fire(double time, const std::string& event) {
  bool known = false;
  for (const std::string& e : rig->events) known = known || e == event;
  if (!known) rig->Fault("unknown event " + event);
  if (events.is_null()) events = Json::array();
  events.push_back({{"time", Round(time)}, {"name", event}});
  return *this;
}

Json Clip::ToJson() const {
  Json out = Json::object();
  if (!bones.empty()) out["bones"] = bones;
  if (!slots.empty()) out["slots"] = slots;
  // Deform timelines are nested under a skin name, which must match the single "default" skin that
  // Skeleton writes.
  if (!deform.empty()) out["deform"] = {{"default", deform}};
  // Null means Order was never called; an empty array from a call with no keys is still written.
  if (!order.is_null()) out["drawOrder"] = order;
  if (!events.is_null()) out["events"] = events;
  return out;
}

// Every rig starts with root at index 0 and floor at index 1. Root carries the scale and floor the
// vertical shift that Skeleton works out, so a figure hung from floor gets both while its own
// coordinates stay in design units.
Rig::Rig(std::string name, double objectScale) : name(std::move(name)), objectScale(objectScale) {
  BoneInfo root;
  root.index = 0;
  bones["root"] = root;
  boneOrder.push_back("root");
  BoneInfo floor;
  floor.parent = "root";
  floor.index = 1;
  bones["floor"] = floor;
  boneOrder.push_back("floor");
}

// Callable from const methods, so lookups such as At can report too. Write passes on the first
// entry, which is usually the cause of those after it.
void Rig::Fault(const std::string& what) const { faults.push_back(name + ": " + what); }

// Position and rotation are absolute, not relative to the parent. The parent has to exist first,
// which also keeps boneOrder listing parents before children, as the format requires.
void Rig::Bone(const std::string& bone, const std::string& parent, double x, double y, double rotation, double length) {
  if (bones.count(bone)) return Fault("bone " + bone + " made twice");
  auto up = bones.find(parent);
  if (up == bones.end()) return Fault("bone " + bone + " has unknown parent " + parent);
  BoneInfo info;
  info.parent = parent;
  info.world = {x, y};
  info.worldRotation = rotation;
  // With a parent at (0, 100) rotated by 90 and a child at (0, 150) rotated by 100, the offset (0,
  // 50) turns by -90 into (50, 0), and the local rotation below is 10.
  info.local = Turn({x - up->second.world.x, y - up->second.world.y}, -up->second.worldRotation);
  info.localRotation = rotation - up->second.worldRotation;
  info.length = length;
  info.index = static_cast<int>(boneOrder.size());
  bones[bone] = info;
  boneOrder.push_back(bone);
}

Vec Rig::At(const std::string& bone) const {
  auto found = bones.find(bone);
  // The comma records the fault and then yields a default Vec, so a caller can go on building.
  if (found == bones.end()) return Fault("position of unknown bone " + bone), Vec{};
  return found->second.world;
}

// Throws through at() if the bone is unknown. Region and Grid pass a slot's bone, which Slot has
// already checked.
Vec Rig::ToLocal(const std::string& bone, Vec design) const {
  const BoneInfo& b = bones.at(bone);
  return Turn({design.x - b.world.x, design.y - b.world.y}, -b.worldRotation);
}

Vec Rig::TurnToLocal(const std::string& bone, Vec offset) const { return Turn(offset, -bones.at(bone).worldRotation); }

// Slots are drawn in the order they are made, later ones on top, unless a clip changes it.
void Rig::Slot(const std::string& slot, const std::string& bone) {
  if (slots.count(slot)) return Fault("slot " + slot + " made twice");
  if (!bones.count(bone)) return Fault("slot " + slot + " on unknown bone " + bone);
  slots[slot].bone = bone;
  slotOrder.push_back(slot);
}

// Here x, y is the picture's centre and the rotation is absolute, both in design space. Using the
// same key again in a slot replaces the attachment.
void Rig::Region(const std::string& slot, const std::string& key, const std::string& picture, double x, double y,
                 double rotation, double scale) {
  auto found = slots.find(slot);
  const Picture* image = pictures.Find(picture);
  if (found == slots.end()) return Fault("region in unknown slot " + slot);
  if (!image) return Fault("region " + key + " shows unknown picture " + picture);
  SlotInfo& s = found->second;
  const Vec local = ToLocal(s.bone, {x, y});
  Json region = {{"x", Round(local.x)}, {"y", Round(local.y)}};
  const double turn = Round(rotation - bones.at(s.bone).worldRotation);
  if (turn != 0) region["rotation"] = turn;
  region["width"] = Round(image->width * scale);
  region["height"] = Round(image->height * scale);
  // The runtime looks a picture up by the attachment's key unless a path is given, so the path is
  // needed just when the two names differ.
  if (picture != key) {
    Json named = {{"path", picture}};
    named.update(region);
    region = named;
  }
  s.attachments[key] = region;
  // The first attachment added becomes the one shown at setup, unless Show has already decided,
  // even if it decided on none.
  if (!s.setupChosen && s.setup.empty()) s.setup = key;
}

// Lays the picture over cols by rows cells, centred on x, y. A 2 by 2 grid has 8 hull points, 1
// inner point and 8 triangles.
void Rig::Grid(const std::string& slot, const std::string& key, const std::string& picture, double x, double y,
               int cols, int rows, double scale, double rotation) {
  auto found = slots.find(slot);
  const Picture* image = pictures.Find(picture);
  if (found == slots.end()) return Fault("mesh in unknown slot " + slot);
  if (!image || cols < 1 || rows < 1) return Fault("mesh " + key + " needs a picture and cells");
  SlotInfo& s = found->second;
  MeshInfo mesh;
  mesh.bone = s.bone;
  mesh.cols = cols, mesh.rows = rows;
  // Hull first (clockwise from the top left), then the inner points row by row.
  std::vector<std::pair<int, int>> order;
  for (int c = 0; c < cols; ++c) order.push_back({c, 0});
  for (int r = 0; r < rows; ++r) order.push_back({cols, r});
  for (int c = cols; c > 0; --c) order.push_back({c, rows});
  for (int r = rows; r > 0; --r) order.push_back({0, r});
  // The format counts the hull from the start of the vertex list, so this is taken before the
  // inner points are appended.
  const int hull = static_cast<int>(order.size());
  for (int r = 1; r < rows; ++r)
    for (int c = 1; c < cols; ++c) order.push_back({c, r});
  std::map<std::pair<int, int>, int> index;
  Json uvs = Json::array(), vertices = Json::array(), triangles = Json::array();
  for (const auto& [c, r] : order) {
    index[{c, r}] = static_cast<int>(mesh.uv.size());
    const double u = double(c) / cols, v = double(r) / rows;
    mesh.uv.push_back({u, v});
    uvs.push_back(Round(u));
    uvs.push_back(Round(v));
    // v runs down the picture while y runs up, hence 0.5 - v. For a 100 by 40 picture at scale 1,
    // the top left corner lies at (-50, 20) before turning.
    const Vec offset = Turn({(u - 0.5) * image->width * scale, (0.5 - v) * image->height * scale}, rotation);
    const Vec local = ToLocal(s.bone, {x + offset.x, y + offset.y});
    vertices.push_back(Round(local.x));
    vertices.push_back(Round(local.y));
  }
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // Hull-first numbering is not row by row, so corners are found through the map. In a 2 by 2
      // grid the top left cell has a = 0, b = 1, d = 7, e = 8, giving triangles 0, 7, 1 and 1, 7,
      // 8, both counter-clockwise.
      const int a = index[{c, r}], b = index[{c + 1, r}], d = index[{c, r + 1}], e = index[{c + 1, r + 1}];
      for (int i : {a, d, b, b, d, e}) triangles.push_back(i);
    }
  Json attachment = {{"type", "mesh"}};
  if (picture != key) attachment["path"] = picture;
  attachment.update(Json{{"uvs", uvs},
                         {"triangles", triangles},
                         {"vertices", vertices},
                         {"hull", hull},
                         {"width", Round(image->width * scale)},
                         {"height", Round(image->height * scale)}});
  s.attachments[key] = attachment;
  // Kept beside the JSON so that Bend can sample the unrounded grid points and find the bone.
  s.meshes[key] = mesh;
  if (!s.setupChosen && s.setup.empty()) s.setup = key;
}

// An empty key leaves the slot bare at setup, and the flag stops later regions or meshes from
// filling it. The key is not looked up, so it may be chosen before its attachment is made.
void Rig::Show(const std::string& slot, const std::string& key) {
  auto found = slots.find(slot);
  if (found == slots.end()) return Fault("setup attachment of unknown slot " + slot);
  found->second.setup = key;
  found->second.setupChosen = true;
}

const Rig::MeshInfo* Rig::Mesh(const std::string& slot, const std::string& key) const {
  auto found = slots.find(slot);
  if (found == slots.end()) return nullptr;
  auto mesh = found->second.meshes.find(key);
  return mesh == found->second.meshes.end() ? nullptr : &mesh->second;
}

// Asking for an existing name returns the same clip, so its keys can be added to in several
// places.
Clip& Rig::Animate(const std::string& animation) {
  // The rig may have been moved since the clip was made: point it back here.
  for (auto& [existing, clip] : clips)
    if (existing == animation) return clip.rig = this, clip;
  clips.emplace_back(animation, Clip(*this));
  return clips.back().second;
}

Json Rig::Skeleton() const {
  // Without a positive object scale the rig is written in plain design units: root unscaled, floor
  // unmoved and a zero-sized square.
  const bool plain = objectScale <= 0;
  // Cancels the engine's scale so that objectScale design units fill the object's square. With
  // objectScale 100 this is 1 / 0.28, about 3.571429, and 100 times that is the side of about
  // 357.143.
  const double rootScale = plain ? 1 : 1.0 / (kJsonScale * objectScale);
  // Left in design units because floor is a child of root and so gets the root scale too.
  const double floorY = plain ? 0 : objectScale / 2 - Tools::kFeetBelowOrigin;
  const double side = plain ? 0 : 1.0 / kJsonScale;  // the object's square in skeleton units
  Json out;
  out["skeleton"] = {{"hash", "zek-spinegen-" + name}, {"spine", "3.8.99"},    {"x", Round(-side / 2)}, {"y", 0},
                     {"width", Round(side)},           {"height", Round(side)}};
  Json boneList = Json::array();
  for (const std::string& b : boneOrder) {
    const BoneInfo& info = bones.at(b);
    Json bone = {{"name", b}};
    if (!info.parent.empty()) bone["parent"] = info.parent;
    if (info.length > 0) bone["length"] = Round(info.length);
    if (b == "root" && !plain) {
      // Six decimals: the whole figure's size rests on this one number.
      bone["scaleX"] = std::round(rootScale * 1e6) / 1e6;
      bone["scaleY"] = std::round(rootScale * 1e6) / 1e6;
    } else if (b == "floor") {
      if (floorY != 0) bone["y"] = Round(floorY);
    } else if (b != "root") {
      // Compared after rounding, so values that would print as 0 are left out and the format's
      // default of 0 applies.
      if (Round(info.local.x) != 0) bone["x"] = Round(info.local.x);
      if (Round(info.local.y) != 0) bone["y"] = Round(info.local.y);
      if (Round(info.localRotation) != 0) bone["rotation"] = Round(info.localRotation);
    }
    boneList.push_back(bone);
  }
  out["bones"] = boneList;
  Json slotList = Json::array(), attachments = Json::object();
  for (const std::string& s : slotOrder) {
    const SlotInfo& info = slots.at(s);
    Json slot = {{"name", s}, {"bone", info.bone}};
    if (!info.setup.empty()) slot["attachment"] = info.setup;
    slotList.push_back(slot);
    // A slot with no attachments is still listed above but gets no entry in the skin.
    if (!info.attachments.empty()) attachments[s] = info.attachments;
  }
  out["slots"] = slotList;
  out["skins"] = Json::array({{{"name", "default"}, {"attachments", attachments}}});
  if (!events.empty()) {
    out["events"] = Json::object();
    for (const std::string& e : events) out["events"][e] = Json::object();
  }
  Json animations = Json::object();
  for (const auto& [animation, clip] : clips) animations[animation] = clip.ToJson();
  out["animations"] = animations;
  return out;
}

// Describes the first constraint found at the top level, in a skin or in an animation, and returns
// an empty string if there is none.
std::string ConstraintsIn(const Json& skeleton) {
  static const char* const kinds[] = {"ik", "transform", "path"};
  auto holds = [](const Json& map, const char* kind) { return map.is_object() && map.contains(kind); };
  for (const char* kind : kinds) {
    if (holds(skeleton, kind)) return std::string("the skeleton lists ") + kind + " constraints";
    // The key is tested first because operator[] on a const Json must not be given a missing key.
    if (skeleton.contains("skins"))
      for (const Json& skin : skeleton["skins"])
        if (holds(skin, kind)) return std::string("a skin lists ") + kind + " constraints";
    if (skeleton.contains("animations"))
      for (const auto& [animation, timelines] : skeleton["animations"].items())
        if (holds(timelines, kind)) return "animation " + animation + " keys " + kind + " constraints";
  }
  return {};
}

// The bytes go to a .tmp file beside the target, which is then renamed over it, so the target is
// not rewritten in place. The inner block closes the stream before the rename.
bool WriteFileAtomic(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

bool Rig::Write(const std::string& folder, std::string& error) const {
  const Json skeleton = Skeleton();
  // Faults come before the constraint check and packing, so a badly built rig leaves the existing
  // files untouched.
  if (!faults.empty()) return error = faults.front(), false;
  if (std::string refused = ConstraintsIn(skeleton); !refused.empty())
    return error = name + ": " + refused + "; the game's runtime does not apply them", false;
  std::vector<std::uint8_t> png;
  std::string atlas;
  if (!pictures.Pack(name + ".png", png, atlas, error)) return error = name + ": " + error, false;
  const std::string base = folder + "/" + name;
  // The chain stops at the first write that reports failure. The .anim file names the atlas and
  // the JSON, so it goes last, after the files it points to.
  const bool ok = WriteFileAtomic(base + ".png", std::string(png.begin(), png.end())) &&
                  WriteFileAtomic(base + ".atlas", atlas) && WriteFileAtomic(base + ".json", skeleton.dump(1) + "\n") &&
                  WriteFileAtomic(base + ".anim", name + ".atlas\n" + name + ".json\n");
  if (!ok) error = "could not write " + base + ".*";
  return ok;
}

}  // namespace SpineGen
