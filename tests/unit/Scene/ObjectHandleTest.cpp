// Object handles: they resolve while their object is in play and never again
// once it is queued for destruction or deleted, also after its memory or its
// slot is reused.
#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Probes.h"

using namespace ZEK;

namespace {

struct ObjectHandles : testing::Test {
  void SetUp() override {
    scene = Scene::Get();
    scene->Reset();
    main = scene->FindSpace("Main");
  }
  void TearDown() override { SceneTest::ClearScene(); }

  GameObject* Add(const char* name, GameObject* under = nullptr) {
    auto* object = Factory::Get()->Create<GameObject>();
    object->SetName(name);
    object->space = main;
    (under ? under : static_cast<GameObject*>(main))->AddChild(object);
    main->RegisterObject(object);
    return object;
  }

  Scene* scene = nullptr;
  Space* main = nullptr;
};

TEST_F(ObjectHandles, AnEmptyHandleResolvesToNull) {
  ObjectHandle empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.Get(), nullptr);
  EXPECT_EQ(ObjectHandle(nullptr), empty);
  EXPECT_EQ(empty.Component<TransformComp>(), nullptr);
}

TEST_F(ObjectHandles, AHandleResolvesItsObjectAndItsComponents) {
  GameObject* crate = Add("Crate");
  TransformComp* transform = crate->AddComponent<TransformComp>();
  const ObjectHandle handle(crate);
  EXPECT_EQ(handle.Get(), crate);
  EXPECT_TRUE(handle.IsAlive());
  EXPECT_EQ(handle.Component<TransformComp>(), transform);
  EXPECT_EQ(handle, ObjectHandle(crate));
  EXPECT_NE(handle, ObjectHandle(Add("Other")));
}

TEST_F(ObjectHandles, AnObjectQueuedForDestructionIsOutOfPlayAtOnceWithItsChildren) {
  GameObject* boss = Add("Boss");
  GameObject* strike = Add("Strike", boss);
  const ObjectHandle bossHandle(boss), strikeHandle(strike);
  main->DestroyObject(boss);
  // Still in memory and findable by name until the next update, but not in play.
  EXPECT_EQ(main->FindObject("Boss"), boss);
  EXPECT_EQ(bossHandle.Get(), nullptr);
  EXPECT_EQ(strikeHandle.Get(), nullptr);
  main->Update();
  EXPECT_EQ(bossHandle.Get(), nullptr);
  EXPECT_EQ(strikeHandle.Get(), nullptr);
}

TEST_F(ObjectHandles, ADeletedObjectsHandleStaysNullWhenItsMemoryAndSlotAreReused) {
  GameObject* alert = Add("Alert");
  const ObjectHandle stale(alert);
  main->DestroyObject(alert);
  main->Update();
  // The next object takes the freed slot (and, without the sanitizers, often the memory too).
  std::vector<ObjectHandle> fresh;
  for (int i = 0; i < 64; ++i) {
    fresh.emplace_back(Add("Alert"));
    EXPECT_EQ(stale.Get(), nullptr) << i;
  }
  for (const ObjectHandle& handle : fresh) EXPECT_NE(handle.Get(), nullptr);
}

TEST_F(ObjectHandles, AnObjectBuiltWhereADeletedOneStoodIsNotTheOldHandlesObject) {
  alignas(GameObject) unsigned char storage[sizeof(GameObject)];
  auto* first = new (storage) GameObject();
  const ObjectHandle stale(first);
  first->~GameObject();
  auto* second = new (storage) GameObject();  // the very same address
  EXPECT_EQ(stale.Get(), nullptr);
  EXPECT_EQ(ObjectHandle(second).Get(), second);
  second->~GameObject();
}

TEST_F(ObjectHandles, ADeletedSpaceTakesItsObjectsHandlesWithIt) {
  GameObject* melee = Add("Melee");
  const ObjectHandle handle(melee);
  scene->Reset();  // every space and its objects deleted, as by a level change
  main = scene->FindSpace("Main");
  EXPECT_EQ(handle.Get(), nullptr);
}

}  // namespace
