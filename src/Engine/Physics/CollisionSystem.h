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
//
// The pass gives exactly what an all-pairs sweep gives (the same pairs tested
// in the same order, the same pushes, velocities, contacts and events), but
// finds the pairs through grids over the colliders' reach (BroadPhaseGrid,
// CollisionPass.cpp), and walks only enabled and active colliders
// (ColliderRoster): switched-off ones cost nothing per frame. A collider is
// filed in one collision system at a time; the lists are read-only from
// outside, and a collider whose static flag changed is re-filed with
// RefileCollider.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/IBase.h"
#include "Engine/Physics/ColliderRoster.h"
#include "Engine/Physics/CollisionContact.h"

namespace ZEK {

class EventDispatcher;
struct GridBox;
struct OwnerParts;
struct PassSide;

class CollisionSystem : public IBase {
  ZEK_TYPE(CollisionSystem, IBase)

 public:
  static constexpr const char* kTablePath = "data/CollisionTable/CollisionTable.json";

  static CollisionSystem* Get();
  // The instance when one exists, else null; never creates one.
  static CollisionSystem* Existing();
  static void Destroy();

  CollisionSystem();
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
  // c's enabled or active flag may have changed (ICollider::SetEnabled and SetActive call this).
  void ColliderSwitched(ICollider* c);
  // The filed colliders in filing order, whatever their flags.
  const std::vector<ICollider*>& DynamicColliders() const { return roster.Filed(ColliderRoster::kDynamic); }
  const std::vector<ICollider*>& StaticColliders() const { return roster.Filed(ColliderRoster::kStatic); }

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

 private:
  struct PassTests;
  struct PassState;  // the running pass's grids and stale marks (CollisionPass.cpp)
  void PreparePass(PassTests& fast);
  // The pass's sweeps, in CollisionPass.cpp.
  void RunSweeps(const PassTests& fast);
  void BeginSweeps();
  void ListPartners();
  void EndSweeps();
  void SweepPartners(ICollider* a, int row, PassSide& side, bool firstSweep, const PassTests& fast);
  void CatchUp(ICollider* a, PassSide& side, int from, int to);
  void TestPair(ICollider* a, int row, PassSide& side, int j, bool firstSweep, const PassTests& fast);
  void HandleHit(ICollider* a, ICollider* b, CollisionPolicy p, bool firstSweep);
  void Refresh(ICollider* c);
  OwnerParts PartsOf(const ICollider* c);
  void NotePlacement(ICollider* c, bool moved, const OwnerParts& parts);
  void Reheat(ICollider* c);
  void Restale(ICollider* c);
  void Fit(ICollider* c, PassSide& side, const GridBox& reach);
  CollisionPolicy PairPolicy(const ICollider* a, const ICollider* b) const;
  CollisionPolicy RowPolicy(int rowA, int rowB) const {
    return policyMatrix[static_cast<std::size_t>(rowA) * groupCount + rowB];
  }
  void RebuildPolicyMatrix();
  int RowOf(ICollider* c) const;
  void RaiseEvents();
  template <class E>
  void RaisePair(EventDispatcher* dispatcher, std::vector<CollisionContact>& list, std::size_t index);
  void DropContactsOf(std::vector<CollisionContact>& list, const ICollider* c);

  std::map<std::string, std::map<std::string, CollisionPolicy>> table;
  ColliderRoster roster;
  std::unique_ptr<PassState> pass;
  std::vector<CollisionContact> previousContacts;
  std::vector<CollisionContact> currentContacts;

  // Pass cache: the table as a matrix of group rows.
  std::unordered_map<std::string, int> groupRows;
  std::vector<CollisionPolicy> policyMatrix;
  int groupCount = 0;
  bool matrixDirty = true;
  std::uint64_t tableGeneration = 0;  // names this matrix's rows for the colliders' cached rows
  CollisionContact scratch;

  // Event delivery: removals are marked (null colliders) instead of erased.
  bool delivering = false;
  std::vector<CollisionContact> leftContacts;

  // The previous frame's contacts by pair, for the events step.
  using PairKey = std::pair<const ICollider*, const ICollider*>;
  static constexpr std::size_t kNoSlot = ~std::size_t{0};
  struct LeftSlot {
    PairKey key{nullptr, nullptr};
    std::size_t index = kNoSlot;
  };
  static PairKey KeyOf(const ICollider* a, const ICollider* b);
  static std::size_t HashOf(const PairKey& k);
  void IndexLeftContacts();
  std::vector<LeftSlot> leftByPair;
};

}  // namespace ZEK
