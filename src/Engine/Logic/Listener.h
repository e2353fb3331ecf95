#pragma once
// The receiving side of the event bus. A Listener is subscribed per event type;
// it must unsubscribe itself before it is destroyed (Behavior does).
namespace ZEK {

class Event;

class Listener {
 public:
  virtual ~Listener() = default;
  virtual void HandleEvent(Event* event) = 0;
};

class HandlerFunction {
 public:
  virtual ~HandlerFunction() = default;
  virtual void Call(Event* event) = 0;
};

// Calls a member function of the owner with the event converted to E. The member
// function is the owner's virtual slot, so a subclass's override is the one called.
template <class Owner, class E>
class MemberFunctionHandler : public HandlerFunction {
 public:
  using Method = void (Owner::*)(E*);
  MemberFunctionHandler(Owner* owner, Method method) : instance(owner), function(method) {}
  void Call(Event* event) override { (instance->*function)(static_cast<E*>(event)); }

 private:
  Owner* instance;
  Method function;
};

}  // namespace ZEK
