/*
 * Drives a ZEK::StateMachine through a Walker whose state functions append to a log, so each test
 * can check the order of callbacks by comparing strings. The Walker constructor registers states 0
 * and 2; a test then calls Begin, may ask for changes with ChangeState, and calls Update to carry
 * them out. Begin enters its state at once, while a requested change waits for Update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Logic/StateMachine.h"

namespace {

// Owner whose state functions log their calls; update 0 may request a change.
struct Walker {
  std::vector<std::string> log;
  // Any negative value means no request, because id 0 is itself a valid state.
  int requestFromUpdate0 = -1;
  ZEK::StateMachine<Walker> machine;

  void Enter0() { log.push_back("enter0"); }
  void Update0() {
    log.push_back("update0");
    if (requestFromUpdate0 >= 0) machine.ChangeState(requestFromUpdate0);
  }
  void Exit0() { log.push_back("exit0"); }
  void Enter2() { log.push_back("enter2"); }
  void Update2() { log.push_back("update2"); }

  explicit Walker(bool withOwner = true) {
    // The states are registered either way, so an ownerless Walker differs only in the missing
    // owner.
    if (withOwner) machine.SetOwner(this);
    machine.AddState(0, &Walker::Enter0, &Walker::Update0, &Walker::Exit0);
    machine.AddState(2, &Walker::Enter2, &Walker::Update2, nullptr);
  }
  Walker(const Walker&) = delete;
};

using Log = std::vector<std::string>;

TEST(StateMachineTest, ChangeInsideUpdateRunsExitAndEnterInTheSameCall) {
  Walker w;
  w.requestFromUpdate0 = 2;
  w.machine.Begin(0);
  EXPECT_EQ(w.log, Log{"enter0"});
  w.machine.Update();
  EXPECT_EQ(w.log, (Log{"enter0", "update0", "exit0", "enter2"}));
  w.machine.Update();
  EXPECT_EQ(w.log.back(), "update2");
  EXPECT_EQ(w.machine.CurrentId(), 2);
  EXPECT_EQ(w.machine.Initial()->id, 0);
}

TEST(StateMachineTest, RequestRules) {
  struct Case {
    const char* what;
    std::vector<int> requests;  // made between Begin(0) and the first Update
    Log expected;
  };
  // In the third case the request for 0 replaces the pending 2, and 0 is already current, so
  // neither exit0 nor enter0 runs. In the fourth, 7 is unknown and leaves the pending 2 in place.
  const std::vector<Case> cases = {
      {"own id changes nothing", {0}, {"enter0", "update0"}},
      {"unknown id keeps the request", {7}, {"enter0", "update0"}},
      {"last of two requests wins", {2, 0}, {"enter0", "update0"}},
      {"unknown after a valid one keeps it", {2, 7}, {"enter0", "update0", "exit0", "enter2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Walker w;
    w.machine.Begin(0);
    for (int id : c.requests) w.machine.ChangeState(id);
    w.machine.Update();
    EXPECT_EQ(w.log, c.expected);
  }
}

TEST(StateMachineTest, InertWithoutOwnerOrWithoutAState) {
  Walker ownerless(false);
  ownerless.machine.Begin(0);
  ownerless.machine.Update();
  EXPECT_TRUE(ownerless.log.empty());

  Walker lost;
  lost.machine.Begin(5);
  lost.machine.Update();
  EXPECT_TRUE(lost.log.empty());
  EXPECT_EQ(lost.machine.Current(), nullptr);
  // A change needs no current state: the next Update enters 2 without an exit, and update2 waits
  // for a later call.
  lost.machine.ChangeState(2);
  lost.machine.Update();
  EXPECT_EQ(lost.log, Log{"enter2"});
}

TEST(StateMachineTest, DuplicateIdsUseTheFirstStateAndLateStatesKeepItValid) {
  Walker w;
  w.machine.AddState(2, &Walker::Enter0, nullptr, nullptr);  // shadowed by the first id 2
  w.machine.Begin(2);
  // Forty additions after Begin would make a growing array move its elements, so a current state
  // held by an address into it would dangle here.
  for (int i = 0; i < 40; ++i) w.machine.AddState(100 + i, nullptr, nullptr, nullptr);
  w.machine.Update();
  EXPECT_EQ(w.log, (Log{"enter2", "update2"}));
}

}  // namespace
