// The sweeps of CollisionSystem::Update. They take the pairs in the order of
// an all-pairs sweep (row by row of live dynamic colliders: the dynamic ones
// from the row on, then every static one), but only the pairs whose reaches
// may overlap; the rest would have been missed and left everything as it was,
// but for the box refreshes the all-pairs sweep makes on its way. Those matter
// only for a box that differs from what a refresh gives (it was pushed with
// offsets or a parent, or its owner was pushed by another collider), so such
// boxes are marked stale and refreshed at the step where the all-pairs sweep
// would have refreshed them.
//
// Each collider is filed in its side's grid by a fat box, its reach widened
// by a margin, which it keeps from pass to pass while its reach stays inside;
// each row lists the partners whose fat boxes meet its own, once per pass. A
// reach that leaves its fat box (a push, a stale box) gets a new fat box, and
// the pairs that this makes are added to the lists before the sweep goes on,
// so the lists always hold every pair whose reaches meet. The pair tests read
// the pass's copies of the boxes (PassHot), which follow every placement.
#include <algorithm>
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

// Dynamic colliders get an eighth of their size around their reach, so small
// pushes stay inside; static ones move only in odd cases and get none.
constexpr float kDynamicMargin = 0.125f;

GridBox Fatten(const GridBox& reach, float margin) {
  if (margin == 0.0f || !BroadPhaseGrid::Bounded(reach)) return reach;
  float m = std::max(reach.x1 - reach.x0, reach.y1 - reach.y0) * margin + 0.5f;
  return {reach.x0 - m, reach.y0 - m, reach.x1 + m, reach.y1 + m};
}

// The fat box that replaces old around a reach that left it: fresh, or both
// when that is at most twice as wide and high, so that a collider pushed to
// and fro (held between others) soon keeps one box over where it goes.
GridBox Widened(const GridBox& old, const GridBox& fresh) {
  if (!BroadPhaseGrid::Bounded(old) || !BroadPhaseGrid::Bounded(fresh)) return fresh;
  const GridBox both = Union(old, fresh);
  const bool near =
      both.x1 - both.x0 <= 2.0f * (fresh.x1 - fresh.x0) && both.y1 - both.y0 <= 2.0f * (fresh.y1 - fresh.y0);
  return near ? both : fresh;
}

// An unbounded fat box is listed with every partner already; a NaN reach is never inside a bounded one.
bool Inside(const GridBox& reach, const GridBox& fat) {
  if (!BroadPhaseGrid::Bounded(fat)) return true;
  return reach.x0 >= fat.x0 && reach.y0 >= fat.y0 && reach.x1 <= fat.x1 && reach.y1 <= fat.y1;
}

void InsertSorted(std::vector<int>& list, int id, std::uint64_t& edits) {
  auto it = std::lower_bound(list.begin(), list.end(), id);
  if (it != list.end() && *it == id) return;
  list.insert(it, id);
  ++edits;
}

void Heat(PassSide& side, int i, const ICollider* c) {
  side.hot[i] = {{c->box.world, c->shape}, c->boundRadius, c->policyRow};
}

