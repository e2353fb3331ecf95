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
  }
  return true;
}

void ColliderRoster::Remove(ICollider* c) {
  if (c->filing.list == kNotFiled) return;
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
}

void ColliderRoster::Switched(ICollider* c) {
  if (c->filing.list == kNotFiled || c->filing.live == IsLive(c)) return;
  if (c->filing.live)
    EraseLive(c);
  else
    InsertLive(c);
}

void ColliderRoster::DropSwitchedOff() {
  for (std::vector<ICollider*>& list : live) {
    std::erase_if(list, [](ICollider* c) {
      if (IsLive(c)) return false;
      c->filing.live = false;
      return true;
    });
  }
}

void ColliderRoster::InsertLive(ICollider* c) {
  std::vector<ICollider*>& list = live[Slot(static_cast<List>(c->filing.list))];
  list.insert(std::upper_bound(list.begin(), list.end(), c, RankedBefore), c);
  c->filing.live = true;
}

void ColliderRoster::EraseLive(ICollider* c) {
  std::vector<ICollider*>& list = live[Slot(static_cast<List>(c->filing.list))];
  auto it = std::lower_bound(list.begin(), list.end(), c, RankedBefore);
  if (it != list.end() && *it == c) list.erase(it);
  c->filing.live = false;
}

}  // namespace ZEK
