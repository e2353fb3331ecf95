/*
 * Turns world points into grid cells and cells into textured quads, for painting in the editor and
 * for drawing. Corner anchors all of it: CellAt and VisibleCells divide distances from that corner
 * by the cell size, and CellMatrix multiplies back to place a quad. SetGrid or FromJson must lay
 * out the grid before cells can be hit or drawn; until then, or after a refusal, HasGrid makes the
 * lookups come back empty. Render and Submit walk the same cell range, and both finish with the
 * half-transparent brush preview, which EditWithMouse and the panel control through the shared
 * brush fields.
 */
#include "Engine/Graphics/Components/TileMap.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/DebugLines.h"
#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/Graphics/Model.h"
#include "Engine/Graphics/ShaderProgram.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/TileMapSystem.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEK {

namespace {

constexpr int kVkControl = 17;
constexpr int kLeft = 0, kRight = 1, kMiddle = 2;
constexpr float kDegreesToRadians = 0.017453292f;

// Without an editor this is false, so the map then counts as being edited and VisibleCells returns
// the whole grid.
bool EditorPlaying() {
  const GameEditor* editor = GameEditor::Peek();
  return editor && editor->playing;
}

// floor(offset / cell) as a cell index, or -1 when it falls outside [0, count).
int CellIndex(float offset, unsigned cell, int count) {
  // Floor, not truncation: an offset of -0.5 with cells of 10 gives -1, while a plain cast would
  // give 0 and hit the first column from outside the grid. The range is tested on the double,
  // before the cast, so a distant point cannot overflow the int.
  const double index = std::floor(static_cast<double>(offset) / cell);
  return index >= 0.0 && index < count ? static_cast<int>(index) : -1;
}

// The first and end index of the cells the span [low, high] touches, by the culling rule.
void VisibleSpan(float low, float high, float corner, unsigned cell, int count, int& first, int& end) {
  const auto index = [&](float edge) {
    const double value = std::floor(static_cast<double>(edge - corner) / cell);
    // Clamped before the cast, because converting a double beyond the range of int is undefined.
    return static_cast<int>(std::clamp(value, -1.0, static_cast<double>(count)));
  };
  // With the corner at 0, cells of 10 and a count of 10, the span 25 to 47 gives first 2 and end
  // 5. A span wholly before the grid gives 0 and 0, one wholly past it gives count and count, so
  // both are empty.
  first = corner < low ? index(low) : 0;
  end = corner < high ? std::min(index(high) + 1, count) : 0;
}

Texture* Held(TResource<Texture>* image) { return image ? image->Get() : nullptr; }

}  // namespace

// ---------------------------------------------------------------------------
// Tiles
// ---------------------------------------------------------------------------

void Tile::ToJson(json& out) const {
  out["ID"] = ID;
  out["TextureName"] = TextureName;
  out["Orientation"] = Orientation;
}

void Tile::FromJson(const json& in) {
  // Each present value doubles as the fallback, so a key missing from the entry leaves that field
  // as it was.
  ID = ReadInt(in, "ID", ID);
  TextureName = ReadString(in, "TextureName", TextureName);
  Orientation = ReadInt(in, "Orientation", Orientation);
  texture = ResourceManager::Get()->GetResource<Texture>(TileMap::kImageFolder + TextureName);
}

// ---------------------------------------------------------------------------
// The grid
// ---------------------------------------------------------------------------

TileMap::TileMap() {
  name = "TileMap";
  TakeResources();
}

TileMap::~TileMap() {
  // Peek may give null, and then there is no list left to leave.
  if (TileMapSystem* system = TileMapSystem::Peek()) system->Remove(this);
}

// Runs in the constructor and again in Start, so a brush chosen before Start goes back to the
// default image; brushRotation and brushIndex keep their values.
void TileMap::TakeResources() {
  ResourceManager* manager = ResourceManager::Get();
  shaderProgram = manager->GetResource<ShaderProgram>(kTextureMapProgram);
  model = manager->GetResource<Model>(kQuadModel);
  SetBrush(kDefaultBrush);
}

