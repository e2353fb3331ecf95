// The sweeps of CollisionSystem::Update. They take the pairs in the order of
// an all-pairs sweep (row by row of live dynamic colliders: the dynamic ones
// from the row on, then every static one), but only the pairs that a grid
// says may meet; the rest would have been missed and left everything as it
// was, but for the box refreshes the all-pairs sweep makes on its way. Those
// matter only for a box that differs from what a refresh gives (it was pushed
// with offsets or a parent, or its owner was pushed by another collider), so
// such boxes are marked stale and refreshed at the step where the all-pairs
// sweep would have refreshed them first.
#include <bit>
#include <cmath>
#include <limits>

#include "Engine/Physics/CollisionPassState.h"
#include "Engine/Physics/ICollider.h"

namespace ZEK {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Where a box can reach: its centre give or take half its diagonal, widened
// past the bounding-circle reject's margin and float rounding, so that a pair
// that FarApart lets through always has overlapping reaches. A NaN or an
// overflow leaves the reach unbounded.
GridBox ReachOf(const TransformRecord& r) {
  float radius = 0.5f * std::sqrt(r.scale.x * r.scale.x + r.scale.y * r.scale.y);
  float cx = r.position.x, cy = r.position.y;
  float h = radius * 1.02f + 0.02f + (std::fabs(cx) + std::fabs(cy)) * 2e-6f;
  return {cx - h, cy - h, cx + h, cy + h};
}

bool Finite(const GridBox& b) {
  return std::isfinite(b.x0) && std::isfinite(b.y0) && std::isfinite(b.x1) && std::isfinite(b.y1);
}

GridBox Union(const GridBox& a, const GridBox& b) {
  if (!Finite(a) || !Finite(b)) return {kNaN, kNaN, kNaN, kNaN};
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

void RefreshBox(ICollider* c) {
  c->Update();
  // Resolution moves a box but never rescales it, so this bound holds until the next refresh.
  const Vector2& s = c->box.world.scale;
  c->boundRadius = 0.5f * std::sqrt(s.x * s.x + s.y * s.y);
}

}  // namespace

// ---- Index marks ---------------------------------------------------------------

void IndexMarks::Reset(std::size_t count) {
  words.assign((count + 63) / 64, 0);
  marked = 0;
}

void IndexMarks::Set(int i) {
  std::uint64_t bit = std::uint64_t{1} << (i & 63);
  if (words[Word(i)] & bit) return;
  words[Word(i)] |= bit;
  ++marked;
}

void IndexMarks::Clear(int i) {
  std::uint64_t bit = std::uint64_t{1} << (i & 63);
  if (!(words[Word(i)] & bit)) return;
  words[Word(i)] &= ~bit;
  --marked;
}

int IndexMarks::First(int from, int to) const {
  if (marked == 0 || from > to) return -1;
  std::size_t w = Word(from);
  const std::size_t last = Word(to);
  std::uint64_t bits = words[w] & (~std::uint64_t{0} << (from & 63));
  while (!bits) {
    if (++w > last) return -1;
    bits = words[w];
  }
  int i = static_cast<int>(w * 64) + std::countr_zero(bits);
  return i <= to ? i : -1;
}

PassSide& CollisionSystem::PassState::SideOf(const ICollider* c) {
  return c->filing.list == ColliderRoster::kStatic ? statics : dynamic;
}

// ---- The pass --------------------------------------------------------------------

namespace {

// Refreshes every collider of the side that takes part (as the first sweep
// would before any test that moves it) and files their reaches.
template <class TakesPart>
void PrepareSide(PassSide& side, TakesPart takesPart) {
  const std::size_t count = side.colliders->size();
  side.boxes.resize(count);
  side.present.assign(count, 0);
  side.stale.Reset(count);
  side.parts.assign(count, OwnerParts{});
  for (std::size_t i = 0; i < count; ++i) {
    ICollider* c = (*side.colliders)[i];
    if (!takesPart(c)) continue;
    c->filing.passIndex = static_cast<int>(i);
    RefreshBox(c);
    side.boxes[i] = ReachOf(c->box.world);
    side.present[i] = 1;
  }
  side.grid.Build(side.boxes, side.present);
}

}  // namespace

void CollisionSystem::BeginSweeps() {
  PassState& p = *pass;
  p.dynamic.colliders = &roster.Live(ColliderRoster::kDynamic);
  p.statics.colliders = &roster.Live(ColliderRoster::kStatic);
  // A static collider whose group no live dynamic group may meet is never refreshed or tested.
  std::vector<char> rowSeen(groupCount, 0), reachable(groupCount, 0);
  for (const ICollider* c : *p.dynamic.colliders) rowSeen[c->policyRow] = 1;
  for (int from = 0; from < groupCount; ++from)
    if (rowSeen[from])
      for (int to = 0; to < groupCount; ++to)
        if (policyMatrix[static_cast<std::size_t>(from) * groupCount + to] != kPolicyIgnore) reachable[to] = 1;
  PrepareSide(p.dynamic, [](const ICollider*) { return true; });
  PrepareSide(p.statics, [&](const ICollider* c) { return reachable[c->policyRow] != 0; });
}

void CollisionSystem::EndSweeps() {
  for (ICollider* c : *pass->dynamic.colliders) c->filing.passIndex = -1;
  for (ICollider* c : *pass->statics.colliders) c->filing.passIndex = -1;
}

void CollisionSystem::RunSweeps(const PassTests& fast) {
  BeginSweeps();
  PassState& p = *pass;
  p.running = true;
  const std::vector<ICollider*>& rows = *p.dynamic.colliders;
  for (std::uint32_t i = 0; i < iterations; ++i) {
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
      ICollider* a = rows[row];
      CatchUp(a, p.dynamic, row - 1, row);  // the row's first step, a against itself
      SweepPartners(a, p.dynamic, row, i == 0, fast);
      SweepPartners(a, p.statics, -1, i == 0, fast);
    }
  }
  p.running = false;
  EndSweeps();
}

