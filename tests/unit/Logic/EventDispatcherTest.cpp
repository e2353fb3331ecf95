/*
 * Checks the event dispatcher on its own: delivery order, exact unsubscribing, and changes to the
 * listener list while an event is under way. The fixture subscribes the listeners it makes under a
 * private event type and, as the dispatcher outlives the test, unsubscribes them before they are
 * deleted. Unlike behaviours, these listeners do not unsubscribe themselves, so a test that
 * deletes one must remove it from the dispatcher first. The shared log shows who was reached and
 * in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Logic/EventDispatcher.h"

namespace {

using ZEK::Event;
using ZEK::EventDispatcher;
using ZEK::OnButtonClickEvent;
using ZEK::OnCollisionStartedEvent;
using ZEK::TypeInfo;

// A type of its own keeps listeners from elsewhere out of the counts.
struct UnitTestEvent : Event {};

// Records each delivery into a shared log and runs an optional action.
class RecordingListener : public ZEK::Listener {
 public:
  RecordingListener(std::string tag, std::vector<std::string>& log) : tag(std::move(tag)), log(log) {}
  void HandleEvent(Event*) override {
    // Comes before the action, which may delete this listener.
    log.push_back(tag);
    if (action) action();
  }
  std::string tag;
  std::vector<std::string>& log;
  std::function<void()> action;
};

class EventDispatcherTest : public ::testing::Test {
 protected:
  // Also called in the middle of a test to start over. A listener that is already unsubscribed
  // does no harm here, as Unsubscribe ignores unknown ones.
  void TearDown() override {
    for (auto& listener : owned) dispatcher->Unsubscribe(listener.get(), key);
  }
  RecordingListener* Make(const std::string& tag) {
    owned.push_back(std::make_unique<RecordingListener>(tag, log));
    dispatcher->Subscribe(owned.back().get(), key);
    return owned.back().get();
  }
  void Fire() {
    UnitTestEvent event;
    dispatcher->Trigger(&event);
  }

  EventDispatcher* dispatcher = EventDispatcher::Get();
  const TypeInfo& key = TypeInfo::Of<UnitTestEvent>();
  std::vector<std::string> log;
  std::vector<std::unique_ptr<RecordingListener>> owned;
};

TEST(TypeInfoTest, KeysAreTheSameTextForEveryEventOfAClass) {
  OnButtonClickEvent click;
  Event& base = click;
  // The key follows the object's real type: base is declared as Event, yet it gives the key of the
  // click event.
  EXPECT_EQ(TypeInfo::OfEvent(base), TypeInfo::Of<OnButtonClickEvent>());
  EXPECT_FALSE(TypeInfo::Of<OnButtonClickEvent>() == TypeInfo::Of<OnCollisionStartedEvent>());
  // The name just has to contain the class name, since the full text of a type name can differ
  // between compilers.
  EXPECT_NE(TypeInfo::Of<OnButtonClickEvent>().GetName().find("OnButtonClickEvent"), std::string::npos);
}

TEST_F(EventDispatcherTest, DeliversInSubscriptionOrderAndDropsUnsubscribedTypes) {
  Make("a");
  Make("b");
  Make("c");
  Fire();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));

  struct NobodyListens : Event {
  } lonely;
  dispatcher->Trigger(&lonely);
  // Neither an event without listeners nor a null event may reach anyone, so the log stays at
  // three entries.
  dispatcher->Trigger(nullptr);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(EventDispatcherTest, UnsubscribeRemovesExactlyOneOccurrence) {
  RecordingListener* a = Make("a");
  Make("b");
  dispatcher->Subscribe(a, key);  // a twice: positions 0 and 2
  // Takes out the first occurrence: a, b, a becomes b, a, which is the order logged below.
  dispatcher->Unsubscribe(a, key);
  EXPECT_EQ(dispatcher->CountSubscriptions(a, key), 1);
  Fire();
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));

  // Unknown listener or key: nothing happens.
  RecordingListener stranger("x", log);
  dispatcher->Unsubscribe(&stranger, key);
  struct NeverSubscribed : Event {};
  dispatcher->Unsubscribe(a, TypeInfo::Of<NeverSubscribed>());
  EXPECT_EQ(dispatcher->GetListeners(key).size(), 2u);
}

TEST_F(EventDispatcherTest, ListenerAddedDuringDeliveryIsReachedInTheSameDelivery) {
  RecordingListener* spawner = Make("spawner");
  Make("b");
  // Each new listener spawns the next: enough growth to move the array's storage.
  int spawned = 0;
  std::function<void()> spawn = [&] {
    // The counter lets 50 listeners be made, and the last one's call makes none. With the spawner
    // and b that gives 52 log entries. The copied actions refer to local variables, so they must
    // not run after this test body.
    if (spawned++ < 50) Make("new")->action = spawn;
  };
  spawner->action = spawn;
  Fire();
  ASSERT_EQ(log.size(), 52u);
  EXPECT_EQ(log[0], "spawner");
  EXPECT_EQ(log[1], "b");
  EXPECT_EQ(log[51], "new");
}

// A listener removing itself, an earlier one or a later one: nobody else misses the event.
TEST_F(EventDispatcherTest, RemovalsDuringDeliveryNeitherSkipNorReachRemovedListeners) {
  struct Case {
    const char* what;
    int actor;
    int removed;
    std::vector<std::string> expected;
  };
  // Actor and removed are positions in the list. When 2 removes 0, the rest move forward and 3
  // must still be reached. When 1 removes 2, its turn has not come yet, so the log is 0, 1, 3.
  const std::vector<Case> cases = {
      {"itself", 1, 1, {"0", "1", "2", "3"}},
      {"an earlier one", 2, 0, {"0", "1", "2", "3"}},
      {"a later one", 1, 2, {"0", "1", "3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Must come before owned is cleared, or the dispatcher would keep pointers to deleted
    // listeners from the previous case.
    TearDown();
    owned.clear();
    log.clear();
    std::vector<RecordingListener*> ls;
    for (int i = 0; i < 4; ++i) ls.push_back(Make(std::to_string(i)));
    RecordingListener* target = ls[c.removed];
    ls[c.actor]->action = [&, target] { dispatcher->Unsubscribe(target, key); };
    Fire();
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(dispatcher->GetListeners(key).size(), 3u);
    log.clear();
    ls[c.actor]->action = nullptr;
    // A second delivery, without the action, shows that the three remaining listeners are still
    // reached.
    Fire();
    EXPECT_EQ(log.size(), 3u);
  }
}

TEST_F(EventDispatcherTest, NestedTriggerIsDeliveredCompletelyInsideTheOuterOne) {
  RecordingListener* a = Make("a");
  Make("b");
  int depth = 0;
  a->action = [&] {
    // The counter lets just the first call fire again. The inner delivery reaches a and b before
    // the outer one goes on to b, which gives a, a, b, b.
    if (depth++ == 0) Fire();
  };
  Fire();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b", "b"}));
}

TEST_F(EventDispatcherTest, ListenerDestroyedInItsOwnHandlerIsSafe) {
  Make("a");
  RecordingListener* doomed = Make("doomed");
  Make("c");
  doomed->action = [&] {
    // Has to come before the erase, which deletes the listener and would leave the dispatcher with
    // a dangling pointer.
    dispatcher->Unsubscribe(doomed, key);
    owned.erase(owned.begin() + 1);  // deletes the listener that is running
  };
  Fire();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "doomed", "c"}));
}

}  // namespace
