// The editor's actions run directly: picking, asset paths, level names, tile-map
// sizes, space protections and hierarchy drops.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Editor/EditorActions.h"
#include "Engine/Editor/EditorPicking.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Editor/OpenFileDialog.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/FileDialog.h"
#include "Platform/Files.h"
#include "Scratch.h"

using namespace ZEK;

namespace EditorTest {
// Stands in for a tile map: picking only asks for the type name.
class TileMap : public ZEK::IComp {
  // The type name is the bare "TileMap", without the EditorTest namespace, which is what picking
  // compares.
  ZEK_TYPE(TileMap, ZEK::IComp)
};
}  // namespace EditorTest

namespace {

// Owns the objects a picking test places and deletes them at the end of the test. The order of all
// is the order in which PickAt sees them, which matters when depths are equal.
struct Objects {
  ~Objects() {
    for (GameObject* o : all) delete o;
  }
  GameObject* Add(float x, float y, float z, float sx, float sy, float r = 0.0f) {
    GameObject* o = new GameObject();
    TransformComp* t = o->AddComponent<TransformComp>();
    // The fields are written directly, so no transform update has to run first. The outline comes
    // from the world values, while the depth is stored only in local.translation.z.
    t->world.position = {x, y};
    t->local.translation = {x, y, z};
    t->world.scale = {sx, sy};
    t->world.rotation = r;
    all.push_back(o);
    return o;
  }
  std::vector<GameObject*> all;
};

// Starts each test with no recorded boxes and destroys the editor singleton afterwards, so
// selection, lists and console lines do not carry over.
class EditorActions : public ::testing::Test {
 protected:
  void SetUp() override {
    ZEKTest::InstallRecordingSink();
    ZEKTest::RecordedBoxes().clear();
    editor = GameEditor::Get();
  }
  void TearDown() override { GameEditor::Destroy(); }
  GameEditor* editor = nullptr;
};

}  // namespace

TEST(EditorPicking, TurnedRectangleDepthsAndTileMaps) {
  Objects objects;
  // Unturned, the rectangle reaches 100 sideways and 25 up. After a quarter turn it reaches 25
  // sideways and 100 up, so (0, 90) is inside and (90, 0) is outside.
  GameObject* turned = objects.Add(0, 0, 0, 200, 50, static_cast<float>(M_PI / 2));
  std::vector<GameObject*> picked;
  EXPECT_EQ(PickAt(objects.all, 0, 90, picked), turned);  // 90 above: inside the turned long side
  picked.clear();
  EXPECT_EQ(PickAt(objects.all, 90, 0, picked), nullptr);  // 90 right: outside the short side
  EXPECT_TRUE(picked.empty());

  Objects stack;
  GameObject* low = stack.Add(0, 0, 3, 10, 10);
  GameObject* high = stack.Add(0, 0, 5, 10, 10);
  GameObject* tie = stack.Add(0, 0, 5, 10, 10);
  GameObject* deep = stack.Add(0, 0, -10000, 10, 10);
  picked.clear();
  // A 10 by 10 object at the origin reaches 5 each way, so (5, 5) is exactly its corner.
  EXPECT_EQ(PickAt(stack.all, 5, 5, picked), tie);  // edges count; the later of equal depths wins
  // The picked list holds every hit in input order, not sorted by depth, and includes the one that
  // can never be chosen.
  EXPECT_EQ(picked, (std::vector<GameObject*>{low, high, tie, deep}));
  picked.clear();
  EXPECT_EQ(PickAt({deep}, 0, 0, picked), nullptr);  // below the depth floor: listed, never chosen
  EXPECT_EQ(picked.size(), 1u);

  GameObject* map = stack.Add(0, 0, 9, 10, 10);
  // The component is put in the list by hand instead of through AddComponent, so its owner has to
  // be set by hand too.
  map->components.push_back(new EditorTest::TileMap());
  map->components.back()->owner = map;
  picked.clear();
  // The map comes last with depth 9, after tie was chosen at depth 5, and the choice stays with
  // tie.
  EXPECT_EQ(PickAt(stack.all, 0, 0, picked), tie);  // the map raises the bar, is never selected
  picked.clear();
  EXPECT_EQ(PickAt({map}, 0, 0, picked), nullptr);
}

TEST(EditorAssets, ResourcePathByExactExtension) {
  // Only the file name is kept from the chosen path, and the extension picks the folder. The match
  // is case-sensitive, and an empty result means the file is not accepted: .frag is taken but
  // .vert is not.
  const std::pair<const char*, const char*> cases[] = {
      {"/any/where/hit.mp3", ".\\data\\Sounds\\hit.mp3"},
      {"/x/a.wav", ".\\data\\Sounds\\a.wav"},
      {"/x/a.png", ".\\data\\Images\\a.png"},
      {"/x/a.jpg", ".\\data\\Images\\a.jpg"},
      {"/x/a.shader", ".\\data\\Shaders\\a.shader"},
      {"/x/a.frag", ".\\data\\Shaders\\a.frag"},
      {"/x/a.anim", ".\\data\\Spine\\a.anim"},
      {"/x/a.vert", ""},
      {"/x/a.PNG", ""},
      {"/x/noext", ""},
  };
  for (const auto& [chosen, expected] : cases) EXPECT_EQ(AssetResourcePath(chosen), expected) << chosen;
}

