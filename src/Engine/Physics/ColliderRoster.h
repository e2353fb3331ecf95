#pragma once
// ColliderRoster holds the collision system's two collider lists, dynamic and
// static, in filing order, and beside each its live part: the colliders that
// are enabled and active, in the same order. A collider's switches update the
// live part at once (Switched), so a pass walks live colliders only, however
// many switched-off ones are filed. It refers to colliders without owning
// them; each filed collider's ICollider::filing says where it stands, and
// Clear resets that on every collider it still names.
#include <cstdint>
#include <functional>
#include <vector>

namespace ZEK {

class ICollider;

class ColliderRoster {
 public:
  enum List : std::int8_t { kNotFiled = 0, kDynamic = 1, kStatic = 2 };

  // Appends c to the list matching its isStatic flag; false when c is filed already.
  bool Add(ICollider* c);
  // Takes c out of its list; nothing when it is not filed.
  void Remove(ICollider* c);
  // Empties both lists.
  void Clear();
  // Re-reads c's enabled and active flags and moves it into or out of the live part.
  void Switched(ICollider* c);
  // Takes out of the live parts every collider whose flags were cleared by a
  // direct write, and calls onKept with each one that stays, in list order.
  void DropSwitchedOff(const std::function<void(ICollider*)>& onKept);

  const std::vector<ICollider*>& Filed(List list) const { return filed[Slot(list)]; }
  const std::vector<ICollider*>& Live(List list) const { return live[Slot(list)]; }
  // Changes with every change of a list's live part, so a pass can tell it met the same colliders before.
  std::uint64_t LiveVersion(List list) const { return liveVersion[Slot(list)]; }

 private:
  static int Slot(List list) { return list == kStatic ? 1 : 0; }
  void InsertLive(ICollider* c);
  void EraseLive(ICollider* c);

  std::vector<ICollider*> filed[2];
  std::vector<ICollider*> live[2];
  std::uint64_t liveVersion[2] = {0, 0};
  std::uint64_t nextOrder = 1;
};

}  // namespace ZEK
