/*
 * Backs object handles with a table of slots, each pairing an object pointer with a generation
 * count. Acquire and Release fill and empty slots, and a handle copies its slot's index and
 * generation, so Get needs only a comparison to detect a stale one.
 */
#include "Engine/Scene/ObjectHandle.h"

#include <vector>

namespace ZEK {

namespace {

struct Slot {
  GameObject* object = nullptr;
  std::uint32_t generation = 1;
};

// Never freed: objects deleted during static destruction still find it.
struct SlotTable {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> free;
};

SlotTable& Table() {
  static SlotTable* table = new SlotTable();
  return *table;
}

}  // namespace

std::uint32_t ObjectSlots::Acquire(GameObject* object) {
  SlotTable& table = Table();
  std::uint32_t index;
  if (!table.free.empty()) {
    index = table.free.back();
    table.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(table.slots.size());
    table.slots.emplace_back();
  }
  table.slots[index].object = object;
  return index;
}

void ObjectSlots::Release(std::uint32_t index) {
  SlotTable& table = Table();
  if (index >= table.slots.size()) return;
  Slot& slot = table.slots[index];
  slot.object = nullptr;
  // A handle made as slot 3, generation 1 goes stale here: the slot moves to 2, and even after
  // Acquire hands slot 3 to another object, 1 no longer matches.
  if (++slot.generation == 0) slot.generation = 1;  // 0 stays the empty handle's
  table.free.push_back(index);
}

ObjectHandle::ObjectHandle(const GameObject* object) {
  if (!object) return;
  index = object->handleSlot;
  generation = Table().slots[index].generation;
}

GameObject* ObjectHandle::Get() const {
  if (generation == 0) return nullptr;
  const SlotTable& table = Table();
  if (index >= table.slots.size() || table.slots[index].generation != generation) return nullptr;
  GameObject* object = table.slots[index].object;
  // Walks up to the root because only the top of a destroyed tree carries the flag.
  for (const GameObject* up = object; up; up = up->parent)
    if (up->pendingDestruction) return nullptr;
  return object;
}

}  // namespace ZEK
