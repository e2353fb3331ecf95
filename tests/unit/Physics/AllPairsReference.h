#pragma once
// The collision pass as it was before the broad phase: every live pair in
// every iteration, with only the bounding-circle reject. The equivalence
// tests run it beside CollisionSystem on a twin scene; it is that pass's code
// kept as it was, less the singleton, the table file and debug drawing, and
// with its refresh stamps held here instead of on the colliders.
//
// It refers to colliders without owning them; the test tells it of every
// collider it destroys (ForgetCollider), as the collider's destructor tells
// the collision system.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Engine/Physics/CollisionContact.h"

namespace PhysicsTest {

using ZEK::CollisionContact;
using ZEK::CollisionPolicy;
using ZEK::CollisionTestFn;
using ZEK::ICollider;

class AllPairsCollisionSystem {
 public:
  void AddCollider(ICollider* c);
  void RemoveCollider(ICollider* c);
  void RefileCollider(ICollider* c);
  void ForgetCollider(ICollider* c);
  void ClearColliders();

  CollisionPolicy GetPolicy(const std::string& a, const std::string& b) const;
  void SetPolicy(const std::string& a, const std::string& b, CollisionPolicy policy);

  void Update();
  void ResolvePenetration(ICollider* a, ICollider* b, const CollisionContact& c);
  void ResolveVelocity(ICollider* a, ICollider* b, const CollisionContact& c);

  const std::vector<CollisionContact>& CurrentContacts() const { return currentContacts; }

  bool enabled = true;
  std::uint32_t iterations = 5;
  std::map<std::uint32_t, CollisionTestFn> tests;
  std::vector<ICollider*> staticColliders;
  std::vector<ICollider*> dynamicColliders;

 private:
  struct PassTests;
  void PreparePass(PassTests& fast);
  void SweepDynamic(std::size_t row, bool firstSweep, const PassTests& fast);
  void SweepStatic(ICollider* a, bool firstSweep, const PassTests& fast);
  void HandleHit(ICollider* a, ICollider* b, CollisionPolicy p, bool firstSweep, bool searchPair);
  void Refresh(ICollider* c);
  static bool FarApart(const ICollider* a, const ICollider* b);
  CollisionPolicy PairPolicy(const ICollider* a, const ICollider* b) const;
  void RebuildPolicyMatrix();
  void RaiseEvents();
  template <class E>
  void RaisePair(std::vector<CollisionContact>& list, std::size_t index);
  void DropContactsOf(std::vector<CollisionContact>& list, const ICollider* c);

  std::map<std::string, std::map<std::string, CollisionPolicy>> table;
  std::vector<CollisionContact> previousContacts;
  std::vector<CollisionContact> currentContacts;

  std::unordered_map<std::string, int> groupRows;
  std::vector<CollisionPolicy> policyMatrix;
  int groupCount = 0;
  bool matrixDirty = true;
  std::uint64_t moveStamp = 0;
  std::unordered_map<const ICollider*, std::uint64_t> refreshStamps;
  CollisionContact scratch;

  bool delivering = false;
  std::vector<CollisionContact> leftContacts;

  using PairKey = std::pair<const ICollider*, const ICollider*>;
  struct PairHash {
    std::size_t operator()(const PairKey& k) const;
  };
  static PairKey KeyOf(const ICollider* a, const ICollider* b);
  std::unordered_set<PairKey, PairHash> recordedPairs;
};

}  // namespace PhysicsTest
