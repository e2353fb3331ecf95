#pragma once
// TileMap lays a grid of Rows by Columns cells over its object's box, from the
// box's lower-left corner, Width by Height world units (cells of whole units:
// 100 / 3 gives 33). Row 0 is at the bottom, column 0 at the left. Each
// painted cell shows one image turned by a multiple of 90 degrees. In the
// editor the level designer paints with the mouse (EditWithMouse); in play
// only the cells in the camera's view are drawn. Render draws each cell by
// itself; Submit gives a pass's batch the cells in view grouped by image (the
// cells cover disjoint pixels at one depth, so their order cannot show), one
// draw per image. Textures, program and model
// belong to the ResourceManager. The map joins TileMapSystem and the first
// space's render list once in Start and leaves them when shut down and
// destroyed. A grid that cannot be laid out (fewer than one row or column, a
// cell of less than one unit, more than kMaxCells cells) is refused with one
// console line: the map then draws and paints nothing, and writes the refused
// entry back unchanged, so saving the level loses nothing.
#include <string>
#include <vector>

#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/QuadBatch.h"
#include "Engine/Json.h"

namespace ZEK {

struct Tile {
  int ID = 0;           // 0: empty
  int Orientation = 0;  // degrees
  TResource<Texture>* texture = nullptr;
  std::string TextureName = "crate.png";

  void ToJson(json& out) const;
  // Takes the texture of ".\data\Images\" + TextureName when it is loaded; never imports.
  void FromJson(const json& in);
};

// Rows [firstRow, endRow) and columns [firstColumn, endColumn) of a map.
struct CellRange {
  int firstRow = 0, endRow = 0, firstColumn = 0, endColumn = 0;
  bool operator==(const CellRange&) const = default;
};

class TileMap : public Renderable {
  ZEK_TYPE(TileMap, Renderable)

 public:
  static constexpr int kMaxCells = 1 << 20;
  static constexpr const char* kImageFolder = ".\\data\\Images\\";
  static constexpr const char* kDefaultBrush = ".\\data\\Images\\Default.png";

  TileMap();
  ~TileMap() override;
  TileMap(const TileMap&) = delete;
  TileMap& operator=(const TileMap&) = delete;

  void ToJson(json& out) const override;
  void FromJson(const json& in) override;
  void Start() override;
  void Inspect() override;
  void Render(Camera* camera) override;
  void Submit(QuadBatch& batch, Camera* camera) override;
  float DrawDepth(const QuadBatch& batch) const override;

  // Paints, erases, picks and turns the brush under the cursor; nothing while playing.
  void EditWithMouse(Camera* editorCamera);
  void DrawBrushPreview(Camera* camera);

  // A new empty grid of that size; false (one console line, nothing changed) when refused.
  bool SetGrid(int rows, int columns, int width, int height);
  static bool IsValidGrid(int rows, int columns, int width, int height);
  // The grid's lower-left corner in world units; false without a transform.
  bool Corner(float& x, float& y) const;
  // The cell under a world point; false outside the grid.
  bool CellAt(float x, float y, int& row, int& column) const;
  // Every cell while editing; while playing only those the camera's view touches.
  CellRange VisibleCells(const Camera& camera, bool playing) const;
  Tile* At(int row, int column);
  // Makes the image at that resource path the brush.
  void SetBrush(const std::string& path);

  int Rows = 10, Columns = 10;
  int Width = 100, Height = 100;
  unsigned cellWidth = 10, cellHeight = 10;
  int brushRotation = 0;
  int brushIndex = 0;
  std::vector<std::vector<Tile>> grid;
  TResource<Texture>* brushTexture = nullptr;
  std::string brushPath = kDefaultBrush;
  bool ShowGrid = false;
  bool painting = false;
  bool ShowTilePreview = true;

 private:
  void BuildGrid();
  void TakeResources();
  bool HasGrid() const { return cellWidth > 0 && cellHeight > 0 && !grid.empty(); }
  void DrawCell(int row, int column, int orientation, TResource<Texture>* image, float cornerX, float cornerY, float z);
  // T(cell centre, z) * S(cell size) * Rz(orientation).
  Matrix4 CellMatrix(int row, int column, int orientation, float cornerX, float cornerY, float z) const;
  // Two grey lines per cell of the range, as the editor's grid shows them.
  void QueueGridLines(const CellRange& range, float cornerX, float cornerY) const;
  // Whether the editor shows the brush under the cursor, and the cell under the cursor.
  bool ShowsPreview() const;
  bool CursorCell(Camera* camera, int& row, int& column) const;
  // The part of a range the batch's view can reach.
  CellRange CellsInView(const CellRange& range, const QuadBatch& batch, float cornerX, float cornerY) const;
  void SubmitCells(QuadBatch& batch, const CellRange& range, float cornerX, float cornerY, float z);
  void InspectImages();

  // Set once FromJson or SetGrid has laid out the grid, so Start keeps it.
  bool gridBuilt = false;
  // The entry of a refused map, written back as it was read.
  json refused;
  // Scratch of SubmitCells, kept to spare an allocation per frame.
  std::vector<unsigned> cellImages;
  std::vector<std::pair<unsigned, Quad>> cellQuads;
};

}  // namespace ZEK
