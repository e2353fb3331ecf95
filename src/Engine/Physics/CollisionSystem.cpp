#include "Engine/Physics/CollisionSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Engine/Core/Log.h"
#include "Engine/Json.h"
#include "Engine/Logic/EventDispatcher.h"
#include "Engine/Logic/Events.h"
#include "Engine/Physics/CollisionPassState.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/TypeRegistry.h"

namespace ZEK {
namespace {
CollisionSystem* instance = nullptr;
}  // namespace

CollisionSystem* CollisionSystem::Get() {
  if (!instance) instance = new CollisionSystem();
  return instance;
}

CollisionSystem* CollisionSystem::Existing() { return instance; }

void CollisionSystem::Destroy() { delete instance; }

CollisionSystem::CollisionSystem() : pass(std::make_unique<PassState>()) {}

CollisionSystem::~CollisionSystem() {
  roster.Clear();  // colliders that outlive the system are filed nowhere
  if (instance == this) instance = nullptr;
}

CollisionSystem::PairKey CollisionSystem::KeyOf(const ICollider* a, const ICollider* b) {
  return std::less<const ICollider*>()(a, b) ? PairKey{a, b} : PairKey{b, a};
}

// ---- Collider lists ---------------------------------------------------------

void CollisionSystem::AddCollider(ICollider* c) { roster.Add(c); }

void CollisionSystem::RemoveCollider(ICollider* c) { roster.Remove(c); }

void CollisionSystem::ColliderSwitched(ICollider* c) { roster.Switched(c); }

void CollisionSystem::RefileCollider(ICollider* c) {
  RemoveCollider(c);
  AddCollider(c);
}

void CollisionSystem::DropContactsOf(std::vector<CollisionContact>& list, const ICollider* c) {
  if (delivering) {
    // The event loop walks this list by position: mark, and let the loop skip.
    for (CollisionContact& contact : list)
      if (contact.a == c || contact.b == c) contact.a = contact.b = nullptr;
    return;
  }
  std::erase_if(list, [c](const CollisionContact& contact) { return contact.a == c || contact.b == c; });
}

void CollisionSystem::ForgetCollider(ICollider* c) {
  RemoveCollider(c);
  DropContactsOf(currentContacts, c);
  DropContactsOf(leftContacts, c);
  std::erase_if(previousContacts, [c](const CollisionContact& k) { return k.a == c || k.b == c; });
}

void CollisionSystem::ClearColliders() {
  roster.Clear();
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

void CollisionSystem::SetPolicy(const std::string& a, const std::string& b, CollisionPolicy policy) {
  table[a][b] = policy;
  table[b][a] = policy;
  matrixDirty = true;
}

CollisionPolicy CollisionSystem::GetPolicy(const std::string& a, const std::string& b) const {
  auto row = table.find(a);
  if (row == table.end()) return kPolicyResolve;
  auto entry = row->second.find(b);
  return entry == row->second.end() ? kPolicyResolve : entry->second;
}

void CollisionSystem::LoadCollisionTable(const std::string& path) {
  json file;
  if (!LoadJsonFile(path, file)) return;  // the table stays as it was
  const json* entries = FindKey(file, "table");
  if (!entries || !entries->is_array()) {
    LogLine("Collision table %s has no \"table\" array; table unchanged", path.c_str());
    return;
  }
  int skipped = 0;
  for (const json& e : *entries) {
    const json* first = FindKey(e, "first");
    const json* second = FindKey(e, "second");
    const json* policy = FindKey(e, "policy");
    if (!first || !second || !policy || !first->is_string() || !second->is_string() ||
        !(policy->is_number() || policy->is_boolean())) {
      ++skipped;
      continue;
    }
    SetPolicy(first->get<std::string>(), second->get<std::string>(), ReadInt(e, "policy", kPolicyResolve));
  }
  if (skipped > 0) LogLine("Collision table %s: skipped %d malformed entries", path.c_str(), skipped);
}

void CollisionSystem::RebuildPolicyMatrix() {
  groupRows.clear();
  for (const auto& [group, row] : table) groupRows.emplace(group, static_cast<int>(groupRows.size()));
  groupCount = static_cast<int>(groupRows.size()) + 1;  // the last row: groups the table lacks
  policyMatrix.assign(static_cast<std::size_t>(groupCount) * groupCount, kPolicyResolve);
  for (const auto& [a, row] : table)
    for (const auto& [b, policy] : row)
      policyMatrix[static_cast<std::size_t>(groupRows[a]) * groupCount + groupRows[b]] = policy;
  matrixDirty = false;
  static std::uint64_t generations = 0;  // shared by every instance, so no row outlives its table
  tableGeneration = ++generations;
}

CollisionPolicy CollisionSystem::PairPolicy(const ICollider* a, const ICollider* b) const {
  return RowPolicy(a->policyRow, b->policyRow);
}

// ---- The pass ----------------------------------------------------------------

void CollisionSystem::PreparePass(PassTests& fast) {
  if (matrixDirty) RebuildPolicyMatrix();
  fast.all = &tests;
  for (const auto& [key, fn] : tests)
    if (key < PassTests::kDirect) {
      fast.direct[key] = fn;
      fast.shaped[key] = ShapeFormOf(fn);
    }
  // Groups are looked up once per pass: nothing inside the sweeps changes an id.
  roster.DropSwitchedOff([this](ICollider* c) { c->policyRow = RowOf(c); });
}

// A collider keeps the row it was last given while its id and the table stay the same.
int CollisionSystem::RowOf(ICollider* c) const {
  ICollider::Filing& f = c->filing;
  if (f.rowGeneration == tableGeneration && f.rowId == c->collisionId) return f.row;
  auto it = groupRows.find(c->collisionId);
  f.row = it == groupRows.end() ? groupCount - 1 : it->second;
  f.rowId = c->collisionId;
  f.rowGeneration = tableGeneration;
  return f.row;
}

void CollisionSystem::Update() {
  if (!enabled) return;
  previousContacts = currentContacts;
  currentContacts.clear();
  PassTests fast;
  PreparePass(fast);
  if (iterations > 0 && !roster.Live(ColliderRoster::kDynamic).empty()) RunSweeps(fast);
  RaiseEvents();
}

// ---- Resolution --------------------------------------------------------------

namespace {

// The record that ZEK_TYPE gives T (created here when no T asked yet).
template <class T>
const TypeRecord* RecordOf() {
  return TypeRegistry::Register(GetTypeName<T>().c_str(), GetTypeName<IComp>().c_str());
}

// One walk over the owner's components. A type record names exactly one
// class, so comparing records is FindComponent's comparison of type names (and
// a component with that record is of that class), and walking a record's
// parents is the is-a test of a cast.
OwnerParts LookUpParts(const ICollider* c) {
  static const TypeRecord* const bodyType = RecordOf<RigidBody>();
  static const TypeRecord* const transformType = RecordOf<TransformComp>();
  static const TypeRecord* const colliderType = RecordOf<ICollider>();
  OwnerParts parts;
  parts.known = true;
  if (!c->owner) return parts;
  bool foundBody = false, foundTransform = false;
  for (IComp* component : c->owner->components) {
    const TypeRecord* type = component->GetType();
    if (type == bodyType && !foundBody) {
      foundBody = true;
      parts.body = static_cast<RigidBody*>(component);
    }
    if (type == transformType && !foundTransform) {
      foundTransform = true;
      parts.transform = static_cast<TransformComp*>(component);
    }
    if (component == c || parts.otherColliders) continue;
    for (const TypeRecord* up = type; up; up = up->parent)
      if (up == colliderType) parts.otherColliders = true;
  }
  return parts;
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

// Moves the collider's box to q and its owner after it, less the offsets.
// True when either record changed (a NaN always counts as a change).
bool MoveCollider(ICollider* c, TransformComp* t, const TransformRecord& copy, float qx, float qy) {
  float z = copy.translation.z;
  TransformRecord moved = copy;
  moved.position = Vector2{qx, qy};
  moved.translation = Vector3{qx, qy, z};
  c->PlaceBox(moved);
  bool changed = !SamePlace(c->box.world, copy);
  if (t) {
    const TransformRecord before = t->world;
    t->SetPosition(Vector3{qx - c->offsetPosX, qy - c->offsetPosY, z});
    changed = changed || !SamePlace(t->world, before);
  }
  return changed;
}

}  // namespace

// Nothing inside the sweeps adds or removes a component, so a pass looks the parts up once.
OwnerParts CollisionSystem::PartsOf(const ICollider* c) {
  const int i = c->filing.passIndex;
  if (!pass->running || i < 0) return LookUpParts(c);
  OwnerParts& cached = pass->SideOf(c).parts[i];
  if (!cached.known) cached = LookUpParts(c);
  return cached;
}

void CollisionSystem::ResolvePenetration(ICollider* a, ICollider* b, const CollisionContact& c) {
  const OwnerParts partsA = PartsOf(a), partsB = PartsOf(b);
  float wa, wb;
  Weights(partsA.body, partsB.body, wa, wb);
  const TransformRecord boxA = a->box.world, boxB = b->box.world;
  float dx = c.depth * c.normal.x, dy = c.depth * c.normal.y;
  const bool placeA = !a->isStatic, placeB = !b->isStatic;
  const bool movedA =
      placeA && MoveCollider(a, partsA.transform, boxA, boxA.position.x - dx * wa, boxA.position.y - dy * wa);
  const bool movedB =
      placeB && MoveCollider(b, partsB.transform, boxB, boxB.position.x + dx * wb, boxB.position.y + dy * wb);
  // Both moves first: each may move the other's owner too.
  if (placeA) NotePlacement(a, movedA, partsA);
  if (placeB) NotePlacement(b, movedB, partsB);
}

// During a pass, a moved collider and the colliders that follow the same owner
// transform may now differ from what a refresh gives: the pass re-reads them.
// A box placed where it was may still differ in the sign of a zero, which the
// pass's copy of it takes too.
void CollisionSystem::NotePlacement(ICollider* c, bool moved, const OwnerParts& parts) {
  if (!pass->running) return;
  if (!moved) return Reheat(c);
  Restale(c);
  if (!parts.transform || !parts.otherColliders) return;
  for (IComp* component : c->owner->components) {
    auto* other = dynamic_cast<ICollider*>(component);
    if (other && other != c && other->ownerTransform == parts.transform) Restale(other);
  }
}

void CollisionSystem::ResolveVelocity(ICollider* a, ICollider* b, const CollisionContact& c) {
  // Objects on different whole-number depths never exchange velocity.
  if (std::trunc(a->box.world.translation.z) != std::trunc(b->box.world.translation.z)) return;
  RigidBody* bodyA = PartsOf(a).body;
  RigidBody* bodyB = PartsOf(b).body;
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
void CollisionSystem::RaisePair(EventDispatcher* dispatcher, std::vector<CollisionContact>& list, std::size_t index) {
  if (!list[index].a || !list[index].b) return;
  E first(list[index].a->owner, list[index].b);
  dispatcher->Trigger(&first);
  if (!list[index].a || !list[index].b) return;
  E second(list[index].b->owner, list[index].a);
  dispatcher->Trigger(&second);
}

std::size_t CollisionSystem::HashOf(const PairKey& k) {
  auto a = reinterpret_cast<std::uintptr_t>(k.first), b = reinterpret_cast<std::uintptr_t>(k.second);
  std::uint64_t h = a * 0x9e3779b97f4a7c15ull ^ b * 0xc2b2ae3d27d4eb4full;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

// Last frame's contacts by pair, in an open-addressed table at most half full;
// every entry of a pair is found (the keys are taken now, before any event).
void CollisionSystem::IndexLeftContacts() {
  std::size_t size = 16;
  while (size < 2 * leftContacts.size()) size *= 2;
  leftByPair.assign(size, LeftSlot{});
  for (std::size_t i = 0; i < leftContacts.size(); ++i) {
    const PairKey key = KeyOf(leftContacts[i].a, leftContacts[i].b);
    std::size_t at = HashOf(key) & (size - 1);
    while (leftByPair[at].index != kNoSlot) at = (at + 1) & (size - 1);
    leftByPair[at] = {key, i};
  }
}

void CollisionSystem::RaiseEvents() {
  EventDispatcher* dispatcher = EventDispatcher::Get();  // looked up by name: once per pass
  leftContacts = previousContacts;
  IndexLeftContacts();
  delivering = true;
  for (std::size_t i = 0; i < currentContacts.size(); ++i) {
    if (!currentContacts[i].a || !currentContacts[i].b) continue;
    const PairKey key = KeyOf(currentContacts[i].a, currentContacts[i].b);
    bool persisted = false;
    const std::size_t mask = leftByPair.size() - 1;
    for (std::size_t at = HashOf(key) & mask; leftByPair[at].index != kNoSlot; at = (at + 1) & mask) {
      if (leftByPair[at].key != key) continue;
      CollisionContact& old = leftContacts[leftByPair[at].index];
      if (old.a) persisted = true;
      old.a = old.b = nullptr;
    }
    if (persisted)
      RaisePair<OnCollisionPersistedEvent>(dispatcher, currentContacts, i);
    else
      RaisePair<OnCollisionStartedEvent>(dispatcher, currentContacts, i);
  }
  for (std::size_t i = 0; i < leftContacts.size(); ++i) RaisePair<OnCollisionExitEvent>(dispatcher, leftContacts, i);
  delivering = false;
  std::erase_if(currentContacts, [](const CollisionContact& c) { return !c.a || !c.b; });
  leftContacts.clear();
}

void CollisionSystem::DrawDebug() {
  if (!debugDraw) return;
  for (ICollider* c : DynamicColliders()) c->DrawDebug();
  for (ICollider* c : StaticColliders()) c->DrawDebug();
}

}  // namespace ZEK
