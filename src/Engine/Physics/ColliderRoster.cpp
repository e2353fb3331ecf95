/*
 * Keeps the filed lists, their live parts and each collider's own filing record in step. The
 * record holds the list, the rank and whether the collider is live, so the list a collider was
 * filed in still finds it if isStatic changes later. Ranks rise with each Add and are not reused,
 * even after Clear, which keeps every list sorted by rank. Each path that changes a live part also
 * raises its version.
 */
#include "Engine/Physics/ColliderRoster.h"

#include <algorithm>

#include "Engine/Physics/ICollider.h"

namespace ZEK {
namespace {

bool IsLive(const ICollider* c) { return c->enabled && c->active; }

// Filing order is rank order: appends take the next rank and removals keep the order of the rest.
bool RankedBefore(const ICollider* a, const ICollider* b) { return a->filing.order < b->filing.order; }

}  // namespace

bool ColliderRoster::Add(ICollider* c) {
  if (c->filing.list != kNotFiled) return false;
  List list = c->isStatic ? kStatic : kDynamic;
  c->filing = ICollider::Filing{};
  c->filing.order = nextOrder++;
  c->filing.list = list;
  filed[Slot(list)].push_back(c);
  if (IsLive(c)) {
    c->filing.live = true;
    live[Slot(list)].push_back(c);  // the highest rank goes last
    ++liveVersion[Slot(list)];
  }
  return true;
}

void ColliderRoster::Remove(ICollider* c) {
  if (c->filing.list == kNotFiled) return;
  // EraseLive reads the list and rank from the filing record, so it has to run before that record
  // is reset.
  if (c->filing.live) EraseLive(c);
  std::erase(filed[Slot(static_cast<List>(c->filing.list))], c);
  c->filing = ICollider::Filing{};
}

void ColliderRoster::Clear() {
  for (std::vector<ICollider*>& list : filed) {
    for (ICollider* c : list) c->filing = ICollider::Filing{};
    list.clear();
  }
  for (std::vector<ICollider*>& list : live) list.clear();
  for (std::uint64_t& version : liveVersion) ++version;
}

void ColliderRoster::Switched(ICollider* c) {
  if (c->filing.list == kNotFiled || c->filing.live == IsLive(c)) return;
  if (c->filing.live)
    EraseLive(c);
  else
    InsertLive(c);
}

void ColliderRoster::DropSwitchedOff(const std::function<void(ICollider*)>& onKept) {
  for (int slot = 0; slot < 2; ++slot) {
    // onKept runs while the live list is being compacted, so it must not add to or remove from
    // that list.
    auto dropped = std::erase_if(live[slot], [&](ICollider* c) {
      if (!IsLive(c)) return c->filing.live = false, true;
      onKept(c);
      return false;
    });
    if (dropped > 0) ++liveVersion[slot];
  }
}

void ColliderRoster::InsertLive(ICollider* c) {
  std::vector<ICollider*>& list = live[Slot(static_cast<List>(c->filing.list))];
  // With live ranks 1, 4 and 7, a collider of rank 5 goes in before 7.
  list.insert(std::upper_bound(list.begin(), list.end(), c, RankedBefore), c);
  c->filing.live = true;
  ++liveVersion[Slot(static_cast<List>(c->filing.list))];
}

void ColliderRoster::EraseLive(ICollider* c) {
  std::vector<ICollider*>& list = live[Slot(static_cast<List>(c->filing.list))];
  auto it = std::lower_bound(list.begin(), list.end(), c, RankedBefore);
  if (it != list.end() && *it == c) list.erase(it);
  c->filing.live = false;
  ++liveVersion[Slot(static_cast<List>(c->filing.list))];
}

}  // namespace ZEK