// Path and texture must change together: painting takes the tile's file name from the path when
// the texture's wrapper has no name.
void TileMap::SetBrush(const std::string& path) {
  brushPath = path;
  brushTexture = ResourceManager::Get()->GetResource<Texture>(path);
}

bool TileMap::IsValidGrid(int rows, int columns, int width, int height) {
  // A width below the column count would divide down to a cell of 0 units. As rows and columns are
  // at least 1 here, passing also proves width and height positive, which the unsigned casts in
  // BuildGrid rely on.
  if (rows < 1 || columns < 1 || width < columns || height < rows) return false;
  // Multiplied as long long: 70000 by 70000 is 4.9 billion and would overflow an int before the
  // comparison.
  return static_cast<long long>(rows) * columns <= kMaxCells;
}

// Needs sizes that IsValidGrid has accepted, since it divides by Rows and Columns. Every old tile
// is dropped, even when the size is unchanged. The division rounds down, so 100 units over 3
// columns leave a strip of 1 unit at the right that belongs to no cell.
void TileMap::BuildGrid() {
  grid.assign(static_cast<std::size_t>(Rows), std::vector<Tile>(static_cast<std::size_t>(Columns)));
  cellWidth = static_cast<unsigned>(Width) / static_cast<unsigned>(Columns);
  cellHeight = static_cast<unsigned>(Height) / static_cast<unsigned>(Rows);
  // A null value here makes ToJson write the live grid again instead of a refused entry.
  refused = json();
  gridBuilt = true;
}

bool TileMap::SetGrid(int rows, int columns, int width, int height) {
  // Checked before any field is written, so a refusal leaves the present grid and its sizes in
  // agreement.
  if (!IsValidGrid(rows, columns, width, height)) {
    LogLine("TileMap: %d rows and %d columns over %d by %d units make no grid; nothing changed", rows, columns, width,
            height);
    return false;
  }
  Rows = rows;
  Columns = columns;
  Width = width;
  Height = height;
  BuildGrid();
  return true;
}

// The pointer goes into the grid's own storage and is valid only until the grid is next laid out
// or cleared. The bounds come from the stored vectors, not from Rows and Columns, which hold the
// rejected numbers after a refusal while the grid is empty.
Tile* TileMap::At(int row, int column) {
  if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= grid.size()) return nullptr;
  std::vector<Tile>& cells = grid[static_cast<std::size_t>(row)];
  return static_cast<std::size_t>(column) < cells.size() ? &cells[static_cast<std::size_t>(column)] : nullptr;
}

bool TileMap::Corner(float& x, float& y) const {
  const TransformComp* transform = owner ? owner->GetComponent<TransformComp>() : nullptr;
  if (!transform) return false;
  // The position is the centre of the box: at x 50 with a scale of 100 the corner is at 0. Scale
  // moves only the corner; the cell size comes from Width and Height.
  x = transform->world.position.x - transform->world.scale.x / 2;
  y = transform->world.position.y - transform->world.scale.y / 2;
  return true;
}

bool TileMap::CellAt(float x, float y, int& row, int& column) const {
  float cornerX = 0, cornerY = 0;
  if (!HasGrid() || !Corner(cornerX, cornerY)) return false;
  // Both indices are written even when the result is false, with -1 on the axis that missed.
  // Without a grid or a transform they stay untouched.
  column = CellIndex(x - cornerX, cellWidth, Columns);
  row = CellIndex(y - cornerY, cellHeight, Rows);
  return column >= 0 && row >= 0;
}

