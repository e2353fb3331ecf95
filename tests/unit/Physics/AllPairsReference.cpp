#include "AllPairsReference.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Engine/Logic/EventDispatcher.h"
#include "Engine/Logic/Events.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"

namespace PhysicsTest {
using namespace ZEK;
namespace {

bool Live(const ICollider* c) { return c->enabled && c->active; }
}  // namespace

// Pair tests of the pass by shape key; keys beyond the array go through the map.
struct AllPairsCollisionSystem::PassTests {
  static constexpr std::uint32_t kDirect = 8;
  CollisionTestFn direct[kDirect] = {};
  const std::map<std::uint32_t, CollisionTestFn>* all = nullptr;

  CollisionTestFn Find(std::uint32_t key) const {
    if (key < kDirect) return direct[key];
    auto it = all->find(key);
    return it == all->end() ? nullptr : it->second;
  }
};

std::size_t AllPairsCollisionSystem::PairHash::operator()(const PairKey& k) const {
  std::size_t h = std::hash<const void*>()(k.first);
  return h ^ (std::hash<const void*>()(k.second) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

AllPairsCollisionSystem::PairKey AllPairsCollisionSystem::KeyOf(const ICollider* a, const ICollider* b) {
  return std::less<const ICollider*>()(a, b) ? PairKey{a, b} : PairKey{b, a};
}

// ---- Collider lists ---------------------------------------------------------

void AllPairsCollisionSystem::AddCollider(ICollider* c) {
  if (std::find(dynamicColliders.begin(), dynamicColliders.end(), c) != dynamicColliders.end()) return;
  if (std::find(staticColliders.begin(), staticColliders.end(), c) != staticColliders.end()) return;
  (c->isStatic ? staticColliders : dynamicColliders).push_back(c);
}

void AllPairsCollisionSystem::RemoveCollider(ICollider* c) {
  std::erase(dynamicColliders, c);
  std::erase(staticColliders, c);
}

void AllPairsCollisionSystem::RefileCollider(ICollider* c) {
  RemoveCollider(c);
  AddCollider(c);
}

void AllPairsCollisionSystem::DropContactsOf(std::vector<CollisionContact>& list, const ICollider* c) {
  if (delivering) {
    // The event loop walks this list by position: mark, and let the loop skip.
    for (CollisionContact& contact : list)
      if (contact.a == c || contact.b == c) contact.a = contact.b = nullptr;
    return;
  }
  std::erase_if(list, [c](const CollisionContact& contact) { return contact.a == c || contact.b == c; });
}

void AllPairsCollisionSystem::ForgetCollider(ICollider* c) {
  RemoveCollider(c);
  DropContactsOf(currentContacts, c);
  DropContactsOf(leftContacts, c);
  std::erase_if(previousContacts, [c](const CollisionContact& k) { return k.a == c || k.b == c; });
}

void AllPairsCollisionSystem::ClearColliders() {
  dynamicColliders.clear();
  staticColliders.clear();
  previousContacts.clear();
  if (delivering) {
    for (CollisionContact& contact : currentContacts) contact.a = contact.b = nullptr;
    for (CollisionContact& contact : leftContacts) contact.a = contact.b = nullptr;
  } else {
    currentContacts.clear();
    leftContacts.clear();
  }
}

// ---- Collision table ---------------------------------------------------------

void AllPairsCollisionSystem::SetPolicy(const std::string& a, const std::string& b, CollisionPolicy policy) {
  table[a][b] = policy;
  table[b][a] = policy;
  matrixDirty = true;
}

CollisionPolicy AllPairsCollisionSystem::GetPolicy(const std::string& a, const std::string& b) const {
  auto row = table.find(a);
  if (row == table.end()) return kPolicyResolve;
  auto entry = row->second.find(b);
  return entry == row->second.end() ? kPolicyResolve : entry->second;
}

void AllPairsCollisionSystem::RebuildPolicyMatrix() {
  groupRows.clear();
  for (const auto& [group, row] : table) groupRows.emplace(group, static_cast<int>(groupRows.size()));
  groupCount = static_cast<int>(groupRows.size()) + 1;  // the last row: groups the table lacks
  policyMatrix.assign(static_cast<std::size_t>(groupCount) * groupCount, kPolicyResolve);
  for (const auto& [a, row] : table)
    for (const auto& [b, policy] : row)
      policyMatrix[static_cast<std::size_t>(groupRows[a]) * groupCount + groupRows[b]] = policy;
  matrixDirty = false;
}

CollisionPolicy AllPairsCollisionSystem::PairPolicy(const ICollider* a, const ICollider* b) const {
  return policyMatrix[static_cast<std::size_t>(a->policyRow) * groupCount + b->policyRow];
}

// ---- The pass ----------------------------------------------------------------

void AllPairsCollisionSystem::PreparePass(PassTests& fast) {
  if (matrixDirty) RebuildPolicyMatrix();
  fast.all = &tests;
  for (const auto& [key, fn] : tests)
    if (key < PassTests::kDirect) fast.direct[key] = fn;
  // Groups are looked up once per pass: nothing inside the sweeps changes an id.
  auto rowOf = [this](const ICollider* c) {
    auto it = groupRows.find(c->collisionId);
    return it == groupRows.end() ? groupCount - 1 : it->second;
  };
  for (ICollider* c : dynamicColliders) c->policyRow = rowOf(c);
  for (ICollider* c : staticColliders) c->policyRow = rowOf(c);
  ++moveStamp;  // every box is refreshed at least once in this pass
}

// A refresh is a pure function of the owner's transform and the offsets, so
// it is repeated only when a resolution moved something since the last one.
void AllPairsCollisionSystem::Refresh(ICollider* c) {
  std::uint64_t& stamp = refreshStamps[c];
  if (stamp == moveStamp) return;
  c->Update();
  stamp = moveStamp;
  // Resolution moves a box but never rescales it, so this bound holds until the next refresh.
  const Vector2& s = c->box.world.scale;
  c->boundRadius = 0.5f * std::sqrt(s.x * s.x + s.y * s.y);
}

// Every shape lies within half its box diagonal of its centre (whatever the
// signs of the sizes), so two centres further apart than the sum cannot hit.
// The margin keeps float rounding in the exact tests from ever mattering; a
// NaN compares false and goes on to the exact test, which rejects it.
bool AllPairsCollisionSystem::FarApart(const ICollider* a, const ICollider* b) {
  float dx = b->box.world.position.x - a->box.world.position.x;
  float dy = b->box.world.position.y - a->box.world.position.y;
  float reach = (a->boundRadius + b->boundRadius) * 1.01f + 0.01f;
  return dx * dx + dy * dy > reach * reach;
}

void AllPairsCollisionSystem::Update() {
  if (!enabled) return;
  previousContacts = currentContacts;
  currentContacts.clear();
  recordedPairs.clear();
  PassTests fast;
  PreparePass(fast);
  for (std::uint32_t i = 0; i < iterations; ++i) {
    for (std::size_t row = 0; row < dynamicColliders.size(); ++row) {
      ICollider* a = dynamicColliders[row];
      if (!Live(a)) continue;  // every partner of this row would be skipped
      SweepDynamic(row, i == 0, fast);
      SweepStatic(a, i == 0, fast);
    }
  }
  RaiseEvents();
}

void AllPairsCollisionSystem::SweepDynamic(std::size_t row, bool firstSweep, const PassTests& fast) {
  ICollider* a = dynamicColliders[row];
  for (std::size_t j = row; j < dynamicColliders.size(); ++j) {
    ICollider* b = dynamicColliders[j];
    if (!Live(b)) continue;
    Refresh(a);
    Refresh(b);
    CollisionPolicy p = PairPolicy(a, b);
    if (p == kPolicyIgnore || b == a) continue;
    if (FarApart(a, b)) continue;
    CollisionTestFn test = fast.Find(static_cast<std::uint32_t>(a->shape | b->shape));
    if (test && test(a, b, &scratch)) HandleHit(a, b, p, firstSweep, true);
  }
}

void AllPairsCollisionSystem::SweepStatic(ICollider* a, bool firstSweep, const PassTests& fast) {
  for (ICollider* s : staticColliders) {
    if (!Live(s)) continue;
    CollisionPolicy p = PairPolicy(a, s);
    if (p == kPolicyIgnore) continue;
    Refresh(s);
    if (FarApart(a, s)) continue;
    CollisionTestFn test = fast.Find(static_cast<std::uint32_t>(a->shape | s->shape));
    if (test && test(a, s, &scratch)) HandleHit(a, s, p, firstSweep, false);
  }
}

void AllPairsCollisionSystem::HandleHit(ICollider* a, ICollider* b, CollisionPolicy p, bool firstSweep,
                                        bool searchPair) {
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

// ---- Resolution --------------------------------------------------------------

namespace {

RigidBody* BodyOf(const ICollider* c) {
  return c->owner ? dynamic_cast<RigidBody*>(c->owner->FindComponent("RigidBody")) : nullptr;
}

TransformComp* TransformOf(const ICollider* c) {
  return c->owner ? dynamic_cast<TransformComp*>(c->owner->FindComponent("TransformComp")) : nullptr;
}

// Inverse-mass shares when both sides have a body, else 1 each. Two immovable
// bodies (a zero sum) get 0 each: neither moves.
void Weights(const RigidBody* a, const RigidBody* b, float& wa, float& wb) {
  wa = wb = 1.0f;
  if (!a || !b) return;
  float sum = a->inverseMass + b->inverseMass;
  if (sum == 0.0f) {
    wa = wb = 0.0f;
    return;
  }
  wa = a->inverseMass / sum;
  wb = b->inverseMass / sum;
}

bool SamePlace(const TransformRecord& a, const TransformRecord& b) {
  return a.position == b.position && a.translation == b.translation && a.scale == b.scale && a.rotation == b.rotation;
}

// Moves the collider's box to q and its owner after it, less the offsets.
// True when either record changed (a NaN always counts as a change).
bool MoveCollider(ICollider* c, const TransformRecord& copy, float qx, float qy) {
  float z = copy.translation.z;
  c->box.SetPosition(Vector3{qx, qy, z});
  c->box.SetScale(Vector2{copy.scale.x, copy.scale.y});
  c->box.SetRotation(copy.rotation);
  bool changed = !SamePlace(c->box.world, copy);
  if (TransformComp* t = TransformOf(c)) {
    const TransformRecord before = t->world;
    t->SetPosition(Vector3{qx - c->offsetPosX, qy - c->offsetPosY, z});
    changed = changed || !SamePlace(t->world, before);
  }
  return changed;
}

}  // namespace

void AllPairsCollisionSystem::ResolvePenetration(ICollider* a, ICollider* b, const CollisionContact& c) {
  float wa, wb;
  Weights(BodyOf(a), BodyOf(b), wa, wb);
  const TransformRecord boxA = a->box.world, boxB = b->box.world;
  float dx = c.depth * c.normal.x, dy = c.depth * c.normal.y;
  bool moved = false;
  if (!a->isStatic) moved = MoveCollider(a, boxA, boxA.position.x - dx * wa, boxA.position.y - dy * wa);
  if (!b->isStatic) moved = MoveCollider(b, boxB, boxB.position.x + dx * wb, boxB.position.y + dy * wb) || moved;
  if (moved) ++moveStamp;  // later refreshes must run again
}

void AllPairsCollisionSystem::ResolveVelocity(ICollider* a, ICollider* b, const CollisionContact& c) {
  // Objects on different whole-number depths never exchange velocity.
  if (std::trunc(a->box.world.translation.z) != std::trunc(b->box.world.translation.z)) return;
  RigidBody* bodyA = BodyOf(a);
  RigidBody* bodyB = BodyOf(b);
  Vector2 va = bodyA ? bodyA->velocity : Vector2{0.0f, 0.0f};
  Vector2 vb = bodyB ? bodyB->velocity : Vector2{0.0f, 0.0f};
  float rel = (vb.x - va.x) * c.normal.x + (vb.y - va.y) * c.normal.y;
  if (rel > 0.0f) return;  // already separating
  float wa, wb;
  Weights(bodyA, bodyB, wa, wb);
  float j = -rel;  // no restitution: never a bounce
  if (bodyA)
    bodyA->velocity = bodyA->isStatic ? Vector2{0.0f, 0.0f}
                                      : Vector2{va.x - wa * wa * j * c.normal.x, va.y - wa * wa * j * c.normal.y};
  if (bodyB)
    bodyB->velocity = bodyB->isStatic ? Vector2{0.0f, 0.0f}
                                      : Vector2{vb.x + wb * wb * j * c.normal.x, vb.y + wb * wb * j * c.normal.y};
}

// ---- Events ------------------------------------------------------------------

// Both sides of one contact, the first collider's owner first. A collider
// destroyed by the first handler nulls the entry, and the second event is dropped.
template <class E>
void AllPairsCollisionSystem::RaisePair(std::vector<CollisionContact>& list, std::size_t index) {
  EventDispatcher* dispatcher = EventDispatcher::Get();
  if (!list[index].a || !list[index].b) return;
  E first(list[index].a->owner, list[index].b);
  dispatcher->Trigger(&first);
  if (!list[index].a || !list[index].b) return;
  E second(list[index].b->owner, list[index].a);
  dispatcher->Trigger(&second);
}

void AllPairsCollisionSystem::RaiseEvents() {
  leftContacts = previousContacts;
  std::unordered_multimap<PairKey, std::size_t, PairHash> left;
  for (std::size_t i = 0; i < leftContacts.size(); ++i) left.emplace(KeyOf(leftContacts[i].a, leftContacts[i].b), i);
  delivering = true;
  for (std::size_t i = 0; i < currentContacts.size(); ++i) {
    if (!currentContacts[i].a || !currentContacts[i].b) continue;
    auto [from, to] = left.equal_range(KeyOf(currentContacts[i].a, currentContacts[i].b));
    bool persisted = false;
    for (auto it = from; it != to; ++it) {
      CollisionContact& old = leftContacts[it->second];
      if (old.a) persisted = true;
      old.a = old.b = nullptr;
    }
    if (persisted)
      RaisePair<OnCollisionPersistedEvent>(currentContacts, i);
    else
      RaisePair<OnCollisionStartedEvent>(currentContacts, i);
  }
  for (std::size_t i = 0; i < leftContacts.size(); ++i) RaisePair<OnCollisionExitEvent>(leftContacts, i);
  delivering = false;
  std::erase_if(currentContacts, [](const CollisionContact& c) { return !c.a || !c.b; });
  leftContacts.clear();
}

}  // namespace PhysicsTest
