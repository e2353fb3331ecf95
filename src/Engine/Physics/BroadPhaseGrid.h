#pragma once
// BroadPhaseGrid files numbered entries by closed boxes in a uniform grid of
// cells and answers which entries may meet a query box. It is built over the
// boxes it is given and updated as entries move; its cells keep their layout
// until the next build.
//
// An answer never misses: every filed entry whose box overlaps (or touches)
// the query box is in it, and so is every entry when either box is unbounded
// (a NaN, an infinity, a coordinate beyond kLimit, or more cells than
// kMaxSpan). Boxes outside the cells are clamped onto the edge cells, which
// keeps overlapping boxes in shared cells. Entries it may report without an
// overlap are left for the caller's exact tests.
#include <cstdint>
#include <utility>
#include <vector>

namespace ZEK {

struct GridBox {
  float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
};

class BroadPhaseGrid {
 public:
  static constexpr float kLimit = 1e9f;
  static constexpr int kMaxSpan = 64;

  // Lays cells over the boxes whose present flag is set and files those entries (ids are indices).
  void Build(const std::vector<GridBox>& boxes, const std::vector<char>& present);
  // Gives entry id a new box and files it if it was not filed.
  void Move(int id, const GridBox& box);
  // Appends to out, in increasing order, the filed ids above `after` that may meet box.
  void Query(const GridBox& box, int after, std::vector<int>& out);
  // Appends every pair of filed entries (lower id first) whose boxes may meet, once each, in no order.
  void Pairs(std::vector<std::pair<int, int>>& out) const;
  // Whether a box is bounded in the sense above (fits the limits, no NaN, not inverted).
  static bool Bounded(const GridBox& b);

 private:
  struct CellSpan {
    int cx0 = 0, cy0 = 0, cx1 = -1, cy1 = -1;
    bool operator==(const CellSpan&) const = default;
  };
  enum class Filed : std::uint8_t { kNo, kInCells, kEverywhere };
  struct Entry {
    GridBox box;
    CellSpan span;
    Filed filed = Filed::kNo;
    bool bounded = false;
  };
  // Cells hold their entries' boxes and first cells too, so that a query reads them in order.
  struct Item {
    int id;
    int cx0, cy0;
    GridBox box;
  };

  void LayCells(const std::vector<GridBox>& boxes, const std::vector<char>& present);
  int CellOf(float v, float origin, int count) const;
  // The cells of a bounded box; false when it covers too many to file it in them.
  bool SpanOf(const GridBox& b, CellSpan& span) const;
  std::vector<Item>& Cell(int x, int y) { return cells[static_cast<std::size_t>(y) * columns + x]; }
  const std::vector<Item>& Cell(int x, int y) const { return cells[static_cast<std::size_t>(y) * columns + x]; }
  void Link(int id);
  void Unlink(int id);
  void QueryCells(const GridBox& box, const CellSpan& span, int after, std::vector<int>& out);

  std::vector<Entry> entries;
  std::vector<std::vector<Item>> cells;
  std::size_t usedCells = 0;
  std::vector<int> everywhere;
  float originX = 0.0f, originY = 0.0f, inverseCell = 1.0f;
  int columns = 1, rows = 1;
};

}  // namespace ZEK