CellRange TileMap::VisibleCells(const Camera& camera, bool playing) const {
  float cornerX = 0, cornerY = 0;
  if (!HasGrid() || !Corner(cornerX, cornerY)) return {};
  if (!playing) return {0, Rows, 0, Columns};
  const TransformComp* view = camera.GetTransform();
  const float cx = view ? view->local.translation.x : 0.0f, cy = view ? view->local.translation.y : 0.0f;
  const float halfX = camera.viewrectX / 2, halfY = camera.viewrectY / 2;
  CellRange range;
  // A camera at x 50 with a view 40 wide spans 30 to 70; with the corner at 0 and ten cells of 10
  // that gives columns 3 up to, but not including, 8.
  VisibleSpan(cx - halfX, cx + halfX, cornerX, cellWidth, Columns, range.firstColumn, range.endColumn);
  VisibleSpan(cy - halfY, cy + halfY, cornerY, cellHeight, Rows, range.firstRow, range.endRow);
  return range;
}

// ---------------------------------------------------------------------------
// JSON
// ---------------------------------------------------------------------------

void TileMap::ToJson(json& out) const {
  IBase::ToJson(out);
  // Only a refused map holds an object here. Its live grid is empty, so writing that would lose
  // the tiles; a key the entry never had stays absent.
  if (refused.is_object()) {
    for (const char* key : {"Width", "Height", "Rows", "Columns", "Tiles", "ShowGrid"})
      if (const json* value = FindKey(refused, key)) out[key] = *value;
    return;
  }
  out["Width"] = Width;
  out["Height"] = Height;
  out["Rows"] = Rows;
  out["Columns"] = Columns;
  json tiles = json::array();
  // Row by row from row 0, with empty cells included: the position in the array is the only record
  // of a tile's cell, and FromJson relies on it.
  for (const std::vector<Tile>& row : grid)
    for (const Tile& tile : row) {
      json entry = json::object();
      tile.ToJson(entry);
      tiles.push_back(std::move(entry));
    }
  out["Tiles"] = std::move(tiles);
  out["ShowGrid"] = ShowGrid;
}

void TileMap::FromJson(const json& in) {
  IBase::FromJson(in);
  // Read into locals first, so that SetGrid can judge the sizes before any field changes.
  const int width = ReadInt(in, "Width", Width), height = ReadInt(in, "Height", Height);
  const int rows = ReadInt(in, "Rows", Rows), columns = ReadInt(in, "Columns", Columns);
  ShowGrid = ReadBool(in, "ShowGrid", ShowGrid);
  if (!SetGrid(rows, columns, width, height)) {
    LogLine("TileMap \"%s\": the map is refused and draws nothing; its entry is kept as it is", GetName());
    // The rejected sizes are kept for the panel to show, while the cleared grid and zero cell size
    // make HasGrid false.
    Rows = rows;
    Columns = columns;
    Width = width;
    Height = height;
    grid.clear();
    cellWidth = cellHeight = 0;
    refused = in;
    // Counts as laid out, so Start does not put a fresh grid in place of the refused map.
    gridBuilt = true;
    return;
  }
  const json* tiles = FindKey(in, "Tiles");
  if (!tiles || !tiles->is_array()) return;
  // Entry i goes to row i / Columns and column i % Columns: with 4 columns, entry 6 lands in row
  // 1, column 2. Surplus entries are ignored, and cells without an entry stay empty.
  const std::size_t cells = static_cast<std::size_t>(Rows) * static_cast<std::size_t>(Columns);
  for (std::size_t i = 0; i < tiles->size() && i < cells; ++i)
    grid[i / static_cast<std::size_t>(Columns)][i % static_cast<std::size_t>(Columns)].FromJson((*tiles)[i]);
}

void TileMap::Start() {
  TileMapSystem::Get()->Add(this);
  AddRenderablesOnce(owner);
  // Reached only when neither FromJson nor SetGrid has laid out a grid. The public size fields may
  // hold anything by then, hence the fallback to a size known to be valid.
  if (!gridBuilt && !SetGrid(Rows, Columns, Width, Height)) {
    LogLine("TileMap \"%s\": using a 10 by 10 grid over 100 by 100 units", GetName());
    SetGrid(10, 10, 100, 100);
  }
  TakeResources();
}

// ---------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------

