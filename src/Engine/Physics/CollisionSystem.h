#pragma once
// CollisionSystem finds the frame's overlapping collider pairs, pushes them
// apart, takes closing velocity out along the contact normals and raises the
// started, persisted and exit events for both objects of every pair. It is a
// static-pointer singleton (Get creates it, Destroy deletes it).
//
// It refers to colliders without owning them. A destroyed collider leaves both
// collider lists and every stored contact (also while the events of a pass are
// being delivered: its remaining events are dropped), and ClearColliders
// empties the contacts too, so no list ever names a deleted collider.
//
// The collision table maps two groups ("Collision ID") to a policy; a pair the
// table lacks resolves. A table file that is missing or malformed gives one
// console line and keeps the table as it was.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Engine/IBase.h"
#include "Engine/Physics/CollisionContact.h"

namespace ZEK {

class CollisionSystem : public IBase {
  ZEK_TYPE(CollisionSystem, IBase)

 public:
  static constexpr const char* kTablePath = "data/CollisionTable/CollisionTable.json";

  static CollisionSystem* Get();
  // The instance when one exists, else null; never creates one.
  static CollisionSystem* Existing();
  static void Destroy();

  CollisionSystem() = default;
  ~CollisionSystem() override;
  CollisionSystem(const CollisionSystem&) = delete;
  CollisionSystem& operator=(const CollisionSystem&) = delete;

  virtual bool Initialize() { return true; }

  // Files c once: in staticColliders when its isStatic is set, else in dynamicColliders.
  void AddCollider(ICollider* c);
  // Takes every entry of c out of both collider lists; its contacts stay (for re-filing).
  void RemoveCollider(ICollider* c);
  // Removes c and adds it again, so it lands at the end of the list matching its flag.
  void RefileCollider(ICollider* c);
  // A collider that is going away: out of both lists and out of every contact.
  void ForgetCollider(ICollider* c);
  // Empties both collider lists and both contact lists; deletes no collider.
  void ClearColliders();

  // Reads a table file; entries replace earlier ones for the same pair, in either order.
  void LoadCollisionTable(const std::string& path);
  CollisionPolicy GetPolicy(const std::string& a, const std::string& b) const;
  // Sets the policy of the pair in both orders.
  void SetPolicy(const std::string& a, const std::string& b, CollisionPolicy policy);

  // The per-frame pass: detection and resolution over iterations sweeps, then the events.
  void Update();
  void ResolvePenetration(ICollider* a, ICollider* b, const CollisionContact& c);
  void ResolveVelocity(ICollider* a, ICollider* b, const CollisionContact& c);
  // When debugDraw is set: the outline of every listed collider, dynamic first.
  void DrawDebug();

  const std::vector<CollisionContact>& CurrentContacts() const { return currentContacts; }
  const std::vector<CollisionContact>& PreviousContacts() const { return previousContacts; }

  std::uint32_t iterations = 5;
  bool debugDraw = false;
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

  // Pass caches: the table as a matrix of group rows, and a stamp that tells a
  // collider whether anything moved since its box was last refreshed.
  std::unordered_map<std::string, int> groupRows;
  std::vector<CollisionPolicy> policyMatrix;
  int groupCount = 0;
  bool matrixDirty = true;
  std::uint64_t moveStamp = 0;
  CollisionContact scratch;

  // Event delivery: removals are marked (null colliders) instead of erased.
  bool delivering = false;
  std::vector<CollisionContact> leftContacts;

  using PairKey = std::pair<const ICollider*, const ICollider*>;
  struct PairHash {
    std::size_t operator()(const PairKey& k) const;
  };
  static PairKey KeyOf(const ICollider* a, const ICollider* b);
  std::unordered_set<PairKey, PairHash> recordedPairs;
};

}  // namespace ZEK
