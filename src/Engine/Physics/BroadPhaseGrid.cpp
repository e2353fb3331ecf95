#include "Engine/Physics/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>

namespace ZEK {
namespace {

bool Overlap(const GridBox& a, const GridBox& b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

}  // namespace

bool BroadPhaseGrid::Bounded(const GridBox& b) {
  // Written so that a NaN fails every comparison and so the test.
  return b.x0 >= -kLimit && b.y0 >= -kLimit && b.x1 <= kLimit && b.y1 <= kLimit && b.x0 <= b.x1 && b.y0 <= b.y1;
}

void BroadPhaseGrid::Build(const std::vector<GridBox>& boxes, const std::vector<char>& present) {
  for (std::size_t i = 0; i < usedCells; ++i) cells[i].clear();
  everywhere.clear();
  entries.assign(boxes.size(), Entry{});
  LayCells(boxes, present);
  for (std::size_t id = 0; id < boxes.size(); ++id)
    if (present[id]) Move(static_cast<int>(id), boxes[id]);
}

// Cells about as wide as the median entry, over the area of the bounded entries,
// with no more cells than about twice the entries.
void BroadPhaseGrid::LayCells(const std::vector<GridBox>& boxes, const std::vector<char>& present) {
  float minX = kLimit, minY = kLimit, maxX = -kLimit, maxY = -kLimit;
  std::size_t bounded = 0;
  for (std::size_t id = 0; id < boxes.size(); ++id) {
    const GridBox& b = boxes[id];
    if (!present[id] || !Bounded(b)) continue;
    ++bounded;
    minX = std::min(minX, b.x0);
    minY = std::min(minY, b.y0);
    maxX = std::max(maxX, b.x1);
    maxY = std::max(maxY, b.y1);
  }
  // The median size of a sample of them: a few huge ones do not stretch the cells.
  float sample[64];
  std::size_t taken = 0;
  const std::size_t stride = bounded / 64 + 1;
  for (std::size_t id = 0, seen = 0; id < boxes.size() && taken < 64; ++id) {
    const GridBox& b = boxes[id];
    if (!present[id] || !Bounded(b) || seen++ % stride != 0) continue;
    sample[taken++] = std::max(b.x1 - b.x0, b.y1 - b.y0);
  }
  float cell = 1.0f;
  if (taken > 0) {
    std::nth_element(sample, sample + taken / 2, sample + taken);
    cell = std::max(sample[taken / 2], 1e-3f);
  } else {
    minX = minY = maxX = maxY = 0.0f;
  }
  const double cap = std::max<double>(64.0, 2.0 * static_cast<double>(bounded));
  double across = 0.0, down = 0.0;
  for (;;) {
    across = std::floor((maxX - minX) / cell) + 1.0;
    down = std::floor((maxY - minY) / cell) + 1.0;
    if (across * down <= cap) break;
    cell = static_cast<float>(cell * std::max(1.25, std::sqrt(across * down / cap)));
  }
  originX = minX;
  originY = minY;
  inverseCell = 1.0f / cell;
  columns = static_cast<int>(across);
  rows = static_cast<int>(down);
  usedCells = static_cast<std::size_t>(columns) * rows;
  if (cells.size() < usedCells) cells.resize(usedCells);
}

// Monotone in v, so boxes that overlap get cell ranges that overlap. (Truncation
// is the floor here: negative values were clamped to 0 first.)
int BroadPhaseGrid::CellOf(float v, float origin, int count) const {
  float f = (v - origin) * inverseCell;
  if (!(f > 0.0f)) return 0;
  return f >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(f);
}

bool BroadPhaseGrid::SpanOf(const GridBox& b, CellSpan& span) const {
  span = {CellOf(b.x0, originX, columns), CellOf(b.y0, originY, rows), CellOf(b.x1, originX, columns),
          CellOf(b.y1, originY, rows)};
  return (span.cx1 - span.cx0 + 1) * (span.cy1 - span.cy0 + 1) <= kMaxSpan;
}

void BroadPhaseGrid::Link(int id) {
  Entry& e = entries[id];
  if (e.filed == Filed::kEverywhere) {
    everywhere.push_back(id);
    return;
  }
  for (int y = e.span.cy0; y <= e.span.cy1; ++y)
    for (int x = e.span.cx0; x <= e.span.cx1; ++x) Cell(x, y).push_back({id, e.span.cx0, e.span.cy0, e.box});
}

void BroadPhaseGrid::Unlink(int id) {
  Entry& e = entries[id];
  if (e.filed == Filed::kEverywhere) {
    auto it = std::find(everywhere.begin(), everywhere.end(), id);
    *it = everywhere.back();
    everywhere.pop_back();
    return;
  }
  if (e.filed != Filed::kInCells) return;
  for (int y = e.span.cy0; y <= e.span.cy1; ++y) {
    for (int x = e.span.cx0; x <= e.span.cx1; ++x) {
      std::vector<Item>& cell = Cell(x, y);
      auto it = std::find_if(cell.begin(), cell.end(), [id](const Item& item) { return item.id == id; });
      *it = cell.back();
      cell.pop_back();
    }
  }
}

void BroadPhaseGrid::Move(int id, const GridBox& box) {
  Entry& e = entries[id];
  CellSpan span;
  const bool bounded = Bounded(box);
  Filed filed = bounded && SpanOf(box, span) ? Filed::kInCells : Filed::kEverywhere;
  if (filed == e.filed && filed == Filed::kInCells && span == e.span) {
    e.box = box;
    for (int y = span.cy0; y <= span.cy1; ++y)
      for (int x = span.cx0; x <= span.cx1; ++x)
        for (Item& item : Cell(x, y))
          if (item.id == id) item.box = box;
    return;
  }
  Unlink(id);
  e.box = box;
  e.bounded = bounded;
  e.filed = filed;
  e.span = span;
  Link(id);
}

void BroadPhaseGrid::Query(const GridBox& box, int after, std::vector<int>& out) {
  const std::size_t first = out.size();
  CellSpan span;
  const bool bounded = Bounded(box);
  if (!bounded || !SpanOf(box, span)) {
    // Too wide to walk by cells: every filed entry, each checked on its own.
    for (int id = std::max(after + 1, 0); id < static_cast<int>(entries.size()); ++id) {
      const Entry& e = entries[id];
      if (e.filed != Filed::kNo && (!bounded || !e.bounded || Overlap(box, e.box))) out.push_back(id);
    }
    return;
  }
  for (int id : everywhere)
    if (id > after && (!entries[id].bounded || Overlap(box, entries[id].box))) out.push_back(id);
  QueryCells(box, span, after, out);
  // Usually a handful: an insertion sort.
  for (std::size_t i = first + 1; i < out.size(); ++i)
    for (std::size_t j = i; j > first && out[j - 1] > out[j]; --j) std::swap(out[j - 1], out[j]);
}

// An entry in several of the query's cells is taken in the first of them, the
// one at the larger of the two spans' low corners.
void BroadPhaseGrid::QueryCells(const GridBox& box, const CellSpan& span, int after, std::vector<int>& out) {
  for (int y = span.cy0; y <= span.cy1; ++y) {
    for (int x = span.cx0; x <= span.cx1; ++x) {
      for (const Item& item : Cell(x, y)) {
        if (item.id <= after || !Overlap(box, item.box)) continue;
        if (x != span.cx0 && x != item.cx0) continue;
        if (y != span.cy0 && y != item.cy0) continue;
        out.push_back(item.id);
      }
    }
  }
}

// Pairs within a cell are taken in the first cell the two share, as in
// QueryCells; unbounded and too wide entries meet every other entry by hand.
void BroadPhaseGrid::Pairs(std::vector<std::pair<int, int>>& out) const {
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const std::vector<Item>& cell = Cell(x, y);
      for (std::size_t i = 0; i < cell.size(); ++i) {
        for (std::size_t k = i + 1; k < cell.size(); ++k) {
          const Item &a = cell[i], &b = cell[k];
          if (x != std::max(a.cx0, b.cx0) || y != std::max(a.cy0, b.cy0) || !Overlap(a.box, b.box)) continue;
          out.emplace_back(std::min(a.id, b.id), std::max(a.id, b.id));
        }
      }
    }
  }
  for (int e : everywhere) {
    const Entry& wide = entries[e];
    for (int id = 0; id < static_cast<int>(entries.size()); ++id) {
      const Entry& other = entries[id];
      if (id == e || other.filed == Filed::kNo || (other.filed == Filed::kEverywhere && id < e)) continue;
      if (!wide.bounded || !other.bounded || Overlap(wide.box, other.box))
        out.emplace_back(std::min(e, id), std::max(e, id));
    }
  }
}

}  // namespace ZEK