// Every shape lies within half its box diagonal of its centre (whatever the
// signs of the sizes), so two centres further apart than the sum cannot hit.
// The margin keeps float rounding in the exact tests from ever mattering; a
// NaN compares false and goes on to the exact test, which rejects it.
bool FarApart(const PassHot& a, const PassHot& b) {
  float dx = b.shape.box.position.x - a.shape.box.position.x;
  float dy = b.shape.box.position.y - a.shape.box.position.y;
  float reach = (a.radius + b.radius) * 1.01f + 0.01f;
  return dx * dx + dy * dy > reach * reach;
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

// A side keeps its grid and fat boxes while the same colliders take part, and
// files anew only the ones whose reach left its fat box; now and then the
// cells are laid out again over where the colliders went, with fresh fat boxes.
constexpr int kPassesPerLayout = 64;

// Refreshes every collider of the side that takes part (as the first sweep
// would before any test that moves it) and files their fat boxes: in a grid
// built anew, or, when version says the same colliders take part as at the
// last build, by moving the entries whose reach left their fat box.
template <class TakesPart>
void PrepareSide(PassSide& side, float margin, std::uint64_t version, TakesPart takesPart) {
  const std::size_t count = side.colliders->size();
  side.margin = margin;
  side.fat.resize(count);
  side.present.assign(count, 0);
  side.stale.Reset(count);
  side.parts.assign(count, OwnerParts{});
  side.hot.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    ICollider* c = (*side.colliders)[i];
    if (!takesPart(c)) continue;
    c->filing.passIndex = static_cast<int>(i);
    RefreshBox(c);
    Heat(side, static_cast<int>(i), c);
    side.present[i] = 1;
  }
  const bool keep = side.built && version == side.builtVersion && side.present == side.builtPresent &&
                    ++side.passesSinceBuild < kPassesPerLayout;
  for (std::size_t i = 0; i < count; ++i) {
    if (!side.present[i]) continue;
    const GridBox reach = ReachOf((*side.colliders)[i]->box.world);
    if (keep && Inside(reach, side.fat[i])) continue;
    side.fat[i] = Fatten(reach, margin);
    if (keep) side.grid.Move(static_cast<int>(i), side.fat[i]);
  }
  if (keep) return;
  side.grid.Build(side.fat, side.present);
  side.built = true;
  side.builtVersion = version;
  side.builtPresent = side.present;
  side.passesSinceBuild = 0;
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
  PrepareSide(p.dynamic, kDynamicMargin, roster.LiveVersion(ColliderRoster::kDynamic),
              [](const ICollider*) { return true; });
  PrepareSide(p.statics, 0.0f, roster.LiveVersion(ColliderRoster::kStatic),
              [&](const ICollider* c) { return reachable[c->policyRow] != 0; });
  ListPartners();
}

// Every row's partners: the dynamic pairs from the grid's cells, the static
// ones by asking the dynamic grid about each static collider in turn, which
// leaves each row's static list in increasing order.
void CollisionSystem::ListPartners() {
  PassState& p = *pass;
  const std::size_t rows = p.dynamic.colliders->size();
  p.dynamicPartners.resize(rows);
  p.staticPartners.resize(rows);
  for (std::size_t row = 0; row < rows; ++row) {
    p.dynamicPartners[row].clear();
    p.staticPartners[row].clear();
  }
  p.pairs.clear();
  p.dynamic.grid.Pairs(p.pairs);
  for (const auto& [low, high] : p.pairs) p.dynamicPartners[low].push_back(high);
  for (std::vector<int>& list : p.dynamicPartners) std::sort(list.begin(), list.end());
  for (std::size_t row = 0; row < rows; ++row) p.statics.grid.Query(p.dynamic.fat[row], -1, p.staticPartners[row]);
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
      SweepPartners(a, row, p.dynamic, i == 0, fast);
      SweepPartners(a, row, p.statics, i == 0, fast);
    }
  }
  p.running = false;
  EndSweeps();
}

// The listed partners of row `row` on one side, in list order. The list may
// grow while a resolution is handled, so the next partner is looked up anew.
void CollisionSystem::SweepPartners(ICollider* a, int row, PassSide& side, bool firstSweep, const PassTests& fast) {
  const bool dynamicSide = &side == &pass->dynamic;
  const std::vector<int>& partners = dynamicSide ? pass->dynamicPartners[row] : pass->staticPartners[row];
  int at = dynamicSide ? row : -1;
  auto after = [&] {
    return static_cast<std::size_t>(std::upper_bound(partners.begin(), partners.end(), at) - partners.begin());
  };
  std::uint64_t edits = pass->listEdits;
  for (std::size_t k = after(); k < partners.size();) {
    const int j = partners[k];
    CatchUp(a, side, at, j);
    at = j;
    TestPair(a, row, side, j, firstSweep, fast);
    if (edits == pass->listEdits) {
      ++k;
    } else {
      edits = pass->listEdits;
      k = after();
    }
  }
  CatchUp(a, side, at, static_cast<int>(side.colliders->size()) - 1);
}

