/*
 * Checks how behaviours join the logic system, receive events and leave again. Constructing a
 * Probe registers it and subscribes it to events, and destroying it undoes both, so the probes
 * vector decides who can be reached. Handlers append to the shared gLog, which the tests compare
 * in order. Optional actions create or destroy probes in the middle of a delivery or walk, while
 * the lists being gone through change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Logic/Behavior.h"
#include "Engine/Logic/EventDispatcher.h"
#include "Engine/Logic/LogicSystem.h"

namespace {

using ZEK::Behavior;
using ZEK::EventDispatcher;
using ZEK::LogicSystem;
using ZEK::TypeInfo;

std::vector<std::string> gLog;

// Logs every event it receives under its tag; optional actions run in the handlers.
class Probe : public Behavior {
 public:
  explicit Probe(std::string t) : tag(std::move(t)) {}
  void OnLevelStart() override { gLog.push_back(tag + ":start"); }
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent*) override {
    // Logged before the action runs, because the action may delete this probe and its tag with it.
    gLog.push_back(tag + ":started");
    if (onCollision) onCollision();
  }
  void OnButtonClick(ZEK::OnButtonClickEvent*) override { gLog.push_back(tag + ":click"); }
  void Update() override {
    gLog.push_back(tag + ":update");
    if (onUpdate) onUpdate();
  }
  std::string tag;
  std::function<void()> onCollision;
  std::function<void()> onUpdate;
};

class BehaviorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gLog.clear();
    LogicSystem::Get()->Initialize();
  }
  // The fixture keeps ownership. The returned pointer stays valid while the vector grows, since
  // the probes live on the heap, but ends when its entry is erased.
  Probe* Make(const std::string& tag) {
    probes.push_back(std::make_unique<Probe>(tag));
    return probes.back().get();
  }
  // The event can live on the stack because Trigger delivers it before returning.
  static void Collide() {
    ZEK::OnCollisionStartedEvent event;
    EventDispatcher::Get()->Trigger(&event);
  }
  static void Click() {
    ZEK::OnButtonClickEvent event;
    EventDispatcher::Get()->Trigger(&event);
  }
  std::vector<std::unique_ptr<Probe>> probes;
};

using Log = std::vector<std::string>;

TEST_F(BehaviorTest, EventsReachBehavioursInConstructionOrderAndPlainBehaviorIgnoresThem) {
  Make("a");
  Behavior plain;
  Make("b");
  Collide();
  Click();
  EXPECT_EQ(gLog, (Log{"a:started", "b:started", "a:click", "b:click"}));
  EXPECT_EQ(plain.GetTypeNameOf(), "IComp");
  // The plain behaviour between the two probes left no trace in the log, yet it is registered and
  // counted.
  EXPECT_EQ(LogicSystem::Get()->GetBehaviors().size(), 3u);
}

TEST_F(BehaviorTest, DestroyingABehaviourRemovesExactlyItsOwnSubscriptions) {
  Behavior plainBefore;
  Probe* first = Make("first");
  Probe* doomed = Make("doomed");
  EventDispatcher* dispatcher = EventDispatcher::Get();
  const TypeInfo& collision = TypeInfo::Of<ZEK::OnCollisionStartedEvent>();
  const TypeInfo& hoover = TypeInfo::Of<ZEK::OnButtonHooverExitEvent>();
  probes.pop_back();  // deletes doomed
  // The pointer is dangling by now and serves merely as an address to look up; it must not be
  // followed.
  EXPECT_FALSE(LogicSystem::Get()->Contains(doomed));
  // Probe overrides the handler for the first event type but not for the second. It still has one
  // subscription to each, as has the plain behaviour.
  for (const TypeInfo* type : {&collision, &hoover}) {
    EXPECT_EQ(dispatcher->CountSubscriptions(static_cast<ZEK::Listener*>(first), *type), 1);
    EXPECT_EQ(dispatcher->CountSubscriptions(static_cast<ZEK::Listener*>(&plainBefore), *type), 1);
  }
  Collide();
  EXPECT_EQ(gLog, Log{"first:started"});
}

TEST_F(BehaviorTest, BehaviourSpawnedInAHandlerGetsTheSameEventLaterInTheDelivery) {
  Probe* spawner = Make("spawner");
  Make("b");
  int spawned = 0;
  spawner->onCollision = [&] {
    for (int i = 0; i < 20; ++i) Make("new" + std::to_string(spawned++));
  };
  Collide();
  // 22 entries: the spawner, b and the 20 new ones. Newcomers join at the end, so b keeps index 1
  // and new19 gets index 21.
  ASSERT_EQ(gLog.size(), 22u);
  EXPECT_EQ(gLog[1], "b:started");
  EXPECT_EQ(gLog[21], "new19:started");
  // The action refers to the local counter, which ends with this test body, while the probe lives
  // until the fixture goes.
  spawner->onCollision = nullptr;
}

TEST_F(BehaviorTest, BehaviourDestroyedInItsHandlerDoesNotRobTheNextOne) {
  Make("a");
  Probe* doomed = Make("doomed");
  Make("c");
  // Index 1 is doomed itself. Its removal moves c one place forward, and c must still get the
  // event.
  doomed->onCollision = [&] { probes.erase(probes.begin() + 1); };
  Collide();
  EXPECT_EQ(gLog, (Log{"a:started", "doomed:started", "c:started"}));
  EXPECT_EQ(LogicSystem::Get()->GetBehaviors().size(), 2u);
}

TEST_F(BehaviorTest, RemoveAllKeepsButtonEventsUntilTheBehavioursAreDeleted) {
  Make("a");
  Make("b");
  // Ends the collision subscriptions but keeps those for button clicks, so the log below holds
  // clicks alone. Deleting the probes ends the clicks too.
  LogicSystem::Get()->RemoveAll();
  EXPECT_TRUE(LogicSystem::Get()->GetBehaviors().empty());
  Collide();
  Click();
  EXPECT_EQ(gLog, (Log{"a:click", "b:click"}));
  probes.clear();
  gLog.clear();
  Click();
  EXPECT_TRUE(gLog.empty());
}

TEST_F(BehaviorTest, WalkVisitsBehavioursMadeDuringItAndSkipsDestroyedOnes) {
  Probe* a = Make("a");
  Make("b");
  Make("c");
  a->onUpdate = [&] {
    probes.erase(probes.begin() + 1);  // b, not yet visited
    Make("d");
  };
  LogicSystem::Get()->ForEachBehavior([](Behavior* behavior) { behavior->Update(); });
  // a erases b before its turn and adds d at the end, so the same walk goes on to c and then
  // reaches d.
  EXPECT_EQ(gLog, (Log{"a:update", "c:update", "d:update"}));
  a->onUpdate = nullptr;
  gLog.clear();
  LogicSystem::Get()->StartLevel();
  EXPECT_EQ(gLog, (Log{"a:start", "c:start", "d:start"}));
}

}  // namespace
