/*
 * Tests the resource manager with importers that make small counted objects instead of pictures or
 * sounds. A path leads to a wrapper and the wrapper holds the object; a reload swaps the object
 * inside, so tests compare wrapper pointers for identity and the count of living objects for
 * release. Level lists are JSON files that name paths: loading one imports what is new and drops
 * what it does not name. Importers may prepare files on worker threads before the import itself.
 * The manager is shared between tests, so each test registers its importer first and the teardown
 * shuts the manager down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

#include "Engine/Json.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Platform/Files.h"
#include "Platform/Log.h"
#include "Scratch.h"

namespace {

using ZEK::IResource;
using ZEK::ResourceManager;
using ZEK::TResource;

// Its generation tells which import made it, and the living count shows whether a replaced or
// dropped object was really freed.
struct FakeAsset {
  explicit FakeAsset(int g) : generation(g) { ++alive; }
  ~FakeAsset() { --alive; }
  int generation;
  static inline int alive = 0;
};
// A second kind of object, used to ask for a path under the wrong type.
struct OtherAsset {};

// Counts its imports; fails for paths containing "broken".
class FakeImporter : public ZEK::IResourceImporter {
 public:
  IResource* Import(const char* path) override {
    // Counted before the failure check, so a failed import counts as well. The first object made
    // gets generation 1.
    ++imports;
    if (std::string(path).find("broken") != std::string::npos) return nullptr;
    return new TResource<FakeAsset>(new FakeAsset(imports));
  }
  const char* GetResourceTypeName() override { return "FakeAsset"; }
  int imports = 0;
};

// Imports in two steps: Prepare (on the list's workers) makes the asset's number from the path;
// paths with "serial" are not prepared, with "throws" Prepare throws, with "none" it makes nothing.
class PreparingImporter : public FakeImporter {
 public:
  // Carries the number from the worker's step to the import, so a test can tell which of the two
  // steps an object came from.
  struct Made : ZEK::PreparedFile {
    int generation;
  };
  bool WantsPrepare(const char* path) override { return std::string(path).find("serial") == std::string::npos; }
  std::unique_ptr<ZEK::PreparedFile> Prepare(const char* path) override {
    {
      // Several workers may be in here at once, and both the set and the counter are shared. The
      // block ends before the slow or failing part, so the lock is not held during it.
      std::lock_guard guard(lock);
      prepared.insert(path);
      // Counted before the throw and the null return below, so failed preparations are part of the
      // expected total.
      ++prepares;
    }
    if (std::string(path).find("throws") != std::string::npos) throw std::bad_alloc();
    if (std::string(path).find("none") != std::string::npos) return nullptr;
    auto made = std::make_unique<Made>();
    // 100 plus the path's length: "C.two" has 5 characters and gives 105. The low numbers of the
    // serial import counter cannot be mistaken for it in these tests.
    made->generation = 100 + static_cast<int>(std::string(path).size());
    return made;
  }
  IResource* ImportPrepared(const char* path, std::unique_ptr<ZEK::PreparedFile> from) override {
    // The cast of a null pointer is null, so a path that was not prepared, or whose preparation
    // failed, takes the serial way below.
    auto* made = dynamic_cast<Made*>(from.get());
    if (!made) return Import(path);
    ++importsPrepared;
    return new TResource<FakeAsset>(new FakeAsset(made->generation));
  }
  std::mutex lock;
  // A multiset keeps repeats, so a path prepared twice would show a count of 2.
  std::multiset<std::string> prepared;
  int prepares = 0;
  std::atomic<int> importsPrepared{0};
};

// Registers a fresh importer for ".fake" before each test. Afterwards it empties the manager and
// removes the level lists that the tests wrote.
class ResourceManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZEKTest::InstallRecordingSink();
    // The recorded boxes are shared between tests, so those of earlier tests are dropped before
    // any are counted.
    ZEKTest::RecordedBoxes().clear();
    rm = ResourceManager::Get();
    rm->RegisterImporter(".fake", &importer);
    std::filesystem::create_directories("data/Levels/Main");
  }
  void TearDown() override {
    rm->Shutdown();
    // Not every test writes all four lists; removing a file that is not there just fails without
    // effect.
    for (const char* level : {"UnitA", "UnitB", "UnitBroken", "UnitMissing"})
      std::remove(ZEK::NativePath(ResourceManager::LevelListPath(level)).c_str());
  }
  // The cast is not checked, so this may only be used for paths known to hold a FakeAsset.
  static FakeAsset* Held(IResource* r) { return static_cast<TResource<FakeAsset>*>(r)->Peek(); }
  static void WriteList(const std::string& level, const std::string& text) {
    ASSERT_TRUE(ZEK::WriteFileAtomic(ResourceManager::LevelListPath(level), text));
  }

  ResourceManager* rm = nullptr;
  FakeImporter importer;
};

TEST_F(ResourceManagerTest, LoadImportsOnceAndReloadRefillsTheSameWrapper) {
  const char* path = ".\\data\\Images\\One.fake";
  IResource* first = rm->Load(path, false);
  ASSERT_NE(first, nullptr);
  // Without a reload the second request must return the same wrapper and leave the importer alone.
  EXPECT_EQ(rm->Load(path, false), first);
  EXPECT_EQ(importer.imports, 1);

  int aliveBefore = FakeAsset::alive;
  FakeAsset* oldObject = Held(first);
  // The wrapper stays the same, so code that kept its pointer sees the new object after a reload.
  EXPECT_EQ(rm->Load(path, true), first);
  EXPECT_EQ(importer.imports, 2);
  EXPECT_NE(Held(first), oldObject);
  EXPECT_EQ(Held(first)->generation, 2);
  EXPECT_EQ(FakeAsset::alive, aliveBefore);  // the old object was released, not leaked
  EXPECT_EQ(rm->GetLoadedNames(), std::vector<std::string>{path});
  first->Release();
}

TEST_F(ResourceManagerTest, GetResourceMakesAnEmptyWrapperThatLoadFillsOnlyOnReload) {
  const char* path = ".\\data\\Images\\Two.fake";
  TResource<FakeAsset>* wrapper = rm->GetResource<FakeAsset>(path);
  ASSERT_NE(wrapper, nullptr);
  EXPECT_TRUE(wrapper->IsEmpty());
  // An empty wrapper can be found by its path but does not count as loaded.
  EXPECT_TRUE(rm->GetLoadedNames().empty());

  EXPECT_EQ(rm->Load(path, false), wrapper);
  // A plain Load is content with the wrapper that exists, even an empty one; only a reload fills
  // it.
  EXPECT_EQ(importer.imports, 0);
  EXPECT_EQ(rm->Load(path, true), wrapper);
  ASSERT_NE(wrapper->Get(), nullptr);
  // The path already belongs to a FakeAsset wrapper, and asking for it as another type gives null
  // instead of a wrongly typed pointer.
  EXPECT_EQ(rm->GetResource<OtherAsset>(path), nullptr);
  wrapper->Release();
}

TEST_F(ResourceManagerTest, ReloadKeepsTheObjectWhenTheImportFailsOrTheKindDiffers) {
  const char* broken = ".\\data\\Images\\broken.fake";
  TResource<FakeAsset>* wrapper = rm->GetResource<FakeAsset>(broken);
  // 99 is far above the importer's counter, so the check below can tell the kept object from a
  // freshly imported one.
  wrapper->Assign(new FakeAsset(99), false);
  EXPECT_EQ(rm->Load(broken, true), wrapper);
  EXPECT_EQ(wrapper->Peek()->generation, 99);

  // A path first requested as another kind must not receive a FakeAsset.
  const char* other = ".\\data\\Images\\Other.fake";
  TResource<OtherAsset>* otherWrapper = rm->GetResource<OtherAsset>(other);
  int aliveBefore = FakeAsset::alive;
  EXPECT_EQ(rm->Load(other, true), otherWrapper);
  EXPECT_TRUE(otherWrapper->IsEmpty());
  // The importer did make an object for the wrong kind of wrapper; an unchanged count shows that
  // it was freed again.
  EXPECT_EQ(FakeAsset::alive, aliveBefore);
  wrapper->Release();
}

TEST_F(ResourceManagerTest, PathsThatCannotBeImportedStoreNothing) {
  // In turn: an import that fails, an extension in the wrong case, an extension without an
  // importer, and no extension at all.
  for (const char* path : {".\\data\\Images\\broken.fake", ".\\data\\Images\\Up.FAKE", ".\\data\\x.unknown", "noext"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(rm->Load(path, false), nullptr);
    // Not even an empty wrapper may stay behind under the failed path.
    EXPECT_EQ(rm->Find(path), nullptr);
  }
  EXPECT_TRUE(rm->GetLoadedNames().empty());
  EXPECT_FALSE(rm->HasResources());
}

TEST_F(ResourceManagerTest, PathsAreKeyedByteForByte) {
  IResource* back = rm->Load(".\\data\\Images\\Same.fake", false);
  IResource* forward = rm->Load("./data/Images/Same.fake", false);
  // Both spellings name the same place on disk, yet they get separate wrappers and separate
  // objects. Code must use the very spelling that the level list uses.
  EXPECT_NE(back, forward);
  EXPECT_EQ(rm->GetLoadedNames().size(), 2u);
  static_cast<TResource<FakeAsset>*>(back)->Release();
  static_cast<TResource<FakeAsset>*>(forward)->Release();
}

TEST_F(ResourceManagerTest, UnloadedWrapperStaysUsableByItsHolders) {
  const char* path = ".\\data\\Shaders\\Line.fake";
  auto* held = static_cast<TResource<FakeAsset>*>(rm->Load(path, false));
  // Unloading makes the manager forget the path; the wrapper and its object stay alive for whoever
  // still holds them.
  rm->Unload(path);
  EXPECT_EQ(rm->Find(path), nullptr);
  EXPECT_TRUE(rm->GetLoadedNames().empty());
  // The holder (the debug-line program) still dereferences its wrapper.
  ASSERT_NE(held->Get(), nullptr);
  EXPECT_EQ(held->Get()->generation, 1);
  held->Release();
}

// The program's exit freed the wrappers and left every loaded picture, shader and sound behind.
TEST_F(ResourceManagerTest, ShutdownFreesWhatWasLoadedAndLeavesWhatOthersPutIn) {
  const int aliveBefore = FakeAsset::alive;
  rm->Load(".\\data\\Images\\Kept.fake", false);
  rm->Load(".\\data\\Images\\Dropped.fake", false);
  // Unloaded before the shutdown, to show that its object is still freed there although its path
  // is gone.
  rm->Unload(".\\data\\Images\\Dropped.fake");
  // A render target fills a wrapper of its own name and frees its texture itself.
  auto* target = rm->GetResource<FakeAsset>("Target");
  auto* theirs = new FakeAsset(0);
  target->Assign(theirs, false);
  // The three are Kept, Dropped and the one assigned by hand.
  ASSERT_EQ(FakeAsset::alive, aliveBefore + 3);

  rm->Shutdown();
  // Only the object assigned by hand is left: its maker still owns it and deletes it below.
  EXPECT_EQ(FakeAsset::alive, aliveBefore + 1);
  EXPECT_FALSE(rm->HasResources());
  delete theirs;
}

TEST_F(ResourceManagerTest, AssigningNullShowsTheProblemBox) {
  TResource<FakeAsset> wrapper;
  wrapper.Assign(nullptr, false);
  // The wrapper stays empty, and the mistake is reported through a message box, which the
  // recording sink catches.
  ASSERT_EQ(ZEKTest::RecordedBoxes().size(), 1u);
  EXPECT_NE(ZEKTest::RecordedBoxes()[0].text.find("problem!"), std::string::npos);
  EXPECT_TRUE(wrapper.IsEmpty());
}

TEST_F(ResourceManagerTest, LevelListLoadsListedPathsOnceAndUnloadsDroppedOnes) {
  // A is listed twice, and the last three entries are a path of the wrong kind, an entry without a
  // path and a bare number. These must be skipped without failing the list, which leaves two
  // imports.
  WriteList("UnitA", R"({"name": "", "enabled": true, "LoadedNames": [
      {"Path": ".\\data\\A.fake"}, {"Path": ".\\data\\B.fake"}, {"Path": ".\\data\\A.fake"},
      {"Path": 7}, {"NoPath": 1}, 3]})");
  WriteList("UnitB", R"({"name": "", "enabled": true, "LoadedNames": [{"Path": ".\\data\\B.fake"}]})");
  ASSERT_TRUE(rm->LoadLevelResources("UnitA"));
  EXPECT_EQ(rm->GetLoadedNames(), (std::vector<std::string>{".\\data\\A.fake", ".\\data\\B.fake"}));
  EXPECT_EQ(importer.imports, 2);

  // Fetched now, because after the next list is loaded Find no longer returns it.
  auto* a = static_cast<TResource<FakeAsset>*>(rm->Find(".\\data\\A.fake"));
  ASSERT_TRUE(rm->LoadLevelResources("UnitB"));
  EXPECT_EQ(rm->Find(".\\data\\A.fake"), nullptr);
  EXPECT_EQ(rm->GetLoadedNames(), std::vector<std::string>{".\\data\\B.fake"});
  // B is in both lists, so it is carried over without a new import.
  EXPECT_EQ(importer.imports, 2);
  a->Release();

  rm->SaveLevelResources("UnitB");
  ZEK::json written;
  ASSERT_TRUE(ZEK::LoadJsonFile(ResourceManager::LevelListPath("UnitB"), written));
  EXPECT_EQ(written["LoadedNames"], ZEK::json::parse(R"([{"Path": ".\\data\\B.fake"}])"));
  // The largest unsigned 32-bit number is written as the uid, although the list that was read had
  // none.
  EXPECT_EQ(written["uid"], 4294967295u);
  static_cast<TResource<FakeAsset>*>(rm->Find(".\\data\\B.fake"))->Release();
}

// A list's files are prepared side by side and imported in list order: each path that the list
// brings in is prepared once and imported once, with what was prepared for it; what is already
// loaded or listed twice is not prepared again; a failed or missing preparation imports serially.
TEST_F(ResourceManagerTest, AListPreparesEachNewPathOnceAndImportsItInListOrder) {
  PreparingImporter preparing;
  rm->RegisterImporter(".two", &preparing);
  // Loaded before the list is read, so the list must find it there and neither prepare nor import
  // it.
  ASSERT_NE(rm->Load(".\\data\\Kept.two", false), nullptr);
  ZEK::json list = {{"name", ""}, {"enabled", true}, {"LoadedNames", ZEK::json::array()}};
  std::vector<std::string> expected;
  for (const char* name : {"Kept", "P0", "serial", "throws", "none", "P0", "P1", "P2", "P3", "P4", "P5", "P6"}) {
    const std::string path = std::string(".\\data\\") + name + ".two";
    list["LoadedNames"].push_back(ZEK::json{{"Path", path}});
    // Only the first appearance counts, which gives the order the loaded names must have.
    if (std::find(expected.begin(), expected.end(), path) == expected.end()) expected.push_back(path);
  }
  WriteList("UnitA", list.dump());
  // The import of Kept above went through the same counter, so it is cleared before the list is
  // loaded.
  preparing.imports = 0;
  ASSERT_TRUE(rm->LoadLevelResources("UnitA"));

  EXPECT_EQ(rm->GetLoadedNames(), expected);
  // Twelve entries less Kept, serial and the second P0 leave nine: P0 to P6, throws and none.
  EXPECT_EQ(preparing.prepares, 9) << "Kept is loaded, serial wants none, P0 is listed twice";
  EXPECT_EQ(preparing.prepared.count(".\\data\\P0.two"), 1u);
  EXPECT_EQ(preparing.prepared.count(".\\data\\Kept.two"), 0u);
  // P0 to P6 are the seven whose preparation delivered something.
  EXPECT_EQ(preparing.importsPrepared, 7);
  EXPECT_EQ(preparing.imports, 3) << "serial, throws and none import from the file";
  for (const std::string& path : expected) {
    FakeAsset* held = Held(rm->Find(path));
    ASSERT_NE(held, nullptr) << path;
    // The backslash before the P picks out P0 to P6 only. For ".\data\P0.two", 13 characters long,
    // the generation must be 113, which proves it got the result made for its own path.
    if (path.find("\\P") != std::string::npos) {
      EXPECT_EQ(held->generation, 100 + static_cast<int>(path.size())) << path;
    }
  }
  for (const std::string& path : expected) rm->Find(path)->Release();
}

// The level change starts the list's preparation before it tears the old level down: the list
// read after takes it; one started for another level, or for a list that cannot be read, is
// dropped without a word, and the list loads as it would have.
TEST_F(ResourceManagerTest, PreparationStartedAheadIsTakenByItsOwnLevelOnly) {
  PreparingImporter preparing;
  rm->RegisterImporter(".two", &preparing);
  WriteList("UnitA", R"({"name": "", "enabled": true, "LoadedNames": [{"Path": "A.two"}, {"Path": "B.two"}]})");
  WriteList("UnitB", R"({"name": "", "enabled": true, "LoadedNames": [{"Path": "C.two"}]})");
  WriteList("UnitBroken", "{ not json");
  std::vector<std::string> lines;
  const ZEK::LogSink previous = ZEK::SetLogSink([&](const std::string& line) { lines.push_back(line); });
  // One list does not exist and the other does not parse. An early start must keep quiet about
  // both, since loading the list reports the problem itself.
  for (const char* ahead : {"UnitMissing", "UnitBroken"}) rm->PrepareLevelResources(ahead);
  ZEK::SetLogSink(previous);
  EXPECT_TRUE(lines.empty());

  rm->PrepareLevelResources("UnitA");
  ASSERT_TRUE(rm->LoadLevelResources("UnitA"));
  // Two files, each prepared once: the load took over the work begun ahead and did not repeat it.
  EXPECT_EQ(preparing.prepares, 2);
  EXPECT_EQ(preparing.importsPrepared, 2);
  rm->PrepareLevelResources("UnitB");
  ASSERT_TRUE(rm->LoadLevelResources("UnitA"));  // nothing new to import; B's preparation is dropped
  EXPECT_EQ(preparing.importsPrepared, 2);
  ASSERT_TRUE(rm->LoadLevelResources("UnitB"));
  // The third one is C, prepared again or not, but imported from a preparation and not from its
  // file.
  EXPECT_EQ(preparing.importsPrepared, 3);
  // No path took the serial way, so dropping B's early work did not cost it its preparation.
  EXPECT_EQ(preparing.imports, 0);
  EXPECT_EQ(rm->GetLoadedNames(), std::vector<std::string>{"C.two"});
  EXPECT_EQ(Held(rm->Find("C.two"))->generation, 100 + 5);
  rm->Find("C.two")->Release();
}

// The editor's start loads the default picture before any level: the list is written in its own order.
TEST_F(ResourceManagerTest, AListReadAndWrittenAgainKeepsItsOrderWhateverWasLoadedBefore) {
  WriteList("UnitA", R"({"name": "", "enabled": true, "LoadedNames": [
      {"Path": ".\\data\\A.fake"}, {"Path": ".\\data\\B.fake"}, {"Path": ".\\data\\C.fake"}]})");
  const std::string committed = [] {
    std::string text;
    ZEK::ReadTextFile(ResourceManager::LevelListPath("UnitA"), text);
    return text;
  }();
  // Loaded in the reverse of the list's order, so the order checked below can only come from the
  // list.
  rm->Load(".\\data\\C.fake", true);
  rm->Load(".\\data\\B.fake", true);
  ASSERT_TRUE(rm->LoadLevelResources("UnitA"));
  EXPECT_EQ(rm->GetLoadedNames(), (std::vector<std::string>{".\\data\\A.fake", ".\\data\\B.fake", ".\\data\\C.fake"}));
  rm->Load(".\\data\\Later.fake", true);  // loaded during the level: it follows the list
  // Taken out again, so that the saved list can be compared with the one that was read.
  rm->Unload(".\\data\\Later.fake");
  rm->SaveLevelResources("UnitA");
  std::string written;
  ZEK::ReadTextFile(ResourceManager::LevelListPath("UnitA"), written);
  ZEK::json reread;
  ASSERT_TRUE(ZEK::ParseJson(written, reread, "UnitA"));
  // Only the names are compared, because saving also writes a uid that this list did not have.
  EXPECT_EQ(reread["LoadedNames"], ZEK::json::parse(committed)["LoadedNames"]);
}

// A level's code asked for a picture its list lacked (an empty wrapper that a door kept):
// the next level that lists it must show it through that same wrapper.
TEST_F(ResourceManagerTest, AListedPathWhoseWrapperWasHandedOutEmptyIsLoadedIntoIt) {
  TResource<FakeAsset>* wrapper = rm->GetResource<FakeAsset>(".\\data\\A.fake");
  WriteList("UnitA", R"({"name": "", "enabled": true, "LoadedNames": [{"Path": ".\\data\\A.fake"}]})");
  // A list fills an empty wrapper, where a plain Load without reload would have left it empty.
  ASSERT_TRUE(rm->LoadLevelResources("UnitA"));
  ASSERT_FALSE(wrapper->IsEmpty());
  EXPECT_EQ(rm->Find(".\\data\\A.fake"), wrapper);
  EXPECT_EQ(rm->GetLoadedNames(), std::vector<std::string>{".\\data\\A.fake"});
  EXPECT_EQ(importer.imports, 1);
  ASSERT_TRUE(rm->LoadLevelResources("UnitA"));
  EXPECT_EQ(importer.imports, 1) << "loaded once";
}

// Fifty level changes between two levels grew the process by a picture each time.
TEST_F(ResourceManagerTest, AListThatDropsAPathFreesItsObjectAndKeepsTheWrapperEmpty) {
  WriteList("UnitA", R"({"name": "", "enabled": true, "LoadedNames": [{"Path": ".\\data\\A.fake"}]})");
  WriteList("UnitB", R"({"name": "", "enabled": true, "LoadedNames": [{"Path": ".\\data\\B.fake"}]})");
  const int aliveBefore = FakeAsset::alive;
  // Even changes load UnitA and odd ones UnitB, so the tenth change, number 9, ends on UnitB.
  for (int change = 0; change < 10; ++change) ASSERT_TRUE(rm->LoadLevelResources(change % 2 ? "UnitB" : "UnitA"));
  EXPECT_EQ(FakeAsset::alive, aliveBefore + 1) << "only the current level's object is alive";
  auto* kept = static_cast<TResource<FakeAsset>*>(rm->Find(".\\data\\B.fake"));
  ASSERT_NE(kept, nullptr);
  // The wrapper must outlive the drop: holders keep its pointer, so only the object inside is
  // freed.
  ASSERT_TRUE(rm->LoadLevelResources("UnitA"));
  EXPECT_TRUE(kept->IsEmpty()) << "a holder of the dropped wrapper reads it as empty";
  EXPECT_EQ(kept->Get(), nullptr);
}

TEST_F(ResourceManagerTest, ListWithoutResourcesHoldsOnlyTheBaseKeys) {
  rm->SaveLevelResources("UnitA");
  ZEK::json written;
  ASSERT_TRUE(ZEK::LoadJsonFile(ResourceManager::LevelListPath("UnitA"), written));
  // With nothing loaded the "LoadedNames" key is left out altogether, not written as an empty
  // array.
  EXPECT_EQ(written, ZEK::json::parse(R"({"enabled": true, "name": "", "uid": 4294967295})"));
}

TEST_F(ResourceManagerTest, BrokenOrMissingListKeepsResourcesAndIsNeverOverwritten) {
  // A list does not need the name and enabled keys to be loaded.
  WriteList("UnitA", R"({"LoadedNames": [{"Path": ".\\data\\Keep.fake"}]})");
  ASSERT_TRUE(rm->LoadLevelResources("UnitA"));
  const std::string brokenText = R"({"LoadedNames": [{"Path": )";
  WriteList("UnitBroken", brokenText);
  for (const char* level : {"UnitBroken", "UnitMissing"}) {
    SCOPED_TRACE(level);
    if (std::string(level) == "UnitMissing")
      std::remove(ZEK::NativePath(ResourceManager::LevelListPath(level)).c_str());
    // A list that cannot be read must not count as an empty one, or all the resources in use would
    // be dropped.
    EXPECT_FALSE(rm->LoadLevelResources(level));
    EXPECT_NE(rm->Find(".\\data\\Keep.fake"), nullptr);
  }
  // The broken file may still hold paths that someone can rescue by hand, so saving over it has to
  // be refused.
  rm->SaveLevelResources("UnitBroken");
  std::string text;
  ASSERT_TRUE(ZEK::ReadTextFile(ResourceManager::LevelListPath("UnitBroken"), text));
  EXPECT_EQ(text, brokenText);

  // A missing list may be written: nothing is lost.
  rm->SaveLevelResources("UnitMissing");
  EXPECT_TRUE(ZEK::FileExists(ResourceManager::LevelListPath("UnitMissing")));
  static_cast<TResource<FakeAsset>*>(rm->Find(".\\data\\Keep.fake"))->Release();
}

}  // namespace