TEST_F(EditorActions, LoadAssetReportsTheOutcome) {
  ScriptedFileDialog dialog;
  // The dialog is a local object, so the previous backend must be put back before the test ends,
  // or the global would point at a dead one.
  FileDialogBackend* previous = SetFileDialogBackend(&dialog);
  dialog.script.push_back({true, "/tmp/shader.vert", 0});
  dialog.script.push_back({true, "/tmp/missing-image-nowhere.png", 0});
  EXPECT_FALSE(LoadAsset(*editor));
  EXPECT_FALSE(LoadAsset(*editor));
  // The script held two answers and both are used up, so this call gets a cancelled dialog.
  EXPECT_FALSE(LoadAsset(*editor));  // cancelled: no line
  SetFileDialogBackend(previous);
  // One line for the refused .vert extension and one for the image that could not be loaded.
  ASSERT_EQ(editor->ui.consoleMessages.size(), 2u);
  EXPECT_EQ(editor->ui.consoleMessages[1],
            "Resource with name: .\\data\\Images\\missing-image-nowhere.png could not be loaded");
  EXPECT_EQ(dialog.requests[0].title, "Select New Asset");
}

TEST_F(EditorActions, LevelNamesUnsafeOrTakenAreRefused) {
  // Covers the empty name, both kinds of slash, and two dots alone or inside a name. These are
  // refused without a message box, unlike a name already taken.
  for (const char* bad : {"", "a/b", "a\\b", "..", "x..y"}) {
    editor->ui.newLevelName = bad;
    EXPECT_FALSE(CreateNewLevel(*editor)) << bad;
  }
  EXPECT_TRUE(ZEKTest::RecordedBoxes().empty());
  editor->ui.newLevelName = "ScratchLevelOne";
  ASSERT_TRUE(CreateNewLevel(*editor));
  EXPECT_TRUE(FileExists("data/Levels/ScratchLevelOne.json"));
  EXPECT_EQ(editor->levelList.back(), "data/Levels/ScratchLevelOne.json");
  // Success also resets the name field, so the test has to type the same name again below.
  EXPECT_EQ(editor->ui.newLevelName, "New Level");
  // Made earlier in this run, not yet in the list file: still refused, and listed once.
  const std::size_t listed = editor->levelList.size();
  editor->ui.newLevelName = "ScratchLevelOne";
  EXPECT_FALSE(CreateNewLevel(*editor));
  EXPECT_EQ(editor->levelList.size(), listed);
  ASSERT_EQ(ZEKTest::RecordedBoxes().size(), 1u);
  EXPECT_EQ(ZEKTest::RecordedBoxes()[0].text, "A level with that name already exists!");
  EXPECT_EQ(editor->ui.consoleMessages.back(), "Level Error: A level with that name already exists");
}

TEST(EditorTileMaps, CreationSizes) {
  struct Case {
    int w, h, rows, cols;
    bool ok;
  };
  // The tile size need not divide evenly: 999 over 10 rows passes. A width of 5 over 10 columns
  // leaves less than one unit per tile and fails. The last case divides evenly into tiles of 32768
  // but is refused for its sheer size.
  const Case cases[] = {
      {1000, 1000, 10, 10, true}, {1000, 999, 10, 10, true},   {1, 1, 1, 1, true},
      {1000, 1000, 0, 10, false}, {1000, 1000, 10, -1, false}, {5, 1000, 10, 10, false},
      {0, 0, 1, 1, false},        {-10, 10, 1, 1, false},      {1 << 30, 1 << 30, 1 << 15, 1 << 15, false}};
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(ValidTileMapSize(c.w, c.h, c.rows, c.cols, why), c.ok)
        << c.w << "x" << c.h << " " << c.rows << "/" << c.cols;
    // A reason is given exactly when the size is refused.
    EXPECT_EQ(why.empty(), c.ok);
  }
}

TEST_F(EditorActions, DeleteSpaceProtectsMainCurrentAndFirst) {
  Scene* scene = Scene::Get();
  // After the reset "Main" is at index 0, so the two spaces added below get indices 1 and 2, which
  // the calls to DeleteSpace rely on.
  scene->Reset();
  Space* main = scene->spaces.front();
  Space* other = scene->AddSpace("Other");
  Space* doomed = scene->AddSpace("Doomed");
  editor->currentSpace = other;
  EXPECT_FALSE(DeleteSpace(*editor, 0));  // "Main", the first space
  EXPECT_FALSE(DeleteSpace(*editor, 1));  // the current space
  EXPECT_FALSE(DeleteSpace(*editor, 7));
  EXPECT_FALSE(DeleteSpace(*editor, -1));
  GameObject* inside = new GameObject();
  doomed->AddChild(inside);
  inside->space = doomed;
  // All three editor references point into the space to be deleted, so each must be cleared along
  // with it.
  editor->selection = editor->clipboard = inside;
  editor->pickedObjects = {inside};
  EXPECT_TRUE(DeleteSpace(*editor, 2));
  EXPECT_EQ(scene->GetSpaces(), (std::vector<Space*>{main, other}));
  EXPECT_EQ(editor->selection, nullptr);
  EXPECT_EQ(editor->clipboard, nullptr);
  EXPECT_TRUE(editor->pickedObjects.empty());
}

TEST(EditorHierarchy, DropsThatWouldMakeACycleAreRefused) {
  GameObject root, a, b;
  root.AddChild(&a);
  a.AddChild(&b);
  EXPECT_FALSE(ReparentObject(&a, &a));
  // b is a child of a, so putting a under b would close a loop.
  EXPECT_FALSE(ReparentObject(&a, &b));
  EXPECT_FALSE(ReparentObject(nullptr, &a));
  EXPECT_EQ(b.parent, &a);
  EXPECT_TRUE(ReparentObject(&b, &root));
  // The moved object leaves its old parent's list and goes to the end of the new one.
  EXPECT_EQ(root.children, (std::vector<GameObject*>{&a, &b}));
  // These objects live on the stack and b is destroyed first, then a, then root. The links are cut
  // by hand so that no destructor finds a child that is already gone.
  root.children.clear();
  a.children.clear();
}
