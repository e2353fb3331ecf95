// Tile maps: the grid under the cursor, painting, erasing, the eyedropper and
// brush rotation, the JSON form, play-mode culling and refused sizes.
#include <gtest/gtest.h>

#include <algorithm>

#include "DrawablesFixture.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Window.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/Graphics/TileMapSystem.h"
#include "Engine/Json.h"

namespace {

using ZEK::TileMap;

constexpr int kLeft = 0, kRight = 1, kMiddle = 2;
// Index into the input's key table; 17 is the virtual key code of Ctrl on Windows.
constexpr int kCtrl = 17;

// Drives a map through EditWithMouse with a hand-set input state instead of running frames. The
// input, the window, the editor and the tile map system are shared singletons, so each test sets
// them up and puts them back.
class TileMaps : public testing::Test {
 protected:
  void SetUp() override {
    space = ZEKTest::FreshScene();
    ZEK::Window* window = ZEK::Window::Get();
    window->clientWidth = 1920;
    window->clientHeight = 1080;
    // One pixel is one world unit: the view is as large as the client area.
    ZEK::GameObject* eye = ZEKTest::AddObject(space, "Eye", 0, 0, 1, 1);
    camera = eye->AddComponent<ZEK::Camera>();
    camera->SetTransform(eye->GetComponent<ZEK::TransformComp>());
    camera->UpdateMatrices();
    ReleaseAll();
  }
  // Destroying the editor also drops the playing flag that one test sets. The scene is replaced
  // before the tile map system goes, because a map that dies takes itself off that system's list.
  void TearDown() override {
    ReleaseAll();
    ZEK::GameEditor::Destroy();
    ZEKTest::FreshScene();
    ZEK::TileMapSystem::Destroy();
  }

  // The default 10 by 10 map of 10-unit cells over an object at (0, 0) of scale (100, 100).
  TileMap* AddMap(float x = 0, float y = 0, float scale = 100) {
    // The object's position is the centre of the grid: at (0, 0) with scale 100 the cells run from
    // -50 to 50 on both axes, and row 0 is the bottom row.
    ZEK::GameObject* object = ZEKTest::AddObject(space, "TileMap", x, y, scale, scale);
    auto* map = object->AddComponent<TileMap>();
    map->Start();
    return map;
  }
  static void ReleaseAll() {
    ZEK::Input* input = ZEK::Input::Get();
    std::fill(std::begin(input->mouseButtons), std::end(input->mouseButtons), 0);
    input->keys[kCtrl] = 0;
  }
  // One editing frame with the cursor at world (x, y) and one button in state `state`.
  void Click(TileMap* map, float x, float y, int button, int state = 2, bool ctrl = false) {
    ZEK::Input* input = ZEK::Input::Get();
    input->cursorX = x;
    input->cursorY = y;
    // Clears what the last click left, so exactly one button is set in this frame. State 2 is a
    // press in this frame, 1 a button that is held.
    ReleaseAll();
    input->mouseButtons[button] = static_cast<std::uint8_t>(state);
    input->keys[kCtrl] = ctrl ? 1 : 0;
    map->EditWithMouse(camera);
  }
  static int PaintedCells(TileMap* map) {
    int painted = 0;
    // A cell counts as painted by its ID alone. An erased cell keeps its texture name but has ID
    // 0, so it is not counted.
    for (const auto& row : map->grid)
      for (const ZEK::Tile& tile : row) painted += tile.ID != 0 ? 1 : 0;
    return painted;
  }