void TileMap::EditWithMouse(Camera* editorCamera) {
  if (EditorPlaying() || !editorCamera) return;
  const Input* input = Input::Get();
  const bool ctrl = input->keys[kVkControl] != 0;
  const std::uint8_t* mouse = input->mouseButtons;
  const Vector2 world = editorCamera->ScreenToWorld({input->cursorX, input->cursorY});
  int row = -1, column = -1;
  Tile* cell = CellAt(world.x, world.y, row, column) ? At(row, column) : nullptr;
  if (ctrl) {
    if (mouse[kMiddle] == 2) {
      // Steps through 0, 90, 180 and 270; 360 wraps to 0.
      brushRotation += 90;
      if (brushRotation > 359) brushRotation = 0;
    } else if (mouse[kLeft] != 0 && cell && cell->ID != 0) {
      // Picking copies the image but not the cell's orientation, and an empty cell is never
      // picked, since it can still hold the name of an erased image.
      brushTexture = cell->texture;
      brushPath = kImageFolder + cell->TextureName;
    }
  }
  if (mouse[kLeft] != 0 && !ctrl) {
    painting = true;
    if (!cell) return;
    // The 1 keeps a painted cell's ID from being 0, which means empty. The number does not
    // identify a cell: row 2, column 3 and row 3, column 2 both get 6.
    cell->ID = row + column + 1;
    cell->texture = brushTexture;
    // An image that was never loaded has an unnamed wrapper: name it from the brush's path.
    cell->TextureName =
        brushTexture && !brushTexture->name.empty() ? brushTexture->name : ResourceFileName(brushPath.c_str());
    cell->Orientation = brushRotation;
  } else {
    painting = false;
  }
  if (mouse[kRight] != 0) {
    painting = true;
    // Erasing clears only the ID; image name and orientation remain in the tile and are still
    // saved. It comes after painting, so a cell under both buttons ends up empty.
    if (cell && cell->ID != 0) cell->ID = 0;
  } else {
    painting = false;
  }
}

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

Matrix4 TileMap::CellMatrix(int row, int column, int orientation, float cornerX, float cornerY, float z) const {
  const float w = static_cast<float>(cellWidth), h = static_cast<float>(cellHeight);
  const float angle = static_cast<float>(orientation) * kDegreesToRadians;
  const float c = std::cos(angle), s = std::sin(angle);
  // T(cell centre, z) * S(w, h, 1) * Rz(angle), multiplied out.
  Matrix4 m;
  // Rotation comes before scaling so that a quarter turn still fills a cell that is not square.
  // With w 20, h 10 and 90 degrees, the quad corner (0.5, 0.5) goes to (-10, 5), within the half
  // extents 10 and 5; the other order would spill into the rows above and below.
  m(0, 0) = w * c;
  m(0, 1) = -w * s;
  m(1, 0) = h * s;
  m(1, 1) = h * c;
  m(2, 2) = 1.0f;
  m(0, 3) = cornerX + static_cast<float>(column) * w + w / 2;
  m(1, 3) = cornerY + static_cast<float>(row) * h + h / 2;
  m(2, 3) = z;
  m(3, 3) = 1.0f;
  return m;
}

// Sets only what differs between cells. The caller must have checked that program and model are
// there and have set the tint and view-projection.
void TileMap::DrawCell(int row, int column, int orientation, TResource<Texture>* image, float cornerX, float cornerY,
                       float z) {
  const Matrix4 m = CellMatrix(row, column, orientation, cornerX, cornerY, z);
  ShaderProgram* program = shaderProgram->Get();
  program->SetUniformMat4("mtxModel", m.Data());
  // An image that is not loaded binds nothing: the cell shows black.
  const Texture* held = Held(image);
  glBindTexture(GL_TEXTURE_2D, held ? held->glTexture : 0);
  program->SetUniformInt("myTexture", 0);
  model->Get()->Draw(-1, -1);
}

