// The animations section of a skeleton file: timelines per bone, slot, deform target, draw
// order and events. Constraint timelines are checked for form and otherwise ignored.
#include <algorithm>
#include <cmath>

#include "Platform/Spine/Animation.h"
#include "Platform/Spine/Attachment.h"
#include "Platform/Spine/BoneTimelines.h"
#include "Platform/Spine/SkeletonData.h"
#include "Platform/Spine/SkeletonReader.h"
#include "Platform/Spine/SkeletonTimelines.h"
#include "Platform/Spine/Skin.h"
#include "Platform/Spine/SlotTimelines.h"

namespace spine {

void SkeletonReader::readAnimations(const Json& root) {
  const Json* animations = object(root, "animations");
  if (!animations) return;
  for (auto entry = animations->begin(); entry != animations->end() && ok(); ++entry) {
    _where = "animation \"" + entry.key() + "\"";
    if (!entry->is_object()) return void(fail("is not an object"));
    readAnimation(entry.key(), *entry);
  }
  _where.clear();
}

// Collects the timelines in a local list that this method owns until an Animation takes them over.
// The helpers add each timeline to the list as soon as it is created, so a fault at any point can
// be cleaned up here.
void SkeletonReader::readAnimation(const std::string& name, const Json& map) {
  const std::string animationWhere = _where;
  std::vector<Timeline*> timelines;
  if (const Json* bones = object(map, "bones")) readBoneTimelines(*bones, timelines);
  if (const Json* slots = object(map, "slots"); slots && ok()) readSlotTimelines(*slots, timelines);
  if (const Json* deform = object(map, "deform"); deform && ok()) readDeformTimelines(*deform, timelines);
  // The helpers above leave _where at the last bone, slot or attachment they read.
  _where = animationWhere;
  // Both spellings are accepted; "drawOrder" wins when both are present.
  const char* drawOrderKey = member(map, "drawOrder") ? "drawOrder" : "draworder";
  if (const Json* keys = array(map, drawOrderKey); keys && ok()) readDrawOrderTimeline(*keys, timelines);
  if (const Json* keys = array(map, "events"); keys && ok()) readEventTimeline(*keys, timelines);
  // The result is dropped on purpose: the call is made for its type check, which records a fault
  // if the member is not an object.
  for (const char* kind : {"ik", "transform", "path"}) object(map, kind);
  noteConstraints(map, "ik", 0);
  noteConstraints(map, "transform", 1);
  noteConstraints(map, "path", 2);
  if (!ok()) {
    for (Timeline* timeline : timelines) delete timeline;
    return;
  }
  // The animation lasts as long as its longest timeline, or 0 without any. This has to be worked
  // out before the list is moved away below.
  float duration = 0;
  for (Timeline* timeline : timelines) duration = std::max(duration, timeline->getDuration());
  _data->_animations.push_back(new Animation(name, std::move(timelines), duration));
}

// After this succeeds, callers can rely on at least one key and on every key being an object, so
// their loops don't test for either.
bool SkeletonReader::keyList(const Json& keys, const std::string& what) {
  if (!keys.is_array() || keys.empty()) return fail(what + " needs a non-empty array of keys");
  for (const Json& key : keys)
    if (!key.is_object()) return fail(what + " has a key that is not an object");
  return true;
}

// Equal times are allowed, and the first key is not compared with anything. An absent time counts
// as 0, so leaving it out after a key at 0.5 is a fault. The caller keeps previous, starting anew
// for each timeline.
float SkeletonReader::keyTime(const Json& key, size_t index, float& previous) {
  const float time = number(key, "time", 0);
  if (index > 0 && time < previous) fail("keys are not in time order");
  previous = time;
  return time;
}

// Accepts three forms: a string for stepped, one number with "c2" to "c4" beside it, or an array
// of four numbers. With "curve" 0.25 and "c3" 0.75 the control values are 0.25, 0, 0.75 and 1. No
// curve at all means linear.
void SkeletonReader::readCurve(const Json& key, CurveTimeline& timeline, size_t frame) {
  const Json* curve = member(key, "curve");
  if (!curve) return timeline.setLinear(frame);
  if (curve->is_string()) return timeline.setStepped(frame);
  if (curve->is_number())
    return timeline.setCurve(frame, number(key, "curve", 0), number(key, "c2", 0), number(key, "c3", 1),
                             number(key, "c4", 1));
  std::vector<float> points;
  if (curve->is_array() && floats(*curve, points) && points.size() == 4)
    return timeline.setCurve(frame, points[0], points[1], points[2], points[3]);
  fail("\"curve\" is neither \"stepped\", a number nor four numbers");
}

void SkeletonReader::readBoneTimelines(const Json& map, std::vector<Timeline*>& timelines) {
  const std::string animationWhere = _where;
  for (auto bone = map.begin(); bone != map.end() && ok(); ++bone) {
    _where = animationWhere + ", bone \"" + bone.key() + "\"";
    const int index = boneIndex(bone.key());
    if (index < 0) return;
    if (!bone->is_object()) return void(fail("timelines are not an object"));
    for (auto entry = bone->begin(); entry != bone->end() && ok(); ++entry) {
      const std::string& type = entry.key();
      if (!keyList(*entry, type)) return;
      const size_t count = entry->size();
      CurveTimeline* timeline;
      // What an absent x or y means depends on the type: 1 for scale, 0 for the others. Only
      // translation is a length, so only it is multiplied by _scale.
      float fallback = 0, scale = 1;
      if (type == "rotate")
        timeline = new RotateTimeline(count, index);
      else if (type == "translate")
        timeline = new TranslateTimeline(count, index), scale = _scale;
      else if (type == "scale")
        timeline = new ScaleTimeline(count, index), fallback = 1;
      else if (type == "shear")
        timeline = new ShearTimeline(count, index);
      else
        return void(fail("unknown bone timeline: " + type));
      // Handed over before any key is read, so that readAnimation can delete it after a fault.
      timelines.push_back(timeline);
      float previous = 0;
      // This loop does not stop at a fault: the remaining keys are read with fallbacks, and the
      // conditions of the outer loops end the work.
      for (size_t i = 0; i < count; ++i) {
        const Json& key = (*entry)[i];
        const float time = keyTime(key, i, previous);
        float values[2];
        if (type == "rotate") {
          values[0] = number(key, "angle", 0);
        } else {
          // With x 10 and no y, at a _scale of 0.5, a translate key gives 5 and 0, while a scale
          // key gives 10 and 1.
          values[0] = number(key, "x", fallback) * scale;
          values[1] = number(key, "y", fallback) * scale;
        }
        timeline->setFrame(i, time, values);
        readCurve(key, *timeline, i);
      }
    }
  }
}

void SkeletonReader::readSlotTimelines(const Json& map, std::vector<Timeline*>& timelines) {
  const std::string animationWhere = _where;
  for (auto slot = map.begin(); slot != map.end() && ok(); ++slot) {
    _where = animationWhere + ", slot \"" + slot.key() + "\"";
    const int index = slotIndex(slot.key());
    if (index < 0) return;
    if (!slot->is_object()) return void(fail("timelines are not an object"));
    for (auto entry = slot->begin(); entry != slot->end() && ok(); ++entry) {
      const std::string& type = entry.key();
      if (!keyList(*entry, type)) return;
      const size_t count = entry->size();
      float previous = 0;
      if (type == "attachment") {
        auto* timeline = new AttachmentTimeline(count, index);
        timelines.push_back(timeline);
        for (size_t i = 0; i < count; ++i) {
          const Json& key = (*entry)[i];
          const float time = keyTime(key, i, previous);
          // A key whose name is absent or null passes an empty string.
          timeline->setFrame(i, time, string(key, "name"));
        }
      } else if (type == "color" || type == "twoColor") {
        const bool two = type == "twoColor";
        CurveTimeline* timeline =
            two ? static_cast<CurveTimeline*>(new TwoColorTimeline(count, index)) : new ColorTimeline(count, index);
        timelines.push_back(timeline);
        for (size_t i = 0; i < count; ++i) {
          const Json& key = (*entry)[i];
          const float time = keyTime(key, i, previous);
          const Color light = color(key, two ? "light" : "color", Color());
          const Color dark = two ? color(key, "dark", Color(0, 0, 0, 1)) : Color();
          // Both timeline kinds receive the same seven values, light colour first. The dark
          // colour's alpha is left out, and for a plain "color" timeline the dark part is just a
          // default colour.
          const float values[7] = {light.r, light.g, light.b, light.a, dark.r, dark.g, dark.b};
          timeline->setFrame(i, time, values);
          readCurve(key, *timeline, i);
        }
      } else {
        return void(fail("unknown slot timeline: " + type));
      }
    }
  }
}

// Expands one key to the attachment's full length. Values the file leaves out count as no change
// from the setup pose, so a key without "vertices" gives the setup shape.
std::vector<float> SkeletonReader::deformKey(const Json& key, VertexAttachment& attachment) {
  const bool weighted = !attachment.getBones().empty();
  const std::vector<float>& setup = attachment.getVertices();
  // Weighted setup data holds x, y and weight per bone entry, but a deform moves only x and y: 6
  // stored floats give a length of 4.
  const size_t length = weighted ? setup.size() / 3 * 2 : setup.size();
  std::vector<float> result(length, 0.0f);
  if (const Json* list = array(key, "vertices")) {
    std::vector<float> values;
    const int start = integer(key, "offset", 0);
    if (!floats(*list, values)) return result;
    // "offset" counts floats, not vertices. With a length of 8 and an offset of 6, at most 2
    // values fit. The sign is tested first, since the cast would turn a negative offset into a
    // huge one.
    if (start < 0 || static_cast<size_t>(start) + values.size() > length)
      return fail("deform key holds more values than the attachment has"), result;
    for (size_t i = 0; i < values.size(); ++i) result[static_cast<size_t>(start) + i] = values[i] * _scale;
  }
  // The setup positions were scaled when they were read, so only the key's values are scaled
  // above. A setup x of 10 and a key value of 4 at scale 0.5 give 5 + 2 = 7.
  if (!weighted)  // unweighted keys are kept as whole positions
    for (size_t i = 0; i < length; ++i) result[i] += setup[i];
  return result;
}

// The section nests skin, slot and attachment name, and the three together find the attachment. It
// must therefore already be in its skin, with its vertices in place, as deformKey measures them.
void SkeletonReader::readDeformTimelines(const Json& map, std::vector<Timeline*>& timelines) {
  const std::string animationWhere = _where;
  for (auto skinEntry = map.begin(); skinEntry != map.end() && ok(); ++skinEntry) {
    _where = animationWhere + ", deform skin \"" + skinEntry.key() + "\"";
    Skin* skin = _data->findSkin(skinEntry.key());
    if (!skin) return void(fail("skin not found"));
    if (!skinEntry->is_object()) return void(fail("is not an object"));
    for (auto slotEntry = skinEntry->begin(); slotEntry != skinEntry->end() && ok(); ++slotEntry) {
      const int slot = slotIndex(slotEntry.key());
      if (slot < 0) return;
      if (!slotEntry->is_object()) return void(fail("slot " + slotEntry.key() + " is not an object"));
      for (auto entry = slotEntry->begin(); entry != slotEntry->end() && ok(); ++entry) {
        _where = animationWhere + ", deform of \"" + entry.key() + "\" in slot \"" + slotEntry.key() + "\"";
        // Null covers both a missing attachment and one without vertices, such as a region.
        auto* attachment = dynamic_cast<VertexAttachment*>(skin->getAttachment(static_cast<size_t>(slot), entry.key()));
        if (!attachment) return void(fail("no such vertex attachment in the skin"));
        if (!keyList(*entry, "deform")) return;
        auto* timeline = new DeformTimeline(entry->size(), slot, attachment);
        timelines.push_back(timeline);
        float previous = 0;
        for (size_t i = 0; i < entry->size(); ++i) {
          const Json& key = (*entry)[i];
          const float time = keyTime(key, i, previous);
          timeline->setFrame(i, time, deformKey(key, *attachment));
          readCurve(key, *timeline, i);
        }
      }
    }
  }
}

// Returns the slot index for each draw position. With four slots and slot 0 moved by 2, position 2
// is taken first, then slots 1, 2 and 3 fill the rest, giving 1, 2, 0, 3. The result is empty when
// the key has no offsets, and also after a fault, which ok() reveals.
std::vector<int> SkeletonReader::drawOrderKey(const Json& key) {
  const Json* offsets = array(key, "offsets");
  if (!offsets) return {};
  const size_t count = _data->_slots.size();
  std::vector<int> order(count, -1);
  std::vector<bool> listed(count, false);
  for (const Json& entry : *offsets) {
    const int slot = entry.is_object() ? slotIndex(string(entry, "slot")) : (fail("bad offset entry"), -1);
    if (slot < 0) return {};
    // The offset counts from the slot's setup position, not from where earlier entries have moved
    // things.
    const long target = slot + static_cast<long>(integer(entry, "offset", 0));
    // A slot may be listed once and a position taken once; the filling below depends on both.
    if (listed[static_cast<size_t>(slot)] || target < 0 || target >= static_cast<long>(count) ||
        order[static_cast<size_t>(target)] != -1)
      return fail("draw order offsets collide or leave the slot list"), std::vector<int>();
    listed[static_cast<size_t>(slot)] = true;
    order[static_cast<size_t>(target)] = slot;
  }
  // The slots not listed fill the free places in their setup order.
  size_t next = 0;
  // Each listed slot took exactly one position, so as many positions are free as slots are
  // unlisted, and next cannot run past the end.
  for (int& place : order) {
    if (place != -1) continue;
    while (listed[next]) ++next;
    place = static_cast<int>(next++);
  }
  return order;
}

void SkeletonReader::readDrawOrderTimeline(const Json& keys, std::vector<Timeline*>& timelines) {
  _where += ", draw order";
  if (!keyList(keys, "draw order")) return;
  auto* timeline = new DrawOrderTimeline(keys.size());
  timelines.push_back(timeline);
  float previous = 0;
  // Stops at the first fault, so drawOrderKey's empty result for a bad key is passed on at most
  // once.
  for (size_t i = 0; i < keys.size() && ok(); ++i) {
    const float time = keyTime(keys[i], i, previous);
    timeline->setFrame(i, time, drawOrderKey(keys[i]));
  }
}

void SkeletonReader::readEventTimeline(const Json& keys, std::vector<Timeline*>& timelines) {
  _where += ", events";
  if (!keyList(keys, "events")) return;
  auto* timeline = new EventTimeline(keys.size());
  timelines.push_back(timeline);
  float previous = 0;
  for (size_t i = 0; i < keys.size() && ok(); ++i) {
    const Json& key = keys[i];
    const float time = keyTime(key, i, previous);
    // Events are found by name among those readEvents stored; an absent name looks up the empty
    // string.
    EventData* data = _data->findEvent(string(key, "name"));
    if (!data) return void(fail("event not found: " + string(key, "name")));
    // Nothing returns between here and setFrame, so the new event always reaches the timeline,
    // even if one of its values was bad.
    auto* event = new Event(time, *data);
    // A key overrides only what it states. If the event's setup value is 3, a key without "int"
    // gets 3 and one with "int" 7 gets 7.
    event->setIntValue(integer(key, "int", data->intValue));
    event->setFloatValue(number(key, "float", data->floatValue));
    event->setStringValue(string(key, "string", data->stringValue));
    event->setVolume(number(key, "volume", data->volume));
    event->setBalance(number(key, "balance", data->balance));
    timeline->setFrame(i, event);
  }
}

}  // namespace spine