  ZEK::Space* space = nullptr;
  ZEK::Camera* camera = nullptr;
};

TEST_F(TileMaps, PaintsTheCornerCellsAndNothingOutside) {
  struct Case {
    float x, y;
    int row, column, id;
  };
  // A cell's ID is row + column + 1, so it is not unique: (0, 9) and (9, 0) both get 10. For x =
  // 45 the column is (45 + 50) / 10 = 9.5, cut to 9.
  const Case corners[] = {{-45, -45, 0, 0, 1}, {45, -45, 0, 9, 10}, {-45, 45, 9, 0, 10}, {45, 45, 9, 9, 19}};
  for (const Case& c : corners) {
    TileMap* map = AddMap();
    Click(map, c.x, c.y, kLeft);
    ASSERT_EQ(PaintedCells(map), 1) << c.x << ", " << c.y;
    const ZEK::Tile* tile = map->At(c.row, c.column);
    EXPECT_EQ(tile->ID, c.id);
    EXPECT_EQ(tile->TextureName, "Default.png");
    EXPECT_EQ(tile->Orientation, 0);
  }
  // The last point lies half a unit left of the edge at -50. Its column is -0.05, which a plain
  // cast to int would turn into 0 and so paint the corner cell; the bounds must be checked before
  // the cut.
  const float outside[][2] = {{-55, 0}, {55, 0}, {0, -55}, {0, 55}, {-50.5f, -45}};
  TileMap* map = AddMap();
  for (const auto& point : outside) {
    Click(map, point[0], point[1], kLeft, 1);
    EXPECT_TRUE(map->painting);  // held outside the grid
    Click(map, point[0], point[1], kRight);
  }
  EXPECT_EQ(PaintedCells(map), 0);
}

TEST_F(TileMaps, CellSizeDropsTheRemainder) {
  TileMap* map = AddMap(50, 50);
  // Arguments are rows, columns, width, height. The cell width is the whole-number quotient 100 /
  // 3 = 33, so three columns cover 99 of the 100 units and the last unit belongs to no cell.
  ASSERT_TRUE(map->SetGrid(10, 3, 100, 100));
  EXPECT_EQ(map->cellWidth, 33u);
  int row = -1, column = -1;
  EXPECT_TRUE(map->CellAt(98.9f, 5, row, column));  // corner at 0: the grid covers 99 units
  EXPECT_EQ(column, 2);
  EXPECT_FALSE(map->CellAt(99.5f, 5, row, column));
}

TEST_F(TileMaps, BrushRotationWrapsAfterFourClicksAndTurnsPaintedTiles) {
  TileMap* map = AddMap();
  // Each Ctrl + middle press adds 90 degrees, and the fourth gives 0 again, not 360.
  const int expected[] = {90, 180, 270, 0};
  for (int turn : expected) {
    Click(map, 0, 0, kMiddle, 2, true);
    EXPECT_EQ(map->brushRotation, turn);
  }
  Click(map, 0, 0, kMiddle, 1, true);  // held, not pressed: no turn
  EXPECT_EQ(map->brushRotation, 0);
  // One turn from 0 sets the brush to 90. The click at (5, 5) then lands in cell (5, 5), as (5 +
  // 50) / 10 = 5.5, and the tile takes the rotation the brush has at that moment.
  Click(map, 0, 0, kMiddle, 2, true);
  Click(map, 5, 5, kLeft);
  EXPECT_EQ(map->At(5, 5)->Orientation, 90);
}

TEST_F(TileMaps, EraseKeepsTheNameAndTheEyedropperPicksOnlyPaintedTiles) {
  TileMap* map = AddMap();
  // The brush holds the whole path, while a painted tile stores only the file name, here
  // crate.png.
  map->SetBrush(".\\data\\Images\\crate.png");
  Click(map, -45, -45, kLeft);
  // Back to the default first, so that a later change of the brush to the crate can only come from
  // the eyedropper.
  map->SetBrush(TileMap::kDefaultBrush);
  Click(map, 15, 15, kLeft, 2, true);  // empty cell: the brush stays
  EXPECT_EQ(map->brushPath, TileMap::kDefaultBrush);
  Click(map, -45, -45, kLeft, 2, true);
  EXPECT_EQ(map->brushPath, ".\\data\\Images\\crate.png");
  EXPECT_EQ(map->brushTexture, map->At(0, 0)->texture);
  EXPECT_EQ(map->At(0, 0)->ID, 1);  // Ctrl + left never paints

  Click(map, 15, 15, kRight);  // empty: unchanged
  EXPECT_EQ(map->At(6, 6)->ID, 0);
  Click(map, -45, -45, kRight);
  EXPECT_TRUE(map->painting);
  // Erasing is just setting the ID to 0; the name stays on the tile. The eyedropper therefore has
  // to test the ID, since the name alone would make an erased cell look painted.
  EXPECT_EQ(map->At(0, 0)->ID, 0);
  EXPECT_EQ(map->At(0, 0)->TextureName, "crate.png");
  map->SetBrush(TileMap::kDefaultBrush);
  Click(map, -45, -45, kLeft, 2, true);  // erased: no longer picked
  EXPECT_EQ(map->brushPath, TileMap::kDefaultBrush);
  // This press ends with the flag off, while the right press on the same cell left it on. The flag
  // is also on after a held button outside the grid, so it does not say whether a cell was
  // written.
  Click(map, -45, -45, kLeft);
  EXPECT_FALSE(map->painting);
}

TEST_F(TileMaps, NothingIsPaintedWhilePlaying) {
  TileMap* map = AddMap();
  // The cursor is over a valid cell and the button is pressed, so play mode is the one thing that
  // stops the paint.
  ZEK::GameEditor::Get()->playing = true;
  Click(map, 0, 0, kLeft);
  EXPECT_EQ(PaintedCells(map), 0);
}

TEST_F(TileMaps, JsonRoundTripKeepsEveryCell) {
  TileMap* map = AddMap();
  map->SetBrush(".\\data\\Images\\crate.png");
  Click(map, -45, -45, kLeft);
  Click(map, 0, 0, kMiddle, 2, true);
  // Column (25 + 50) / 10 = 7 and row (-15 + 50) / 10 = 3. This cell and the corner after it carry
  // the 90 degree turn, the first one does not, so both orientations go through the file.
  Click(map, 25, -15, kLeft);
  Click(map, 45, 45, kLeft);
  map->ShowGrid = true;
  ZEK::json out;
  map->ToJson(out);
  // Every cell is written, painted or not, because a tile is found again by its place in the array
  // and not by stored coordinates.
  ASSERT_EQ(out["Tiles"].size(), 100u);
  EXPECT_EQ(out["Tiles"][1]["TextureName"], "crate.png");  // never painted

  TileMap* copy = AddMap();
  copy->FromJson(out);
  copy->Start();
  EXPECT_TRUE(copy->ShowGrid);
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column) {
      const ZEK::Tile* a = map->At(row, column);
      const ZEK::Tile* b = copy->At(row, column);
      EXPECT_EQ(a->ID, b->ID);
      EXPECT_EQ(a->TextureName, b->TextureName);
      EXPECT_EQ(a->Orientation, b->Orientation);
    }
  EXPECT_EQ(copy->At(3, 7)->Orientation, 90);
  // The brush is not part of the JSON: the source map had the crate selected, yet the copy keeps
  // its default.
  EXPECT_EQ(copy->brushPath, TileMap::kDefaultBrush);
}