void TileMap::QueueGridLines(const CellRange& range, float cornerX, float cornerY) const {
  const float grey = 0.5f;
  for (int row = range.firstRow; row < range.endRow; ++row)
    for (int column = range.firstColumn; column < range.endColumn; ++column) {
      const float x = cornerX + static_cast<float>(column * static_cast<int>(cellWidth));
      const float y = cornerY + static_cast<float>(row * static_cast<int>(cellHeight));
      // Each line runs the full height or width of the map through the cell's lower-left corner;
      // column 3 with cells of 10 puts the vertical one at cornerX + 30.
      DrawLine(x, cornerY, x, cornerY + static_cast<float>(Height), grey, grey, grey, 1);
      DrawLine(cornerX, y, cornerX + static_cast<float>(Width), y, grey, grey, grey, 1);
    }
}

void TileMap::Render(Camera* camera) {
  if (!Visible || !camera) return;
  const bool playing = EditorPlaying();
  const CellRange range = VisibleCells(*camera, playing);
  float cornerX = 0, cornerY = 0;
  if (!Corner(cornerX, cornerY)) return;
  // Corner has just succeeded, which proves that the owner and its transform exist.
  const float z = owner->GetComponent<TransformComp>()->world.translation.z;
  const bool draw = GLReady() && shaderProgram && shaderProgram->Get() && model && model->Get();
  if (draw) {
    ShaderProgram* program = shaderProgram->Get();
    glUseProgram(program->program);
    program->SetUniformInt("isInverse", 0);
    program->SetUniformVec4("tint", tint);
    const Matrix4 viewProj = camera->GetViewProj();
    program->SetUniformMat4("mtxViewProj", viewProj.Data());
  }
  // Queued whether or not the cells can be drawn, so a missing program or model does not hide the
  // grid.
  if (!playing && ShowGrid) QueueGridLines(range, cornerX, cornerY);
  for (int row = range.firstRow; draw && row < range.endRow; ++row)
    for (int column = range.firstColumn; column < range.endColumn; ++column) {
      const Tile* tile = At(row, column);
      if (tile && tile->ID != 0) DrawCell(row, column, tile->Orientation, tile->texture, cornerX, cornerY, z);
    }
  // Must follow the cells: the preview overwrites the tint uniform with half-transparent white,
  // which later cells would inherit.
  if (draw && ShowsPreview()) DrawBrushPreview(camera);
  if (draw) {
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
  }
}

bool TileMap::ShowsPreview() const {
  const GameEditor* editor = GameEditor::Peek();
  return !EditorPlaying() && !painting && ShowTilePreview && editor && editor->selection == owner;
}

// Uses the camera untested; each caller has already ruled out null.
bool TileMap::CursorCell(Camera* camera, int& row, int& column) const {
  const Input* input = Input::Get();
  const Vector2 world = camera->ScreenToWorld({input->cursorX, input->cursorY});
  return CellAt(world.x, world.y, row, column);
}

void TileMap::DrawBrushPreview(Camera* camera) {
  if (!camera || !GLReady() || !shaderProgram || !shaderProgram->Get() || !model || !model->Get()) return;
  int row = -1, column = -1;
  float cornerX = 0, cornerY = 0;
  if (!CursorCell(camera, row, column) || !Corner(cornerX, cornerY)) return;
  const float halfWhite[4] = {1, 1, 1, 0.5f};
  shaderProgram->Get()->SetUniformVec4("tint", halfWhite);
  const float z = owner->GetComponent<TransformComp>()->world.translation.z;
  DrawCell(row, column, brushRotation, brushTexture, cornerX, cornerY, z);
}

