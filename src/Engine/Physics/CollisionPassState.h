#pragma once
// The collision pass's working state, shared by CollisionSystem.cpp and
// CollisionPass.cpp only. Nothing here outlives a pass in meaning: indices are
// positions in the live parts of the roster while one pass runs.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "Engine/Math/TransformRecord.h"
#include "Engine/Physics/BroadPhaseGrid.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/CollisionTests.h"

namespace ZEK {

// Two records that place a box alike (a NaN always differs).
inline bool SamePlace(const TransformRecord& a, const TransformRecord& b) {
  return a.position == b.position && a.translation == b.translation && a.scale == b.scale && a.rotation == b.rotation;
}

// Pair tests of the pass by shape key; keys beyond the array go through the
// map. A built-in test runs in its ShapeBox form, on the pass's copies.
struct CollisionSystem::PassTests {
  static constexpr std::uint32_t kDirect = 8;
  CollisionTestFn direct[kDirect] = {};
  ShapeTestFn shaped[kDirect] = {};
  const std::map<std::uint32_t, CollisionTestFn>* all = nullptr;

  CollisionTestFn Find(std::uint32_t key) const {
    if (key < kDirect) return direct[key];
    auto it = all->find(key);
    return it == all->end() ? nullptr : it->second;
  }
};

// A set of small indices, walked in increasing order.
class IndexMarks {
 public:
  void Reset(std::size_t count);
  void Set(int i);
  void Clear(int i);
  bool Has(int i) const { return (words[Word(i)] >> (i & 63)) & 1u; }
  bool Empty() const { return marked == 0; }
  // The first marked index in [from, to], or -1.
  int First(int from, int to) const;

 private:
  static std::size_t Word(int i) { return static_cast<std::size_t>(i) >> 6; }
  std::vector<std::uint64_t> words;
  int marked = 0;
};

class RigidBody;
class TransformComp;

// What resolution needs of a collider's owner: its first "RigidBody" and
// "TransformComp" components, and whether it has other colliders.
struct OwnerParts {
  bool known = false;
  RigidBody* body = nullptr;
  TransformComp* transform = nullptr;
  bool otherColliders = false;
};

// What the sweeps read of a listed pair, side by side in one array instead of
// in the colliders: a copy of the box and shape, the bound radius and the
// policy row, kept in step with every refresh and placement of the box.
struct PassHot {
  ShapeBox shape;
  float radius = 0.0f;
  int policyRow = 0;
};

// One side of the pass: the dynamic or the static live colliders, by index.
struct PassSide {
  const std::vector<ICollider*>* colliders = nullptr;
  // Colliders whose box may differ from what a refresh gives (moved, or their owner moved).
  IndexMarks stale;
  // Each collider's fat box, as filed in the grid: its reach stays inside.
  std::vector<GridBox> fat;
  BroadPhaseGrid grid;
  float margin = 0.0f;        // how much a fat box adds, as a share of the reach
  std::vector<char> present;  // takes part in this pass
  std::vector<OwnerParts> parts;
  std::vector<PassHot> hot;
  // What the grid was built over: a pass that meets the same colliders only moves the entries that changed.
  bool built = false;
  std::uint64_t builtVersion = 0;
  std::vector<char> builtPresent;
  int passesSinceBuild = 0;
};

struct CollisionSystem::PassState {
  PassSide dynamic;
  PassSide statics;
  // Per row (a dynamic index): the partners whose fat boxes meet its own, in increasing order.
  std::vector<std::vector<int>> dynamicPartners;
  std::vector<std::vector<int>> staticPartners;
  std::vector<int> found;
  std::vector<std::pair<int, int>> pairs;
  std::uint64_t listEdits = 0;  // partners added to any list so far
  bool running = false;

  PassSide& SideOf(const ICollider* c);
};

}  // namespace ZEK