TEST_F(TileMaps, ShortAndLongTileArrays) {
  TileMap* map = AddMap();
  ZEK::json tiles = ZEK::json::array();
  // Seven tiles for a grid of four cells. The array is read row by row, so cell (1, 1) takes index
  // 1 * 2 + 1 = 3, which holds ID 4; the last three are ignored.
  for (int i = 0; i < 7; ++i) tiles.push_back({{"ID", i + 1}, {"TextureName", "crate.png"}, {"Orientation", 0}});
  map->FromJson({{"Width", 20}, {"Height", 20}, {"Rows", 2}, {"Columns", 2}, {"ShowGrid", false}, {"Tiles", tiles}});
  EXPECT_EQ(map->At(1, 1)->ID, 4);
  // Two entries for six cells: those without an entry become empty tiles. The first entry has only
  // an ID, and that is enough to fill its cell.
  map->FromJson({{"Width", 20},
                 {"Height", 20},
                 {"Rows", 2},
                 {"Columns", 3},
                 {"ShowGrid", false},
                 {"Tiles", ZEK::json::array({{{"ID", 5}}, 7})}});
  EXPECT_EQ(map->At(0, 0)->ID, 5);
  EXPECT_EQ(map->At(0, 1)->ID, 0);  // not an object: an empty tile
  EXPECT_EQ(map->At(1, 2)->ID, 0);
}