// The partners of a above index `at` on one side, in list order.
void CollisionSystem::SweepPartners(ICollider* a, PassSide& side, int at, bool firstSweep, const PassTests& fast) {
  const bool dynamicSide = &side == &pass->dynamic;
  std::vector<int>& next = pass->candidates;
  next.clear();
  side.grid.Query(pass->SideOf(a).grid.BoxOf(a->filing.passIndex), at, next);
  for (std::size_t k = 0; k < next.size();) {
    int j = next[k++];
    CatchUp(a, side, at, j);
    at = j;
    if (!TestPair(a, (*side.colliders)[j], firstSweep, dynamicSide, fast)) continue;
    // A resolution moved boxes: ask again for what lies beyond this partner.
    next.clear();
    side.grid.Query(pass->SideOf(a).grid.BoxOf(a->filing.passIndex), at, next);
    k = 0;
  }
  CatchUp(a, side, at, static_cast<int>(side.colliders->size()) - 1);
}

// The refreshes that the all-pairs sweep makes in a's row at the steps (from,
// to] of a side: on the dynamic side a and each partner, on the static side
// each partner whose pair is not ignored. Only stale boxes change.
void CollisionSystem::CatchUp(ICollider* a, PassSide& side, int from, int to) {
  if (to <= from) return;
  const bool dynamicSide = &side == &pass->dynamic;
  if (dynamicSide) Refresh(a);
  for (int i = side.stale.First(from + 1, to); i >= 0; i = side.stale.First(i + 1, to)) {
    ICollider* partner = (*side.colliders)[i];
    if (dynamicSide || PairPolicy(a, partner) != kPolicyIgnore) Refresh(partner);
  }
}

// One pair after its refreshes, as the all-pairs sweep takes it; true when a resolution moved something.
bool CollisionSystem::TestPair(ICollider* a, ICollider* b, bool firstSweep, bool searchPair, const PassTests& fast) {
  CollisionPolicy p = PairPolicy(a, b);
  if (p == kPolicyIgnore || FarApart(a, b)) return false;
  CollisionTestFn test = fast.Find(static_cast<std::uint32_t>(a->shape | b->shape));
  if (!test || !test(a, b, &scratch)) return false;
  pass->moved = false;
  HandleHit(a, b, p, firstSweep, searchPair);
  return pass->moved;
}

void CollisionSystem::HandleHit(ICollider* a, ICollider* b, CollisionPolicy p, bool firstSweep, bool searchPair) {
  if (firstSweep && (recordedPairs.insert(KeyOf(a, b)).second || !searchPair)) {
    CollisionContact recorded = scratch;
    recorded.a = a;
    recorded.b = b;
    currentContacts.push_back(recorded);
  }
  if (p == kPolicyDetect || a->isGhost || b->isGhost) return;
  CollisionContact contact = scratch;  // the resolution moves boxes; keep this hit's values
  ResolvePenetration(a, b, contact);
  if (firstSweep) ResolveVelocity(a, b, contact);
}

// Every shape lies within half its box diagonal of its centre (whatever the
// signs of the sizes), so two centres further apart than the sum cannot hit.
// The margin keeps float rounding in the exact tests from ever mattering; a
// NaN compares false and goes on to the exact test, which rejects it.
bool CollisionSystem::FarApart(const ICollider* a, const ICollider* b) {
  float dx = b->box.world.position.x - a->box.world.position.x;
  float dy = b->box.world.position.y - a->box.world.position.y;
  float reach = (a->boundRadius + b->boundRadius) * 1.01f + 0.01f;
  return dx * dx + dy * dy > reach * reach;
}

void CollisionSystem::Refresh(ICollider* c) {
  PassSide& side = pass->SideOf(c);
  const int i = c->filing.passIndex;
  if (!side.stale.Has(i)) return;
  side.stale.Clear(i);
  RefreshBox(c);
  side.grid.Move(i, ReachOf(c->box.world));
}

// c was moved, or its owner was: it is stale while its box differs from what a refresh gives.
void CollisionSystem::Restale(ICollider* c) {
  const int i = c->filing.passIndex;
  if (i < 0) return;
  PassSide& side = pass->SideOf(c);
  GridBox reach = ReachOf(c->box.world);
  TransformRecord synced;
  if (c->SyncedBox(synced) && !SamePlace(synced, c->box.world)) {
    side.stale.Set(i);
    reach = Union(reach, ReachOf(synced));
  } else {
    side.stale.Clear(i);
  }
  side.grid.Move(i, reach);
}

}  // namespace ZEK