CellRange TileMap::CellsInView(const CellRange& range, const QuadBatch& batch, float cornerX, float cornerY) const {
  float view[4];
  if (!batch.ViewBounds(view)) return range;
  // One cell of margin on every side: the per-quad test decides at the edge.
  const auto span = [](float low, float high, float corner, unsigned cell, int& first, int& end) {
    // With the corner at 0, cells of 10 and a view from 25 to 47, this gives 1 and 6, so columns 1
    // to 5. The max and min below only ever narrow the incoming range. A view that misses the map
    // leaves first at or past end, and the loops then do nothing.
    const double from = std::floor((static_cast<double>(low) - corner) / cell) - 1;
    const double to = std::floor((static_cast<double>(high) - corner) / cell) + 2;
    first = std::max(first, static_cast<int>(std::clamp(from, -1.0, 1e9)));
    end = std::min(end, static_cast<int>(std::clamp(to, -1.0, 1e9)));
  };
  CellRange seen = range;
  span(view[0], view[2], cornerX, cellWidth, seen.firstColumn, seen.endColumn);
  span(view[1], view[3], cornerY, cellHeight, seen.firstRow, seen.endRow);
  return seen;
}

void TileMap::SubmitCells(QuadBatch& batch, const CellRange& range, float cornerX, float cornerY, float z) {
  // Each cell tagged with the position of its image among those seen, then drawn image by image.
  cellImages.clear();
  cellQuads.clear();
  for (int row = range.firstRow; row < range.endRow; ++row)
    for (int column = range.firstColumn; column < range.endColumn; ++column) {
      const Tile* tile = At(row, column);
      if (!tile || tile->ID == 0) continue;
      const Texture* held = Held(tile->texture);
      // Images that are not loaded all share texture 0 and so form one group.
      const unsigned image = held ? held->glTexture : 0;
      auto seen = std::find(cellImages.begin(), cellImages.end(), image);
      // Insertion can move the vector's storage, so the iterator is taken anew from insert; the
      // tag stored below is an index, which stays valid as the vector grows.
      if (seen == cellImages.end()) seen = cellImages.insert(cellImages.end(), image);
      cellQuads.emplace_back(static_cast<unsigned>(seen - cellImages.begin()),
                             Quad(CellMatrix(row, column, tile->Orientation, cornerX, cornerY, z), tint));
    }
  // Cells showing textures 7, 9, 7 are tagged 0, 1, 0 and go out as 7, 7, 9, so the texture
  // changes once instead of twice. Being stable, the sort keeps row and column order within an
  // image.
  std::stable_sort(cellQuads.begin(), cellQuads.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QuadState state;
  state.blend = batch.InheritedBlend();
  for (const auto& [image, quad] : cellQuads) {
    state.texture = cellImages[image];
    batch.Add(state, quad);
  }
}

void TileMap::Submit(QuadBatch& batch, Camera* camera) {
  if (!Visible || !camera) return;
  float cornerX = 0, cornerY = 0;
  QuadState state;
  ShaderProgram* program = shaderProgram ? shaderProgram->Get() : nullptr;
  // ShadingFor fills in state.shading, so it has to stay on the left of the comparison that reads
  // it.
  const bool twin = batch.ShadingFor(program, state.shading) && state.shading == QuadShading::Textured;
  if (!Corner(cornerX, cornerY) || !twin || !batch.IsQuadModel(model) || !model->Get()) {
    batch.DrawAlone(*this, camera);
    return;
  }
  const bool playing = EditorPlaying();
  const CellRange range = VisibleCells(*camera, playing);
  const float z = owner->GetComponent<TransformComp>()->world.translation.z;
  if (!playing && ShowGrid) QueueGridLines(range, cornerX, cornerY);
  // Only the quads are narrowed to the batch's view; the grid lines above use the full range.
  SubmitCells(batch, CellsInView(range, batch, cornerX, cornerY), cornerX, cornerY, z);
  int row = -1, column = -1;
  if (!ShowsPreview() || !CursorCell(camera, row, column)) return;
  const float halfWhite[4] = {1, 1, 1, 0.5f};
  const Texture* held = Held(brushTexture);
  state.texture = held ? held->glTexture : 0;
  state.blend = batch.InheritedBlend();
  batch.Add(state, Quad(CellMatrix(row, column, brushRotation, cornerX, cornerY, z), halfWhite));
}

// All cells lie at the object's own z, so that one value is the lowest. Without a transform, or
// with a program the batch has no shading for, the depth counts as unknown.
float TileMap::DrawDepth(const QuadBatch& batch) const {
  const TransformComp* transform = owner ? owner->GetComponent<TransformComp>() : nullptr;
  QuadShading shading = QuadShading::Flat;
  ShaderProgram* program = shaderProgram ? shaderProgram->Peek() : nullptr;
  if (!transform || !batch.ShadingFor(program, shading)) return -INFINITY;
  return transform->world.translation.z;
}

// ---------------------------------------------------------------------------
// The editor panel
// ---------------------------------------------------------------------------

namespace {

// File names of the loaded images, in byte order.
std::vector<std::string> LoadedImages() {
  std::vector<std::string> names;
  for (const std::string& path : ResourceManager::Get()->GetLoadedNames()) {
    const std::size_t dot = path.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : path.substr(dot);
    // The comparison is case-sensitive, so a path ending in ".PNG" is left out.
    if (extension == ".png" || extension == ".jpg") names.push_back(ResourceFileName(path.c_str()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

ImTextureID ImageOf(TResource<Texture>* image) {
  const Texture* held = image ? image->Peek() : nullptr;
  return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(held ? held->glTexture : 0));
}

}  // namespace

void TileMap::InspectImages() {
  const std::vector<std::string> names = LoadedImages();
  ResourceManager* manager = ResourceManager::Get();
  static ImGuiTextFilter filter;
  // ImGui returns false while the list is closed, and EndCombo may then not be called, so this
  // branch has to return. In that state the wheel steps through the images.
  if (!ImGui::BeginCombo("Tiles", names.empty() ? "" : names.front().c_str())) {
    const Input* input = Input::Get();
    const int count = static_cast<int>(names.size());
    if (count == 0 || input->keys[kVkControl] != 0 || input->wheel == 0.0f) return;
    // Wraps at both ends: with 3 images, up from 2 gives 0 and down from 0 gives 2.
    brushIndex = input->wheel > 0 ? (brushIndex + 1 >= count ? 0 : brushIndex + 1)
                                  : (brushIndex - 1 < 0 ? count - 1 : brushIndex - 1);
    // The index may stem from a longer list: 7 stepped down to 6 with only 3 images becomes 2.
    brushIndex = std::clamp(brushIndex, 0, count - 1);
    SetBrush(kImageFolder + names[static_cast<std::size_t>(brushIndex)]);
    brushRotation = 0;
    return;
  }
  filter.Draw("Filter (inc,-exc)");
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!filter.PassFilter(names[i].c_str())) continue;
    const std::string path = kImageFolder + names[i];
    // The names have lost their folder, so an image loaded from elsewhere may have no resource at
    // this path; it is then listed without a thumbnail.
    if (manager->Find(path)) {
      ImGui::Image(ImageOf(manager->GetResource<Texture>(path)), ImVec2(32, 32));
      ImGui::SameLine();
    }
    if (ImGui::Selectable(names[i].c_str())) {
      SetBrush(path);
      brushIndex = static_cast<int>(i);
    }
  }
  ImGui::EndCombo();
}

void TileMap::Inspect() {
  // Rows and Columns are shown but not editable: changing them without SetGrid would leave the
  // stored tiles and the cell size at the old layout.
  ImGui::Text("Rows: %d", Rows);
  ImGui::Text("Columns: %d", Columns);
  ImGui::Spacing();
  ImGui::TextColored(ImVec4(1, 1, 0, 1), "Current Sprite:");
  ImGui::Spacing();
  ImGui::ColorEdit4("Sprite Color", tint);
  ImGui::Spacing();
  ImGui::Image(ImageOf(brushTexture), ImVec2(128, 128));
  InspectImages();
  ImGui::Spacing();
  ImGui::Checkbox("Show Grid", &ShowGrid);
  ImGui::Spacing();
  ImGui::Checkbox("Show Tile Preview", &ShowTilePreview);
}

}  // namespace ZEK