TEST_F(TileMaps, PlayCullsCellsOnAllFourSides) {
  // 100 by 100 cells of 10 units from (-500, -500).
  TileMap* map = AddMap(0, 0, 1000);
  ASSERT_TRUE(map->SetGrid(100, 100, 1000, 1000));
  camera->viewrectX = 200;
  camera->viewrectY = 100;
  using Range = ZEK::CellRange;
  EXPECT_EQ(map->VisibleCells(*camera, false), (Range{0, 100, 0, 100}));
  // Ranges are first row, end row, first column, end column, with the ends exclusive. The view
  // spans x from -100 to 100, so columns run from (-100 + 500) / 10 = 40 to 60, end 61; y from -50
  // to 50 gives rows 45 to 55, end 56.
  EXPECT_EQ(map->VisibleCells(*camera, true), (Range{45, 56, 40, 61}));
  struct Case {
    float x, y;
    Range range;
  };
  // The range is clamped to the grid. With the eye at x = -450 the view spans -550 to -350: column
  // -5 becomes 0, and column 15 gives the end 16.
  const Case cases[] = {
      {-450, 0, {45, 56, 0, 16}},   // the view hangs over the left edge
      {450, 0, {45, 56, 85, 100}},  // over the right edge
      {0, -480, {0, 8, 40, 61}},    // over the bottom
      {0, 480, {93, 100, 40, 61}},  // over the top
  };
  auto* eye = camera->GetTransform();
  for (const Case& c : cases) {
    eye->SetPosition({c.x, c.y, 20});
    EXPECT_EQ(map->VisibleCells(*camera, true), c.range) << c.x << ", " << c.y;
  }
  const float away[][2] = {{-2000, 0}, {2000, 0}, {0, -2000}, {0, 2000}};
  for (const auto& point : away) {
    eye->SetPosition({point[0], point[1], 20});
    const Range range = map->VisibleCells(*camera, true);
    // Out of view, only emptiness is promised, not particular numbers: a loop from first to end
    // must run zero times on at least one axis.
    EXPECT_TRUE(range.firstColumn >= range.endColumn || range.firstRow >= range.endRow) << point[0] << ", " << point[1];
  }
}

TEST_F(TileMaps, RefusesSizesThatMakeNoGrid) {
  struct Case {
    int rows, columns, width, height;
  };
  // Refused are counts of zero or less, a negative size, and cells that round to nothing: width 5
  // over 10 columns gives 5 / 10 = 0. In the last case cells would be 2 units wide, so it is the
  // 4,000,000 cells that are too many.
  const Case refused[] = {{0, 10, 100, 100}, {10, 0, 100, 100}, {-3, 10, 100, 100},      {10, 10, -100, 100},
                          {10, 10, 5, 100},  {10, 10, 100, 9},  {2000, 2000, 4000, 4000}};
  for (const Case& c : refused) {
    TileMap* map = AddMap();
    EXPECT_FALSE(map->SetGrid(c.rows, c.columns, c.width, c.height));
    EXPECT_EQ(map->Rows, 10);  // SetGrid changes nothing

    const ZEK::json entry = {{"Width", c.width},     {"Height", c.height}, {"Rows", c.rows},
                             {"Columns", c.columns}, {"ShowGrid", true},   {"Tiles", {{{"ID", 3}}}}};
    // FromJson, unlike SetGrid, keeps the refused numbers but builds no grid. Editing and culling
    // must cope with the empty grid, and saving must return the entry unchanged so that the level
    // file loses nothing.
    map->FromJson(entry);
    map->Start();
    EXPECT_TRUE(map->grid.empty());
    Click(map, 0, 0, kLeft);
    Click(map, 0, 0, kRight);
    EXPECT_EQ(map->VisibleCells(*camera, true), ZEK::CellRange{});
    ZEK::json out;
    map->ToJson(out);
    for (const char* key : {"Width", "Height", "Rows", "Columns", "ShowGrid", "Tiles"})
      EXPECT_EQ(out[key], entry[key]) << key;  // written back as read
  }
}

TEST_F(TileMaps, JoinsTheListsOnceAndLeavesWhenDestroyed) {
  TileMap* map = AddMap();
  // AddMap has already started the map. A second Start must not enter it again in the system's
  // list or the render list.
  map->Start();
  auto& maps = ZEK::TileMapSystem::Get()->maps;
  EXPECT_EQ(std::count(maps.begin(), maps.end(), map), 1);
  const auto& drawn = ZEK::Graphics::Get()->GetRenderList(space);
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), map), 1);
  space->DestroyObject(map->owner);
  // DestroyObject only marks the object; the space deletes it in its update, and the map leaves
  // both lists then.
  space->Update();
  EXPECT_TRUE(ZEK::TileMapSystem::Get()->maps.empty());
  EXPECT_TRUE(ZEK::Graphics::Get()->GetRenderList(space).empty());
}

}  // namespace