// The refreshes that the all-pairs sweep makes in a's row at the steps (from,
// to] of a side: on the dynamic side a and each partner, on the static side
// each partner whose pair is not ignored. Only stale boxes change.
void CollisionSystem::CatchUp(ICollider* a, PassSide& side, int from, int to) {
  if (to <= from || side.stale.Empty()) return;  // a stale row stands in the dynamic marks too
  const bool dynamicSide = &side == &pass->dynamic;
  if (dynamicSide) Refresh(a);
  for (int i = side.stale.First(from + 1, to); i >= 0; i = side.stale.First(i + 1, to)) {
    ICollider* partner = (*side.colliders)[i];
    if (dynamicSide || PairPolicy(a, partner) != kPolicyIgnore) Refresh(partner);
  }
}

// One pair after its refreshes, as the all-pairs sweep takes it: row `row`
// against index j of a side.
void CollisionSystem::TestPair(ICollider* a, int row, PassSide& side, int j, bool firstSweep, const PassTests& fast) {
  const PassHot& hotA = pass->dynamic.hot[row];
  const PassHot& hotB = side.hot[j];
  CollisionPolicy p = RowPolicy(hotA.policyRow, hotB.policyRow);
  if (p == kPolicyIgnore || FarApart(hotA, hotB)) return;
  ICollider* b = (*side.colliders)[j];
  const auto key = static_cast<std::uint32_t>(hotA.shape.shape | hotB.shape.shape);
  bool hit = false;
  if (key < PassTests::kDirect && fast.shaped[key]) {
    hit = fast.shaped[key](hotA.shape, hotB.shape, &scratch);
  } else {
    CollisionTestFn test = fast.Find(key);
    hit = test && test(a, b, &scratch);
  }
  if (hit) HandleHit(a, b, p, firstSweep);
}

// A collider stands once in the lists, so the first sweep meets each pair at
// most once: a hit there is never recorded already, and is always appended.
void CollisionSystem::HandleHit(ICollider* a, ICollider* b, CollisionPolicy p, bool firstSweep) {
  if (firstSweep) {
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

void CollisionSystem::Refresh(ICollider* c) {
  PassSide& side = pass->SideOf(c);
  const int i = c->filing.passIndex;
  if (!side.stale.Has(i)) return;
  side.stale.Clear(i);
  RefreshBox(c);
  Heat(side, i, c);
  Fit(c, side, ReachOf(c->box.world));
}

void CollisionSystem::Reheat(ICollider* c) {
  if (c->filing.passIndex >= 0) Heat(pass->SideOf(c), c->filing.passIndex, c);
}

// c was moved, or its owner was: it is stale while its box differs from what a
// refresh gives. Its reach then covers both boxes, so the refresh that the
// sweep makes later never leaves the fat box (whose new pairs would come too
// late if they stood behind the sweep's place in a row).
void CollisionSystem::Restale(ICollider* c) {
  const int i = c->filing.passIndex;
  if (i < 0) return;
  PassSide& side = pass->SideOf(c);
  Heat(side, i, c);
  GridBox reach = ReachOf(c->box.world);
  TransformRecord synced;
  if (c->SyncedBox(synced) && !SamePlace(synced, c->box.world)) {
    side.stale.Set(i);
    reach = Union(reach, ReachOf(synced));
  } else {
    side.stale.Clear(i);
  }
  Fit(c, side, reach);
}

// A reach that left its fat box: file a new one and list the pairs it makes.
void CollisionSystem::Fit(ICollider* c, PassSide& side, const GridBox& reach) {
  const int i = c->filing.passIndex;
  if (Inside(reach, side.fat[i])) return;
  const GridBox fat = Widened(side.fat[i], Fatten(reach, side.margin));
  side.fat[i] = fat;
  side.grid.Move(i, fat);
  PassState& p = *pass;
  std::vector<int>& found = p.found;
  found.clear();
  p.dynamic.grid.Query(fat, -1, found);
  if (&side == &p.statics) {
    for (int row : found) InsertSorted(p.staticPartners[row], i, p.listEdits);
    return;
  }
  for (int other : found) {
    if (other < i) InsertSorted(p.dynamicPartners[other], i, p.listEdits);
    if (other > i) InsertSorted(p.dynamicPartners[i], other, p.listEdits);
  }
  found.clear();
  p.statics.grid.Query(fat, -1, found);
  for (int s : found) InsertSorted(p.staticPartners[i], s, p.listEdits);
}

}  // namespace ZEK
