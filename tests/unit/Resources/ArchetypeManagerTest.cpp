/*
 * Checks how archetypes are listed, built into objects, saved and removed, using real files under
 * the working directory. Before each test the fixture writes an index naming DropHeart, which has
 * a file, and Ghost, which has none, and loads it. Objects are built into the Main space, and a
 * probe behaviour on them records whether they were started, shut down and freed. The manager, the
 * factory and the scene are shared by all the tests, so the teardown has to empty them again.
 * Objects taken out of play are only queued; the space's Update deletes them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Json.h"
#include "Engine/Logic/Behavior.h"
#include "Engine/Logic/LogicSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/Files.h"
#include "Platform/Log.h"

namespace {

using ZEK::ArchetypeManager;
using ZEK::GameObject;
using ZEK::Space;
using ZEK::Vector3;

// A behaviour that tells whether it was started and shut down, and how many are alive.
class ArchProbe : public ZEK::Behavior {
  ZEK_TYPE(ArchProbe, Behavior)

 public:
  ArchProbe() { ++alive; }
  ~ArchProbe() override { --alive; }
  void Start() override { started = true; }
  void Shutdown() override { shutDown = true; }
  bool started = false;
  bool shutDown = false;
  // Shared by all probes and checked to be 0 after each test, which turns any object left
  // undeleted into a failure.
  static inline int alive = 0;
};

// "Heart" with a transform, a probe and one child "Inner" that carries a probe of its own.
const char* kDropHeart = R"({"name": "Heart", "enabled": true, "Tag": "drop", "Parent Space": "",
  "Original Archetype": "Old",
  "components": [{"_type": "TransformComp", "Name": "Transform", "LocalPosX": 1, "LocalPosY": 1},
                 {"_type": "ArchProbe"}],
  "children": [{"name": "Inner", "enabled": true, "Tag": "", "Parent Space": "",
                "components": [{"_type": "TransformComp", "Name": "Transform"}, {"_type": "ArchProbe"}]}]})";

// Gives each test a fresh Main space and a loaded index, and checks afterwards that no probe
// outlived the scene.
class ArchetypeManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories("data/Archetypes/Main");
    // The creators are registered under the names that the archetype's "_type" entries use, and
    // must be there before the first object is built.
    ZEK::Factory::Get()->Register("TransformComp", new ZEK::TCreator<ZEK::TransformComp>());
    ZEK::Factory::Get()->Register("ArchProbe", new ZEK::TCreator<ArchProbe>());
    ZEK::Scene::Get()->Reset();
    // Looked up after the reset, because a pointer to a space from before it would be stale.
    space = ZEK::Scene::Get()->FindSpace("Main");
    Write(ArchetypeManager::PathOf("DropHeart"), kDropHeart);
    // Only the keys matter to the manager: it derives each path from the name. Ghost is listed
    // without a file on purpose.
    Write(ArchetypeManager::kIndexPath, R"({"DropHeart": "", "Ghost": ""})");
    am->LoadArchetypeList();
  }
  void TearDown() override {
    // Walks a copy of the list, because RemoveArchetype erases entries from the manager's own
    // while the loop runs.
    for (const auto& [name, path] : std::map<std::string, std::string>(am->GetArchetypes())) am->RemoveArchetype(name);
    // The callback set by a test captures that test's fixture, so it must not stay behind in the
    // shared manager.
    am->currentSpace = nullptr;
    std::remove(ZEK::ArchetypeManager::kIndexPath);
    for (Space* s : ZEK::Scene::Get()->spaces) delete s;
    // The pointers are dropped right after the spaces are deleted, so the shared scene does not
    // keep dangling ones for the next test.
    ZEK::Scene::Get()->spaces.clear();
    // Checked once the spaces have deleted their objects. A test that builds an object outside any
    // space must therefore delete it itself.
    EXPECT_EQ(ArchProbe::alive, 0);
  }
  static void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(ZEK::WriteFileAtomic(path, text)); }
  static std::string Read(const std::string& path) {
    std::string text;
    ZEK::ReadTextFile(path, text);
    return text;
  }
  static ArchProbe* ProbeOf(GameObject* object) { return object->GetComponent<ArchProbe>(); }

  ArchetypeManager* am = ArchetypeManager::Get();
  Space* space = nullptr;
};

TEST_F(ArchetypeManagerTest, IndexKeysBecomeArchetypesAndPathLikeNamesAreRefused) {
  Write(ArchetypeManager::kIndexPath, R"({"Fury": 12, "../evil": "x", "a/b": "", "a\\b": "", "": ""})");
  // Loading adds to the list instead of replacing it, so the fixture's two entries have to go
  // before the exact comparison below.
  am->RemoveArchetype("DropHeart");
  am->RemoveArchetype("Ghost");
  am->LoadArchetypeList();
  // Fury is accepted although its value is the number 12, and its path comes from the key. The
  // keys with a slash, a backslash or nothing in them are refused.
  EXPECT_EQ(am->GetArchetypes(), (std::map<std::string, std::string>{{"Fury", "data/Archetypes/Fury.json"}}));
}

TEST_F(ArchetypeManagerTest, EmptyIndexIsWrittenAsNullAndReadsBackEmpty) {
  am->RemoveArchetype("DropHeart");
  am->RemoveArchetype("Ghost");
  // Removing a name that was not listed must be harmless.
  am->RemoveArchetype("NeverListed");
  am->SaveArchetypeList();
  ZEK::json written;
  ASSERT_TRUE(ZEK::LoadJsonFile(ArchetypeManager::kIndexPath, written));
  EXPECT_TRUE(written.is_null());
  am->LoadArchetypeList();
  EXPECT_TRUE(am->GetArchetypes().empty());
}

TEST_F(ArchetypeManagerTest, AMissingIndexSaysSoInOneLine) {
  std::remove(ArchetypeManager::kIndexPath);
  std::vector<std::string> lines;
  // Setting a sink returns the one before it, which is put back ahead of the assertions: a failed
  // ASSERT leaves the test at once, and this sink refers to a local vector.
  const ZEK::LogSink previous = ZEK::SetLogSink([&](const std::string& line) { lines.push_back(line); });
  am->LoadArchetypeList();
  ZEK::SetLogSink(previous);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(ArchetypeManager::kIndexPath), std::string::npos);
}

TEST_F(ArchetypeManagerTest, UnreadableIndexIsNeverOverwritten) {
  // A text cut short, an array and a number: one does not parse and two are not objects. After any
  // of them the manager must refuse to save, or the user's file would be lost.
  for (const char* text : {R"({"DropHeart": )", "[1, 2]", "7"}) {
    SCOPED_TRACE(text);
    Write(ArchetypeManager::kIndexPath, text);
    am->LoadArchetypeList();
    am->SaveArchetypeList();
    EXPECT_EQ(Read(ArchetypeManager::kIndexPath), text);
  }
  // A readable index, even an empty one, allows saving again. DropHeart is still in the manager's
  // list from the setup, so it ends up in the file.
  Write(ArchetypeManager::kIndexPath, "{}");
  am->LoadArchetypeList();
  am->SaveArchetypeList();
  EXPECT_NE(Read(ArchetypeManager::kIndexPath).find("DropHeart"), std::string::npos);
}

TEST_F(ArchetypeManagerTest, InstantiateAtPlacesAStartedRegisteredObjectInTheSpace) {
  GameObject* heart = am->InstantiateAt(space, Vector3{3, 4, 5}, "DropHeart");
  ASSERT_NE(heart, nullptr);
  // The object is named after the archetype, not "Heart" as its file says.
  EXPECT_EQ(heart->name, "DropHeart");
  // An object placed this way carries no link to its archetype, and the file's "Original
  // Archetype" does not come through either.
  EXPECT_EQ(heart->archetypeName, "");
  EXPECT_EQ(space->FindObject("DropHeart"), heart);
  // Only the top object is registered for lookup by name; its child still gets the space pointer,
  // as checked below.
  EXPECT_EQ(space->FindObject("Inner"), nullptr);
  EXPECT_EQ(heart->parent, space);
  EXPECT_EQ(heart->space, space);
  ASSERT_EQ(heart->children.size(), 1u);
  EXPECT_EQ(heart->children[0]->space, space);

  auto* transform = heart->GetComponent<ZEK::TransformComp>();
  ASSERT_NE(transform, nullptr);
  // The position asked for replaces the local position of 1, 1 in the file.
  EXPECT_FLOAT_EQ(transform->world.translation.x, 3);
  EXPECT_FLOAT_EQ(transform->world.translation.y, 4);
  EXPECT_FLOAT_EQ(transform->world.translation.z, 5);
  EXPECT_TRUE(ProbeOf(heart)->started);
  EXPECT_TRUE(ProbeOf(heart->children[0])->started);
  EXPECT_TRUE(ProbeOf(heart)->enabled);
  EXPECT_TRUE(ZEK::LogicSystem::Get()->Contains(ProbeOf(heart)));
}

TEST_F(ArchetypeManagerTest, InstantiateMakesADisabledUnstartedChild) {
  GameObject* player = ZEK::Factory::Get()->Create<GameObject>();
  space->AddChild(player);
  // Set by hand, so that the player belongs to the space before the child is built under it.
  player->space = space;
  GameObject* shadow = am->Instantiate(player, "DropHeart");
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->parent, player);
  EXPECT_EQ(shadow->name, "DropHeart");
  // Unlike InstantiateAt, this call records the archetype's name on the object.
  EXPECT_EQ(shadow->archetypeName, "DropHeart");
  EXPECT_FALSE(shadow->enabled);
  EXPECT_TRUE(shadow->GetComponent<ZEK::TransformComp>()->enabled);  // "Transform" is left alone
  EXPECT_FALSE(ProbeOf(shadow)->enabled);
  EXPECT_FALSE(ProbeOf(shadow)->started);
  // The child is reachable through its parent only; the space does not know it by name.
  EXPECT_EQ(space->FindObject("DropHeart"), nullptr);
}

TEST_F(ArchetypeManagerTest, UnlistedOrFilelessArchetypesGiveNullAndChangeNothing) {
  const auto before = am->GetArchetypes();
  // Nobody is not in the index at all, while Ghost is listed but its file is absent. Both give
  // null, but only for Ghost is a message required.
  for (const char* name : {"Nobody", "Ghost"}) {
    SCOPED_TRACE(name);
    testing::internal::CaptureStdout();
    EXPECT_EQ(am->InstantiateAt(space, Vector3{}, name), nullptr);
    EXPECT_EQ(am->Instantiate(space, name), nullptr);
    // Pushes out what is still buffered, so that the capture holds the whole message.
    std::fflush(stdout);
    std::string said = testing::internal::GetCapturedStdout();
    if (std::string(name) == "Ghost") {
      EXPECT_FALSE(said.empty());  // a listed archetype without its file
    }
  }
  // A failed build must neither drop Ghost from the list nor leave a half-made object in the
  // space.
  EXPECT_EQ(am->GetArchetypes(), before);
  EXPECT_TRUE(space->children.empty());
  EXPECT_EQ(am->InstantiateAt(nullptr, Vector3{}, "DropHeart"), nullptr);
}

TEST_F(ArchetypeManagerTest, SaveRefusesNamesThatAreNotPlainFileNames) {
  GameObject* object = ZEK::Factory::Get()->Create<GameObject>();
  space->AddChild(object);
  // A slash, a backslash or two dots anywhere could lead out of the archetype folder, so even
  // "x..y" is refused.
  for (const char* name : {"", "a/b", "a\\b", "..", "x..y", "../Levels/Intro"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(am->SaveArchetype(name, object));
    EXPECT_FALSE(am->IsListed(name));
  }
  EXPECT_FALSE(am->SaveArchetype("Fine", nullptr));
  // None of the refused saves may mark the object as an instance of an archetype.
  EXPECT_TRUE(object->archetypeName.empty());
}

TEST_F(ArchetypeManagerTest, SavingAKnownNameReloadsInstancesInTheCurrentSpace) {
  // Tells the manager in which space to look for instances to reload after a save.
  am->currentSpace = [this] { return space; };
  GameObject* a = am->InstantiateAt(space, Vector3{3, 4, 5}, "DropHeart");
  GameObject* b = am->InstantiateAt(space, Vector3{-2, 8, 1}, "DropHeart");
  // InstantiateAt leaves this name empty, and the reload recognises instances by it, so both
  // objects are marked by hand.
  b->archetypeName = a->archetypeName = "DropHeart";
  GameObject* oldChild = a->children[0];

  // The new template: same object, one child renamed.
  GameObject* model = am->Instantiate(nullptr, "DropHeart");
  model->children[0]->name = "Renewed";
  // Saving over a known name rebuilds a and b in place: the pointers stay valid while their
  // children are replaced.
  ASSERT_TRUE(am->SaveArchetype("DropHeart", model));
  EXPECT_EQ(model->archetypeName, "DropHeart");

  // Each instance takes its content from the new template but keeps the position it had in the
  // level.
  for (auto [object, x, y] : {std::tuple{a, 3.0f, 4.0f}, std::tuple{b, -2.0f, 8.0f}}) {
    ASSERT_EQ(object->children.size(), 1u);
    EXPECT_EQ(object->children[0]->name, "Renewed");
    EXPECT_EQ(object->name, "DropHeart");
    EXPECT_EQ(object->archetypeName, "DropHeart");
    EXPECT_FLOAT_EQ(object->GetComponent<ZEK::TransformComp>()->world.translation.x, x);
    EXPECT_FLOAT_EQ(object->GetComponent<ZEK::TransformComp>()->world.translation.y, y);
  }
  // The old children are out of play at once and deleted by the space.
  EXPECT_TRUE(oldChild->pendingDestruction);
  EXPECT_TRUE(ProbeOf(oldChild)->shutDown);
  // One old child from a and one from b.
  EXPECT_EQ(space->deletionQueue.size(), 2u);
  space->Update();
  EXPECT_TRUE(space->deletionQueue.empty());
  // The model was built without a parent, so no space deletes it, and its probes would be counted
  // as alive at teardown.
  delete model;

  // A save under a new name reloads nothing.
  GameObject* before = a->children[0];
  ASSERT_TRUE(am->SaveArchetype("Fresh", a));
  EXPECT_EQ(a->children[0], before);
  EXPECT_TRUE(am->IsListed("Fresh"));
  // The teardown clears the list and the index but not archetype files, so the test removes the
  // one it made.
  std::remove(ZEK::NativePath(ArchetypeManager::PathOf("Fresh")).c_str());
}

TEST_F(ArchetypeManagerTest, SavedArchetypeIsUsableAtOnceAndRemovalKeepsItsFile) {
  GameObject* object = am->InstantiateAt(space, Vector3{}, "DropHeart");
  ASSERT_TRUE(am->SaveArchetype("Copy", object));
  // Works without loading the index again, so saving must also have listed the name.
  GameObject* copy = am->InstantiateAt(space, Vector3{1, 2, 3}, "Copy");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->children.size(), 1u);
  // Removal only takes the name off the list; the file stays on disk until someone deletes it.
  am->RemoveArchetype("Copy");
  EXPECT_FALSE(am->IsListed("Copy"));
  EXPECT_TRUE(ZEK::FileExists(ArchetypeManager::PathOf("Copy")));
  std::remove(ZEK::NativePath(ArchetypeManager::PathOf("Copy")).c_str());
}

}  // namespace

// A file is parsed once; a file changed on disk is read again, and one that went bad gives null.
TEST_F(ArchetypeManagerTest, AnArchetypeIsReadAgainOnlyWhenItsFileChanged) {
  GameObject* first = am->InstantiateAt(space, Vector3{}, "DropHeart");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->tag, "drop");
  std::string changed = kDropHeart;
  // The 6 is the length of "drop" with its two quotes, so the value is replaced as a complete JSON
  // string.
  changed.replace(changed.find("\"drop\""), 6, "\"rare drop\"");
  Write(ArchetypeManager::PathOf("DropHeart"), changed);
  GameObject* second = am->InstantiateAt(space, Vector3{}, "DropHeart");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->tag, "rare drop");
  Write(ArchetypeManager::PathOf("DropHeart"), "{ not json");
  // Keeps the expected complaint about the bad file out of the test's own output.
  testing::internal::CaptureStdout();
  EXPECT_EQ(am->InstantiateAt(space, Vector3{}, "DropHeart"), nullptr);
  testing::internal::GetCapturedStdout();
  // Both objects are destroyed and then deleted by the update, although they come from different
  // states of the file.
  for (GameObject* object : {first, second}) ZEK::DestroyObject(object, space);
  space->Update();
}
