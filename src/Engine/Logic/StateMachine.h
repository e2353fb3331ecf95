#pragma once
// A state machine of an owner (a behaviour) whose states call the owner's
// member functions. Inert until the owner is set and Begin ran. A state change
// requested with ChangeState takes effect at the next Update, after the
// current state's update: exit of the old state, then enter of the new one.
// States are kept by position, so adding a state later leaves the machine valid.
#include <vector>

namespace ZEK {

template <class Owner>
class StateMachine {
 public:
  using Method = void (Owner::*)();

  struct State {
    int id = 0;
    Owner* owner = nullptr;
    Method enter = nullptr;
    Method update = nullptr;
    Method exit = nullptr;
  };

  StateMachine() = default;
  explicit StateMachine(Owner* machineOwner) : owner(machineOwner) {}

  void SetOwner(Owner* machineOwner) { owner = machineOwner; }
  Owner* GetOwner() const { return owner; }

  void AddState(int id, Method enter, Method update, Method exit) {
    states.push_back(State{id, owner, enter, update, exit});
  }

  void Begin(int id) {
    initial = current = next = Find(id);
    if (owner && current >= 0) Run(states[current].enter);
  }

  void Update() {
    if (!owner) return;
    if (current >= 0) Run(states[current].update);
    if (next == current) return;
    if (current >= 0) Run(states[current].exit);
    current = next;
    if (current >= 0) Run(states[current].enter);
  }

  // Requests the first state with id; an unknown id leaves the request as it was.
  void ChangeState(int id) {
    int found = Find(id);
    if (found >= 0) next = found;
  }

  const State* Current() const { return At(current); }
  const State* Next() const { return At(next); }
  const State* Initial() const { return At(initial); }
  // The current state's id, or fallback before Begin.
  int CurrentId(int fallback = -1) const { return current >= 0 ? states[current].id : fallback; }
  const std::vector<State>& States() const { return states; }

 private:
  int Find(int id) const {
    for (std::size_t i = 0; i < states.size(); ++i)
      if (states[i].id == id) return static_cast<int>(i);
    return -1;
  }
  const State* At(int index) const { return index >= 0 ? &states[index] : nullptr; }
  void Run(Method method) {
    if (method) (owner->*method)();
  }

  Owner* owner = nullptr;
  int current = -1;
  int next = -1;
  int initial = -1;
  std::vector<State> states;
};

}  // namespace ZEK
