// Creation by name and by type, creator replacement.
#include <gtest/gtest.h>

#include "Engine/Factory/Factory.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"

using namespace ZEK;

namespace {

// Checks how a factory ties names and types to creators, and when it frees them. The first test
// uses the shared factory, the others a local one whose registrations end with it. CountingCreator
// makes a TransformComp under whatever name it is registered, counts what it makes and bumps the
// caller's int when destroyed, which shows frees that happen inside the factory.
struct CountingCreator : ICreator {
  explicit CountingCreator(int* deaths) : deaths(deaths) {}
  ~CountingCreator() override { ++*deaths; }
  IBase* Create() override {
    ++made;
    return new TransformComp();
  }
  int* deaths;
  int made = 0;
};

}  // namespace

TEST(Factory, RegisterCreatorsMakesTransformsByExactName) {
  RegisterCreators();
  IBase* made = Factory::Get()->Create("TransformComp");
  EXPECT_NE(dynamic_cast<TransformComp*>(made), nullptr);
  delete made;
  EXPECT_EQ(Factory::Get()->Create("transformcomp"), nullptr);
  EXPECT_EQ(Factory::Get()->Create(""), nullptr);
  EXPECT_EQ(Factory::Get()->Create(nullptr), nullptr);
}

TEST(Factory, TypedFormRegistersItsCreatorOnFirstUse) {
  Factory factory;
  // Creation by name registers nothing: both names stay unknown until the typed calls below have
  // run.
  EXPECT_EQ(factory.Create("GameObject"), nullptr);
  EXPECT_EQ(factory.Create("Space"), nullptr);
  delete factory.Create<GameObject>();
  delete factory.Create<Space>();
  IBase* object = factory.Create("GameObject");
  IBase* space = factory.Create("Space");
  EXPECT_EQ(object->GetType()->name, "GameObject");
  EXPECT_NE(dynamic_cast<Space*>(space), nullptr);
  EXPECT_FALSE(factory.FindCreator("GameObject")->MakesComponent());
  EXPECT_TRUE(factory.FindCreator("TransformComp") == nullptr);
  delete object;
  delete space;
}

TEST(Factory, ReplacingACreatorDeletesTheOldOne) {
  // Declared outside the inner block because second dies only with the factory, and the count is
  // read after that.
  int deaths = 0;
  {
    Factory factory;
    auto* first = new CountingCreator(&deaths);
    auto* second = new CountingCreator(&deaths);
    factory.Register("Renderable", first);
    factory.Register("Renderable", second);
    // The second Register freed first, so from here on first dangles and only second may be used.
    EXPECT_EQ(deaths, 1);
    delete factory.Create("Renderable");
    EXPECT_EQ(second->made, 1);
    factory.Register("Renderable", second);  // the same creator again is kept, not freed
    EXPECT_EQ(deaths, 1);
  }
  EXPECT_EQ(deaths, 2);  // the factory frees what it holds
}

TEST(Factory, TypedFormRefusesAForeignCreatorUnderItsName) {
  Factory factory;
  int deaths = 0;
  factory.Register("GameObject", new CountingCreator(&deaths));
  EXPECT_EQ(factory.Create<GameObject>(), nullptr);  // the TransformComp it made is freed
}
