/*
 * Tests three basics of the engine's object model: type records, JSON round trips of IBase, and
 * singletons made on first use. The small classes below are the subjects: two derive from IBase
 * with and without a type macro, and one counts its live instances. Type records and singletons
 * are reached through static calls, so their state is shared by the tests in this program.
 */
#include <gtest/gtest.h>

#include "Engine/IBase.h"
#include "Engine/SingletonRegistry.h"

namespace ZEK {
namespace {

class Widget : public IBase {
  ZEK_TYPE(Widget, IBase)
};
class Gadget : public IBase {};  // no GetType of its own: reports its base

struct Counted : IBase {
  static inline int alive = 0;
  Counted() { ++alive; }
  ~Counted() override { --alive; }
};

}  // namespace

TEST(TypeRegistry, BareNamesDropNamespacesAndKeywords) {
  const std::pair<const char*, const char*> cases[] = {
      {"class ZEK::TransformComp", "TransformComp"},
      {"struct ZEK::Anim", "Anim"},
      {"class Generator::RoomFlow", "RoomFlow"},
      {"Sound", "Sound"},
  };
  // The unprefixed "Sound" must come back unchanged.
  for (auto [readable, bare] : cases) EXPECT_EQ(BareTypeName(readable), bare) << readable;
  EXPECT_EQ(GetTypeName<Widget>(), "Widget");
}

TEST(TypeRegistry, GetTypeReturnsOneRecordPerClass) {
  Widget a, b;
  EXPECT_EQ(a.GetType(), b.GetType());
  EXPECT_EQ(a.GetType(), a.GetType());
  EXPECT_EQ(a.GetType()->parent, IBase().GetType());
  EXPECT_EQ(Gadget().GetType()->name, "IBase");
}

TEST(TypeRegistry, RegisteringUnderAnUnknownBaseCreatesIt) {
  TypeRecord* sword = TypeRegistry::Register("TestSword", "TestWeapon");
  TypeRecord* weapon = TypeRegistry::Find("TestWeapon");
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->parent, nullptr);
  EXPECT_EQ(weapon->children.size(), 1u);
  // Registering the child also links it into the parent's children by name. Repeating the call
  // returns the same record.
  EXPECT_EQ(weapon->children.at("TestSword"), sword);
  EXPECT_EQ(TypeRegistry::Register("TestSword", "TestWeapon"), sword);
}

TEST(IBase, WritesDefaultIdAndReadsNameAndFlag) {
  IBase object;
  json out;
  object.ToJson(out);
  EXPECT_EQ(out["uid"].get<std::uint64_t>(), 4294967295u);
  EXPECT_EQ(out["name"], "");
  EXPECT_EQ(out["enabled"], true);

  object.FromJson(json{{"name", "Door"}, {"enabled", false}, {"uid", 7}});
  EXPECT_STREQ(object.GetName(), "Door");
  EXPECT_FALSE(object.enabled);
  // The uid of 7 in the input is ignored: reading JSON leaves the id alone.
  EXPECT_EQ(object.id, IBase::kNoId);

  object.FromJson(json{{"name", 12}});  // wrong type keeps what was there
  EXPECT_STREQ(object.GetName(), "Door");
}

TEST(SingletonRegistry, AccessorCreatesOnceAndDestroyAllDeletes) {
  Counted* first = RegistrySingleton<Counted>();
  EXPECT_EQ(RegistrySingleton<Counted>(), first);
  EXPECT_EQ(Counted::alive, 1);
  // Deletes the object behind first, so that pointer must not be used from here on.
  SingletonRegistry::DestroyAll();
  EXPECT_EQ(Counted::alive, 0);
  EXPECT_TRUE(SingletonRegistry::Empty());
  SingletonRegistry::DestroyAll();  // empty: nothing to do
}

}  // namespace ZEK
