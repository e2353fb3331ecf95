// Objects made ahead from the committed room archetypes: one taken is the object
// reading the file makes, its behaviours join the systems in the order reading
// constructs them, a kept object is in no system while it waits, a changed
// file is never served from an object made before, and dropping keeps what the
// plan still names.
#include <string>
#include <vector>

#include "Engine/Json.h"
#include "Engine/Logic/LogicSystem.h"
#include "RoomFixture.h"

namespace GameTest {
namespace {

class PreparedRooms : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    SetLevel("Gen2");
    GenerationTest::RestoreCommittedArchetypes();
    ZEK::ArchetypeManager::Get()->LoadArchetypeList();
  }
  void TearDown() override {
    ZEK::ArchetypeManager::Get()->DropPrepared();
    GenerationTest::RestoreCommittedArchetypes();
    RoomFixture::TearDown();
  }

  static void MakeAll(const std::vector<std::string>& names, std::size_t copies) {
    ZEK::ArchetypeManager* archetypes = ZEK::ArchetypeManager::Get();
    archetypes->PlanPrepared(Main(), names, copies);
    for (int step = 0; step < 100000 && archetypes->PrepareStep(0.001); ++step) {
    }
  }

  // The type of every behaviour under object, components before children.
  static void BehaviorTypes(const ZEK::GameObject* object, std::vector<std::string>& types) {
    for (const ZEK::IComp* component : object->components)
      if (dynamic_cast<const ZEK::Behavior*>(component)) types.push_back(component->GetType()->name);
    for (const ZEK::GameObject* child : object->children) BehaviorTypes(child, types);
  }

  static std::vector<std::string> LastBehaviorTypes(std::size_t count) {
    const std::vector<ZEK::Behavior*> all = ZEK::LogicSystem::Get()->GetBehaviors();
    std::vector<std::string> types;
    for (std::size_t i = all.size() - std::min(count, all.size()); i < all.size(); ++i)
      types.push_back(all[i]->GetType()->name);
    return types;
  }
};

TEST_F(PreparedRooms, ATakenObjectIsTheObjectReadingTheFileMakes) {
  ZEK::ArchetypeManager* archetypes = ZEK::ArchetypeManager::Get();
  for (const char* name : {"BLR1_1", "LRT1_1", "T+Exit1_1", "MiniBLR"}) {
    SCOPED_TRACE(name);
    const std::size_t behaviors = ZEK::LogicSystem::Get()->GetBehaviors().size();
    MakeAll({name}, 1);
    ASSERT_EQ(archetypes->PreparedCount(name), 1u);
    EXPECT_EQ(ZEK::LogicSystem::Get()->GetBehaviors().size(), behaviors);  // waiting, it is in no system

    ZEK::GameObject* taken = archetypes->InstantiateAt(Main(), {4000, -2000, 0}, name);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(archetypes->PreparedCount(name), 0u);
    std::vector<std::string> takenTypes;
    BehaviorTypes(taken, takenTypes);
    EXPECT_EQ(LastBehaviorTypes(takenTypes.size()), takenTypes);

    archetypes->DropPrepared();  // the plan ends: the next one is read from the file
    ZEK::GameObject* read = archetypes->InstantiateAt(Main(), {4000, -2000, 0}, name);
    ASSERT_NE(read, nullptr);
    std::vector<std::string> readTypes;
    BehaviorTypes(read, readTypes);
    EXPECT_EQ(LastBehaviorTypes(readTypes.size()), readTypes);
    EXPECT_EQ(takenTypes, readTypes);
    ZEK::json takenJson = ZEK::json::object(), readJson = ZEK::json::object();
    taken->ToJson(takenJson);
    read->ToJson(readJson);
    EXPECT_EQ(takenJson, readJson);
    EXPECT_EQ(taken->space, read->space);
    EXPECT_EQ(taken->enabled, read->enabled);
  }
}

TEST_F(PreparedRooms, AFileChangedAfterTheObjectsWereMadeIsReadAfresh) {
  ZEK::ArchetypeManager* archetypes = ZEK::ArchetypeManager::Get();
  MakeAll({"L1_1"}, 2);
  ASSERT_EQ(archetypes->PreparedCount("L1_1"), 2u);
  ZEK::json changed = ZEK::json::object();
  changed["Name"] = "L1_1";
  changed["components"] = ZEK::json::array({{{"_type", "TransformComp"}}});
  ZEK::SaveJsonFile(ZEK::ArchetypeManager::PathOf("L1_1"), changed);

  ZEK::GameObject* room = archetypes->InstantiateAt(Main(), {0, 0, 0}, "L1_1");
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(room->children.empty());
  EXPECT_EQ(archetypes->PreparedCount("L1_1"), 0u);
}

TEST_F(PreparedRooms, DroppingKeepsWhatThePlanStillNames) {
  ZEK::ArchetypeManager* archetypes = ZEK::ArchetypeManager::Get();
  MakeAll({"L1_1", "MiniL", "B1_1"}, 1);
  archetypes->RestrictPlan({"MiniL"});
  EXPECT_TRUE(archetypes->DropUnplanned(1));  // one of the two unplanned goes, one is left
  EXPECT_FALSE(archetypes->DropUnplanned(5));
  EXPECT_EQ(archetypes->PreparedCount("L1_1") + archetypes->PreparedCount("B1_1"), 0u);
  EXPECT_EQ(archetypes->PreparedCount("MiniL"), 1u);
  archetypes->DropPrepared();
  EXPECT_EQ(archetypes->PreparedCount("MiniL"), 0u);
}

}  // namespace
}  // namespace GameTest
