#pragma once
// Small components and objects that record what the scene does to them.
#include <string>
#include <vector>

#include "Engine/Factory/Factory.h"
#include "Engine/Json.h"
#include "Engine/Scene/IComp.h"

namespace SceneTest {

// Every hook call and destruction, as "<name>:<event>".
std::vector<std::string>& Log();

class Probe : public ZEK::IComp {
  ZEK_TYPE(Probe, ZEK::IComp)

 public:
  Probe() = default;
  ~Probe() override { Log().push_back(name + ":delete"); }
  void Initialize() override { Log().push_back(name + ":init"); }
  void Start() override { Log().push_back(name + ":start"); }
  void Shutdown() override { Log().push_back(name + ":shutdown"); }
  void Refresh() override { ++refreshes; }
  void SetVisible(bool v) override { visible = v; }
  void ToJson(ZEK::json& out) const override {
    out["Name"] = name;
    out["Value"] = value;
  }
  void FromJson(const ZEK::json& in) override {
    name = ZEK::ReadString(in, "Name", name);
    value = ZEK::ReadInt(in, "Value", value);
  }

  int value = 0;
  int refreshes = 0;
  bool visible = true;
};

// Not a component: something a file could name by mistake. Counts its constructions.
class NotAComponent : public ZEK::IBase {
  ZEK_TYPE(NotAComponent, ZEK::IBase)

 public:
  NotAComponent() { ++made; }
  static inline int made = 0;
};

// Registers the probes' creators in the factory.
void RegisterProbes();

// Deletes every space, leaving the scene empty (each test ends so: nothing outlives it).
void ClearScene();

// Everything printf wrote while f ran.
template <class F>
std::string StdoutOf(F&& f);

}  // namespace SceneTest

#include <gtest/gtest.h>

#include <cstdio>

template <class F>
std::string SceneTest::StdoutOf(F&& f) {
  std::fflush(stdout);
  testing::internal::CaptureStdout();
  f();
  std::fflush(stdout);
  return testing::internal::GetCapturedStdout();
}
