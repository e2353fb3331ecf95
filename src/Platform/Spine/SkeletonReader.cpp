/*
 * Builds SkeletonData from JSON text one section at a time, each section looking up names in what
 * the earlier ones stored. Faults travel through _error: fail() records the first one, the typed
 * value readers then hand back their fallbacks, and the section readers stop at their next ok()
 * test. _where holds the place being read and is put before the message. Linked meshes are queued
 * while skins are read and tied to their parents once all skins exist. _error is never cleared, so
 * a reader serves one document.
 */
#include "Platform/Spine/SkeletonReader.h"

#include <cmath>
#include <limits>

#include "Platform/Spine/Animation.h"
#include "Platform/Spine/AttachmentLoader.h"
#include "Platform/Spine/MeshAttachment.h"
#include "Platform/Spine/RegionAttachment.h"
#include "Platform/Spine/SkeletonData.h"
#include "Platform/Spine/Skin.h"

namespace spine {

namespace {
// The finite test is needed because an infinity equals its own floor and would pass as a whole
// number.
bool Integral(float v) { return std::isfinite(v) && v == std::floor(v); }

// A JSON number as a float, refusing what a float cannot hold.
bool ToFloat(const nlohmann::ordered_json& value, float& out) {
  if (!value.is_number()) return false;
  const double v = value.get<double>();
  // Tested before the cast, since converting a double outside the float range is undefined. 1e39
  // is refused, while a tiny value such as 1e-60 passes and becomes 0.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(v);
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHexColor(const std::string& text, Color& out) {
  if (text.size() != 6 && text.size() != 8) return false;
  // Alpha starts at 1, so six digits give an opaque colour: "ff8000" becomes 1, 128/255 (about
  // 0.502), 0 and 1.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < text.size() / 2; ++i) {
    int high = HexDigit(text[i * 2]), low = HexDigit(text[i * 2 + 1]);
    // HexDigit returns -1 for a character that is no hex digit; out is left untouched in that
    // case.
    if (high < 0 || low < 0) return false;
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  out.set(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

TransformMode ModeByName(const std::string& name, bool& known) {
  // The position in this list is cast to TransformMode, so the order here must match the order of
  // the enum.
  static const char* const names[] = {"normal", "onlyTranslation", "noRotationOrReflection", "noScale",
                                      "noScaleOrReflection"};
  known = true;
  for (int i = 0; i < 5; ++i)
    if (name == names[i]) return static_cast<TransformMode>(i);
  known = false;
  return TransformMode_Normal;
}
}  // namespace

// Keeps the first message only, as later faults are often just its consequences. It returns false
// so that bool readers can return it directly; the others use a comma expression to record the
// fault and still return a fallback.
bool SkeletonReader::fail(const std::string& message) {
  if (_error.empty()) _error = _where.empty() ? message : _where + ": " + message;
  return false;
}

// Treats a JSON null like an absent key, and a map that is not an object as having no members. The
// pointer leads into the parsed document, which lives only as long as read() runs.
const nlohmann::ordered_json* SkeletonReader::member(const Json& map, const char* key) {
  if (!map.is_object()) return nullptr;
  auto found = map.find(key);
  return found == map.end() || found->is_null() ? nullptr : &*found;
}

float SkeletonReader::number(const Json& map, const char* key, float fallback) {
  const Json* value = member(map, key);
  if (!value) return fallback;
  float v;
  if (!ToFloat(*value, v)) return fail(std::string("\"") + key + "\" is not a number a float can hold"), fallback;
  return v;
}

int SkeletonReader::integer(const Json& map, const char* key, int fallback) {
  const Json* value = member(map, key);
  if (!value) return fallback;
  // A value that is not a number becomes 0.5, which fails the whole-number test below and so
  // shares its message. A number written as 2.0 is accepted as 2. The range test comes before the
  // cast, which would be undefined for a larger value.
  const double v = value->is_number() ? value->get<double>() : 0.5;
  if (v != std::floor(v) || std::fabs(v) > std::numeric_limits<int>::max())
    return fail(std::string("\"") + key + "\" is not an integer"), fallback;
  return static_cast<int>(v);
}

bool SkeletonReader::boolean(const Json& map, const char* key, bool fallback) {
  const Json* value = member(map, key);
  if (!value) return fallback;
  if (!value->is_boolean()) return fail(std::string("\"") + key + "\" is not true or false"), fallback;
  return value->get<bool>();
}

std::string SkeletonReader::string(const Json& map, const char* key, const std::string& fallback) {
  const Json* value = member(map, key);
  if (!value) return fallback;
  if (!value->is_string()) return fail(std::string("\"") + key + "\" is not a string"), fallback;
  return value->get<std::string>();
}

Color SkeletonReader::color(const Json& map, const char* key, const Color& fallback) {
  const Json* value = member(map, key);
  if (!value) return fallback;
  Color result;
  // The type is tested first because get<std::string>() throws on any other JSON type.
  if (!value->is_string() || !ParseHexColor(value->get<std::string>(), result))
    return fail(std::string("\"") + key + "\" is not a colour RRGGBB or RRGGBBAA"), fallback;
  return result;
}

// Null means either absent or of the wrong type; only ok() tells the two apart, so a caller that
// needs the list has to test both.
const nlohmann::ordered_json* SkeletonReader::array(const Json& map, const char* key) {
  const Json* value = member(map, key);
  if (value && !value->is_array()) return fail(std::string("\"") + key + "\" is not an array"), nullptr;
  return value;
}

const nlohmann::ordered_json* SkeletonReader::object(const Json& map, const char* key) {
  const Json* value = member(map, key);
  if (value && !value->is_object()) return fail(std::string("\"") + key + "\" is not an object"), nullptr;
  return value;
}

// Replaces whatever out held. On a fault it keeps the items read before the bad one, so the
// contents count only when this returns true.
bool SkeletonReader::floats(const Json& list, std::vector<float>& out) {
  out.clear();
  out.reserve(list.size());
  for (const Json& item : list) {
    float v;
    if (!ToFloat(item, v)) return fail("an array holds something other than numbers a float can hold");
    out.push_back(v);
  }
  return true;
}

// Returns -1 after recording the fault; callers must not use the result as an index before testing
// it or ok().
int SkeletonReader::boneIndex(const std::string& name) {
  int index = _data->findBoneIndex(name);
  if (index < 0) fail("bone not found: " + name);
  return index;
}

int SkeletonReader::slotIndex(const std::string& name) {
  int index = _data->findSlotIndex(name);
  if (index < 0) fail("slot not found: " + name);
  return index;
}

// Takes arrays and objects alike, because setup and skin lists are arrays while an animation
// groups its constraint timelines in an object. Flags are only ever set, so findings from all
// parts of the document add up.
void SkeletonReader::noteConstraints(const Json& map, const char* key, int kind) {
  const Json* list = member(map, key);
  if (list && (list->is_array() || list->is_object()) && !list->empty()) _constraints[kind] = true;
}

std::string SkeletonReader::ignoredConstraints() const {
  static const char* const kinds[] = {"ik", "transform", "path"};
  std::string names;
  // The separator goes in only once a name is there: flags 0 and 2 give "ik, path".
  for (int kind = 0; kind < 3; ++kind)
    if (_constraints[kind]) names += (names.empty() ? "" : ", ") + std::string(kinds[kind]);
  return names;
}

SkeletonData* SkeletonReader::read(const std::string& text) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value
  // instead of throwing.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) return fail("not valid JSON"), nullptr;
  if (!root.is_object()) return fail("the document is not a JSON object"), nullptr;
  // The order below matters: slots look up bones, skins look up both, linked meshes need every
  // skin, and animations refer to bones, slots, skins and events. Each step runs only if the ones
  // before it succeeded.
  _data = new SkeletonData();
  readSkeleton(root);
  if (ok()) readBones(root);
  if (ok()) readSlots(root);
  if (ok()) readConstraints(root);
  if (ok()) readSkins(root);
  if (ok()) resolveLinkedMeshes();
  if (ok()) readEvents(root);
  if (ok()) readAnimations(root);
  if (!ok()) {
    // The caller gets a complete skeleton or null, never a partly filled one.
    delete _data;
    _data = nullptr;
  }
  return _data;
}

void SkeletonReader::readSkeleton(const Json& root) {
  const Json* skeleton = object(root, "skeleton");
  if (!skeleton) return;
  _where = "skeleton";
  SkeletonData& d = *_data;
  d._hash = string(*skeleton, "hash");
  d._version = string(*skeleton, "spine");
  // rfind with position 0 only matches at the start, so this is a prefix test: "3.8.99" passes and
  // "4.0" fails. A document without a version is accepted.
  if (!d._version.empty() && d._version.rfind("3.8", 0) != 0)
    fail("made by Spine " + d._version + "; this runtime reads 3.8 only");
  // Lengths are multiplied by _scale as they are read, here and in the other sections; rates,
  // angles, factors and weights are not.
  d._x = number(*skeleton, "x", 0) * _scale;
  d._y = number(*skeleton, "y", 0) * _scale;
  d._width = number(*skeleton, "width", 0) * _scale;
  d._height = number(*skeleton, "height", 0) * _scale;
  d._fps = number(*skeleton, "fps", 30);
  d._imagesPath = string(*skeleton, "images");
  d._audioPath = string(*skeleton, "audio");
  _where.clear();
}

void SkeletonReader::readBones(const Json& root) {
  const Json* bones = array(root, "bones");
  if (!bones) return;
  for (const Json& map : *bones) {
    // Until the name is known, the bone's position in the list identifies it in messages.
    _where = "bone " + std::to_string(_data->_bones.size());
    if (!map.is_object()) return void(fail("is not an object"));
    std::string name = string(map, "name");
    if (name.empty()) return void(fail("has no name"));
    _where = "bone \"" + name + "\"";
    // Later sections refer to bones by name, so a second bone with the same name could not be told
    // apart.
    if (_data->findBone(name)) return void(fail("the name is used twice"));
    // Stored in _data before its fields are read, so the early returns below leave nothing behind
    // outside _data. The index is its place in _bones, which weighted vertices and timelines use.
    auto* bone = _data->_bones.emplace_back(new BoneData());
    bone->index = static_cast<int>(_data->_bones.size() - 1);
    bone->name = name;
    std::string parent = string(map, "parent");
    if (!parent.empty() && !(bone->parent = _data->findBone(parent)))
      return void(fail("parent bone not found (parents come first): " + parent));
    bone->length = number(map, "length", 0) * _scale;
    bone->x = number(map, "x", 0) * _scale;
    bone->y = number(map, "y", 0) * _scale;
    bone->rotation = number(map, "rotation", 0);
    bone->scaleX = number(map, "scaleX", 1);
    bone->scaleY = number(map, "scaleY", 1);
    bone->shearX = number(map, "shearX", 0);
    bone->shearY = number(map, "shearY", 0);
    bool known;
    bone->transformMode = ModeByName(string(map, "transform", "normal"), known);
    if (!known) return void(fail("unknown transform mode"));
    bone->skinRequired = boolean(map, "skin", false);
    // The fallback is the colour the new BoneData already has, so an absent key changes nothing.
    bone->color = color(map, "color", bone->color);
    // One test covers all the values above, since a bad one has only left its fallback in place.
    if (!ok()) return;
  }
  _where.clear();
}

void SkeletonReader::readSlots(const Json& root) {
  const Json* slots = array(root, "slots");
  if (!slots) return;
  static const char* const blends[] = {"normal", "additive", "multiply", "screen"};
  for (const Json& map : *slots) {
    _where = "slot " + std::to_string(_data->_slots.size());
    if (!map.is_object()) return void(fail("is not an object"));
    std::string name = string(map, "name");
    if (name.empty()) return void(fail("has no name"));
    _where = "slot \"" + name + "\"";
    if (_data->findSlot(name)) return void(fail("the name is used twice"));
    // An absent "bone" looks up the empty name, which no bone can have, so missing and unknown end
    // in the same message.
    BoneData* bone = _data->findBone(string(map, "bone"));
    if (!bone) return void(fail("its bone is missing or unknown"));
    auto* slot = _data->_slots.emplace_back(new SlotData());
    slot->index = static_cast<int>(_data->_slots.size() - 1);
    slot->name = name;
    slot->boneData = bone;
    slot->color = color(map, "color", Color());
    // Whether the key is present decides this, not the colour: a slot without "dark" gets black in
    // darkColor but keeps the flag false. The alpha is then fixed at 1, even if eight digits were
    // given.
    slot->hasDarkColor = member(map, "dark") != nullptr;
    slot->darkColor = color(map, "dark", Color(0, 0, 0, 1));
    slot->darkColor.a = 1;
    slot->attachmentName = string(map, "attachment");
    std::string blend = string(map, "blend", "normal");
    int mode = 0;
    while (mode < 4 && blend != blends[mode]) ++mode;
    // The search stops at 4 when no name matches. Otherwise the position is the BlendMode value,
    // "screen" giving 3, so the list has to follow the enum's order.
    if (mode == 4) return void(fail("unknown blend mode: " + blend));
    slot->blendMode = static_cast<BlendMode>(mode);
    if (!ok()) return;
  }
  _where.clear();
}

// Ik constraints are stored in full in _ikConstraints, with their bones and target resolved, yet
// they are noted as ignored along with the other two kinds.
void SkeletonReader::readConstraints(const Json& root) {
  noteConstraints(root, "ik", 0);
  noteConstraints(root, "transform", 1);
  noteConstraints(root, "path", 2);
  if (const Json* ik = array(root, "ik")) {
    for (const Json& map : *ik) {
      _where = "ik constraint";
      if (!map.is_object()) return void(fail("is not an object"));
      auto* data = _data->_ikConstraints.emplace_back(new IkConstraintData());
      data->name = string(map, "name");
      _where = "ik constraint \"" + data->name + "\"";
      data->order = integer(map, "order", 0);
      // An unresolved bone puts -1 in the list, but that also records a fault, so the ok() test at
      // the end of the loop stops the read before the index is used.
      if (const Json* bones = array(map, "bones"))
        for (const Json& bone : *bones)
          data->bones.push_back(bone.is_string() ? boneIndex(bone.get<std::string>()) : (fail("bad bone"), -1));
      data->target = boneIndex(string(map, "target"));
      data->mix = number(map, "mix", 1);
      data->softness = number(map, "softness", 0) * _scale;
      data->bendPositive = boolean(map, "bendPositive", true);
      data->compress = boolean(map, "compress", false);
      data->stretch = boolean(map, "stretch", false);
      data->uniform = boolean(map, "uniform", false);
      data->skinRequired = boolean(map, "skin", false);
      if (!ok()) return;
    }
  }
  // Transform and path constraints are not applied; only their form is checked.
  for (const char* kind : {"transform", "path"}) {
    // A null list skips the loop. If it is null because of a wrong type, array() has recorded the
    // fault and read() stops at its next test.
    const Json* list = array(root, kind);
    for (size_t i = 0; list && i < list->size(); ++i)
      if (!(*list)[i].is_object()) return void(fail(std::string(kind) + " constraint is not an object"));
  }
  _where.clear();
}

void SkeletonReader::readSkins(const Json& root) {
  // The member test has to come first: operator[] on a const object requires the key to exist.
  if (member(root, "skins") && root["skins"].is_object())
    return void(fail("\"skins\" is an object; 3.8 files hold an array of skins"));
  const Json* skins = array(root, "skins");
  if (!skins) return;
  for (const Json& map : *skins) {
    readSkin(map);
    if (!ok()) return;
  }
  // Looked up after the loop, so the default skin may stand anywhere in the array. If there is
  // none, a linked mesh that names no skin fails later.
  _data->_defaultSkin = _data->findSkin("default");
  _where.clear();
}

void SkeletonReader::readSkin(const Json& map) {
  _where = "skin";
  if (!map.is_object()) return void(fail("is not an object"));
  std::string name = string(map, "name");
  if (name.empty()) return void(fail("has no name"));
  _where = "skin \"" + name + "\"";
  if (_data->findSkin(name)) return void(fail("the name is used twice"));
  // Stored before it is filled, so an early return leaves it in _data, to be dropped along with
  // it.
  Skin* skin = _data->_skins.emplace_back(new Skin(name));
  noteConstraints(map, "ik", 0);
  noteConstraints(map, "transform", 1);
  noteConstraints(map, "path", 2);
  if (const Json* bones = array(map, "bones"))
    for (const Json& bone : *bones) {
      int index = bone.is_string() ? boneIndex(bone.get<std::string>()) : (fail("bad bone name"), -1);
      if (index < 0) return;
      skin->getBones().push_back(_data->_bones[static_cast<size_t>(index)]);
    }
  const Json* attachments = object(map, "attachments");
  if (!attachments) return;
  // Each entry rebuilds _where from this prefix; appending to _where itself would pile up the
  // names of earlier attachments.
  const std::string skinWhere = _where;
  for (auto slotEntry = attachments->begin(); slotEntry != attachments->end(); ++slotEntry) {
    _where = skinWhere;
    int slot = slotIndex(slotEntry.key());
    if (slot < 0) return;
    if (!slotEntry->is_object()) return void(fail("attachments of slot " + slotEntry.key() + " are not an object"));
    for (auto entry = slotEntry->begin(); entry != slotEntry->end(); ++entry) {
      _where = skinWhere + ", attachment \"" + entry.key() + "\"";
      if (!entry->is_object()) return void(fail("is not an object"));
      // Null has two meanings: the loader supplied nothing, in which case the entry is skipped, or
      // a fault occurred, which the ok() test below catches.
      if (Attachment* attachment = readAttachment(*entry, *skin, slot, entry.key()))
        skin->setAttachment(static_cast<size_t>(slot), entry.key(), attachment);
      if (!ok()) return;
    }
  }
}

// The defaults chain: name falls back to the placeholder, path to the name, and type to "region".
// An entry "head" holding only the name "head2" asks the loader for path "head2" but is stored in
// the skin under "head". A region or point with a bad value is still returned; readSkin stores it
// first and then stops.
Attachment* SkeletonReader::readAttachment(const Json& map, Skin& skin, int slot, const std::string& placeholder) {
  const std::string name = string(map, "name", placeholder);
  const std::string path = string(map, "path", name);
  const std::string type = string(map, "type", "region");
  if (!ok()) return nullptr;
  if (type == "region") {
    RegionAttachment* region = _loader.newRegionAttachment(skin, name, path);
    if (!region) return nullptr;
    region->setPath(path);
    region->setX(number(map, "x", 0) * _scale);
    region->setY(number(map, "y", 0) * _scale);
    region->setScaleX(number(map, "scaleX", 1));
    region->setScaleY(number(map, "scaleY", 1));
    region->setRotation(number(map, "rotation", 0));
    // The default size is in file units and is scaled like a given one: at scale 0.5 an absent
    // width becomes 16.
    region->setWidth(number(map, "width", 32) * _scale);
    region->setHeight(number(map, "height", 32) * _scale);
    region->getColor() = color(map, "color", Color());
    region->updateOffset();
    return region;
  }
  if (type == "mesh" || type == "linkedmesh") return readMesh(map, skin, slot, name, path, type == "linkedmesh");
  if (type == "point") {
    PointAttachment* point = _loader.newPointAttachment(skin, name);
    if (!point) return nullptr;
    point->x = number(map, "x", 0) * _scale;
    point->y = number(map, "y", 0) * _scale;
    point->rotation = number(map, "rotation", 0);
    point->color = color(map, "color", Color());
    return point;
  }
  VertexAttachment* shape = nullptr;
  if (type == "boundingbox")
    shape = _loader.newBoundingBoxAttachment(skin, name);
  else if (type == "path")
    shape = _loader.newPathAttachment(skin, name);
  else if (type == "clipping")
    shape = _loader.newClippingAttachment(skin, name);
  else
    return fail("unknown attachment type: " + type), nullptr;
  if (!shape) return nullptr;
  int vertexCount = integer(map, "vertexCount", 0);
  // Must precede the cast below, which would turn a negative count into a huge size. A vertex
  // takes two floats, so a count of 4 asks for 8.
  if (vertexCount < 0) fail("negative vertexCount");
  if (ok()) readVertices(map, *shape, static_cast<size_t>(vertexCount) * 2);
  if (auto* path = dynamic_cast<PathAttachment*>(shape)) {
    path->closed = boolean(map, "closed", false);
    path->constantSpeed = boolean(map, "constantSpeed", true);
    if (const Json* lengths = array(map, "lengths"); lengths && floats(*lengths, path->lengths))
      for (float& length : path->lengths) length *= _scale;
  }
  // An absent "end" looks up the empty name, which no slot has, so endSlot becomes null without a
  // fault.
  if (auto* clip = dynamic_cast<ClippingAttachment*>(shape)) clip->endSlot = _data->findSlot(string(map, "end"));
  if (!ok()) {
    // The shape is not in the skin yet, so nobody else would release it.
    delete shape;
    return nullptr;
  }
  return shape;
}

// An ordinary mesh is completed here. A linked one gets only its own path, colour and size, then
// waits in _linkedMeshes, since its parent may be read later. After a fault the mesh is deleted
// while its queue entry may remain; read() then skips resolveLinkedMeshes, so that entry must not
// be used.
Attachment* SkeletonReader::readMesh(const Json& map, Skin& skin, int slot, const std::string& name,
                                     const std::string& path, bool linked) {
  MeshAttachment* mesh = _loader.newMeshAttachment(skin, name, path);
  if (!mesh) return nullptr;
  mesh->setPath(path);
  mesh->getColor() = color(map, "color", Color());
  mesh->setWidth(number(map, "width", 32) * _scale);
  mesh->setHeight(number(map, "height", 32) * _scale);
  if (linked) {
    std::string parent = string(map, "parent");
    if (parent.empty()) fail("a linked mesh needs a \"parent\"");
    _linkedMeshes.push_back({mesh, string(map, "skin"), parent, slot, boolean(map, "deform", true)});
  } else {
    const Json* uvs = array(map, "uvs");
    const Json* triangles = array(map, "triangles");
    // Past this line ok() also means that both lists exist, which is what allows them to be
    // dereferenced below.
    if (ok() && (!uvs || !triangles)) fail("a mesh needs \"uvs\" and \"triangles\"");
    std::vector<float>& regionUVs = mesh->getRegionUVs();
    // Triangle indices are stored as unsigned short, whose highest value is 65535, hence at most
    // 65536 vertices.
    if (ok() && floats(*uvs, regionUVs) && (regionUVs.size() % 2 || regionUVs.size() > 2 * 65536))
      fail("\"uvs\" must hold pairs, at most 65536");
    // Each vertex has one uv pair and one x, y pair, so the two lengths are equal.
    if (ok()) readVertices(map, *mesh, regionUVs.size());
    std::vector<float> indices;
    if (ok() && floats(*triangles, indices) && indices.size() % 3) fail("\"triangles\" must hold triples");
    for (float index : indices) {
      if (!ok()) break;
      // Two uv floats make a vertex: 8 floats allow the indices 0 to 3.
      if (!Integral(index) || index < 0 || index >= static_cast<float>(regionUVs.size() / 2))
        fail("a triangle index is out of range");
      mesh->getTriangles().push_back(static_cast<unsigned short>(index));
    }
    const int hull = integer(map, "hull", 0);
    // The file counts hull vertices, while the mesh stores the number of floats: 4 becomes 8.
    if (hull < 0 || static_cast<size_t>(hull) > regionUVs.size() / 2)
      fail("\"hull\" is out of range");
    else
      mesh->setHullLength(hull * 2);
    if (const Json* edges = array(map, "edges"); edges && ok() && floats(*edges, indices))
      for (float index : indices) {
        // Edges are bounded by the number of uv floats, not of vertices, so 4 vertices allow
        // values from 0 to 7. The indices vector is reused here; floats() empties it first.
        if (!Integral(index) || index < 0 || index >= static_cast<float>(regionUVs.size())) {
          fail("an edge index is out of range");
          break;
        }
        mesh->getEdges().push_back(static_cast<unsigned short>(index));
      }
    // Linked meshes have no uvs of their own at this point; resolveLinkedMeshes makes this call
    // for them.
    mesh->updateUVs();
  }
  if (!ok()) {
    delete mesh;
    return nullptr;
  }
  return mesh;
}

// Tells the two layouts apart by length alone: exactly verticesLength values are plain x, y pairs,
// and any other length is parsed as weighted. A vertex bound to one bone takes 5 values instead of
// 2.
void SkeletonReader::readVertices(const Json& map, VertexAttachment& attachment, size_t verticesLength) {
  const Json* list = array(map, "vertices");
  if (!list) return void(fail("has no \"vertices\""));
  std::vector<float> values;
  if (!floats(*list, values)) return;
  attachment.setWorldVerticesLength(verticesLength);
  if (values.size() == verticesLength) {
    for (float& v : values) v *= _scale;
    attachment.getVertices() = std::move(values);
    return;
  }
  // Weighted: per vertex a bone count, then (bone index, bind x, bind y, weight) per bone.
  std::vector<int>& bones = attachment.getBones();
  std::vector<float>& weights = attachment.getVertices();
  const float boneCount = static_cast<float>(_data->_bones.size());
  size_t vertexCount = 0;
  for (size_t i = 0; i < values.size(); ++vertexCount) {
    const float count = values[i++];
    // The count is limited before it is cast and multiplied. The second half makes sure that four
    // values per bone remain, so the inner loop can read values[i + 3] without a test of its own.
    if (!Integral(count) || count < 0 || count > static_cast<float>(values.size()) ||
        i + static_cast<size_t>(count) * 4 > values.size())
      return void(fail("weighted vertices are cut short or malformed"));
    // Bones and weights go to separate lists. The input 2, 0, 5, 0, 0.5, 1, -5, 0, 0.5 at scale 1
    // gives bones 2, 0, 1 and weights 5, 0, 0.5, -5, 0, 0.5.
    bones.push_back(static_cast<int>(count));
    for (int k = 0; k < static_cast<int>(count); ++k, i += 4) {
      if (!Integral(values[i]) || values[i] < 0 || values[i] >= boneCount)
        return void(fail("a vertex weight names a bone index out of range"));
      bones.push_back(static_cast<int>(values[i]));
      weights.insert(weights.end(), {values[i + 1] * _scale, values[i + 2] * _scale, values[i + 3]});
    }
  }
  // The weighted layout states no total, so the vertices are counted while parsing and compared
  // here.
  if (vertexCount * 2 != verticesLength) fail("the vertices do not match the vertex count");
}

// Runs after every skin has been read, so a parent may stand in a later skin or further down in
// the same one.
void SkeletonReader::resolveLinkedMeshes() {
  for (const LinkedMesh& linked : _linkedMeshes) {
    _where = "linked mesh \"" + linked.mesh->getName() + "\"";
    Skin* skin = linked.skin.empty() ? _data->_defaultSkin : _data->findSkin(linked.skin);
    if (!skin) return void(fail("skin not found: " + (linked.skin.empty() ? "default" : linked.skin)));
    // The cast gives null both when nothing is stored there and when the attachment is not a mesh;
    // both are reported as not found.
    auto* parent = dynamic_cast<MeshAttachment*>(skin->getAttachment(static_cast<size_t>(linked.slot), linked.parent));
    if (!parent) return void(fail("parent mesh not found: " + linked.parent));
    // A parent that is already linked is replaced by its own parent: if B was linked to C before,
    // a mesh naming B is linked to C.
    if (parent->getParentMesh()) parent = parent->getParentMesh();
    // Without inherited deform the mesh is its own deform target.
    linked.mesh->setDeformAttachment(linked.inheritDeform ? parent : linked.mesh);
    linked.mesh->setParentMesh(parent);
    linked.mesh->updateUVs();
  }
  _linkedMeshes.clear();
  _where.clear();
}

// The values stored here are also the defaults for event keys in animations, so this has to run
// before readAnimations.
void SkeletonReader::readEvents(const Json& root) {
  const Json* events = object(root, "events");
  if (!events) return;
  for (auto entry = events->begin(); entry != events->end(); ++entry) {
    _where = "event \"" + entry.key() + "\"";
    if (!entry->is_object()) return void(fail("is not an object"));
    auto* event = _data->_events.emplace_back(new EventData());
    event->name = entry.key();
    event->intValue = integer(*entry, "int", 0);
    event->floatValue = number(*entry, "float", 0);
    event->stringValue = string(*entry, "string");
    event->audioPath = string(*entry, "audio");
    event->volume = number(*entry, "volume", 1);
    event->balance = number(*entry, "balance", 0);
    if (!ok()) return;
  }
  _where.clear();
}

}  // namespace spine
