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
  seen.assign(boxes.size(), 0);
  queryStamp = 0;
  LayCells(boxes, present);
  for (std::size_t id = 0; id < boxes.size(); ++id)
    if (present[id]) Move(static_cast<int>(id), boxes[id]);
}

// Cells about as wide as the median entry, over the area of the bounded entries,
// with no more cells than about twice the entries.
void BroadPhaseGrid::LayCells(const std::vector<GridBox>& boxes, const std::vector<char>& present) {
  std::vector<float> sizes;
  float minX = kLimit, minY = kLimit, maxX = -kLimit, maxY = -kLimit;
  for (std::size_t id = 0; id < boxes.size(); ++id) {
    const GridBox& b = boxes[id];
    if (!present[id] || !Bounded(b)) continue;
    sizes.push_back(std::max(b.x1 - b.x0, b.y1 - b.y0));
    minX = std::min(minX, b.x0);
    minY = std::min(minY, b.y0);
    maxX = std::max(maxX, b.x1);
    maxY = std::max(maxY, b.y1);
  }
  float cell = 1.0f;
  if (!sizes.empty()) {
    std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    cell = std::max(sizes[sizes.size() / 2], 1e-3f);
  } else {
    minX = minY = maxX = maxY = 0.0f;
  }
  const double cap = std::max<double>(64.0, 2.0 * sizes.size());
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

// Monotone in v, so boxes that overlap get cell ranges that overlap.
int BroadPhaseGrid::CellOf(float v, float origin, int count) const {
  float f = std::floor((v - origin) * inverseCell);
  return static_cast<int>(std::clamp(f, 0.0f, static_cast<float>(count - 1)));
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
    for (int x = e.span.cx0; x <= e.span.cx1; ++x) cells[static_cast<std::size_t>(y) * columns + x].push_back(id);
}

void BroadPhaseGrid::Unlink(int id) {
  auto drop = [id](std::vector<int>& list) {
    auto it = std::find(list.begin(), list.end(), id);
    *it = list.back();
    list.pop_back();
  };
  Entry& e = entries[id];
  if (e.filed == Filed::kEverywhere) {
    drop(everywhere);
  } else if (e.filed == Filed::kInCells) {
    for (int y = e.span.cy0; y <= e.span.cy1; ++y)
      for (int x = e.span.cx0; x <= e.span.cx1; ++x) drop(cells[static_cast<std::size_t>(y) * columns + x]);
  }
}

void BroadPhaseGrid::Move(int id, const GridBox& box) {
  Entry& e = entries[id];
  CellSpan span;
  Filed filed = Bounded(box) && SpanOf(box, span) ? Filed::kInCells : Filed::kEverywhere;
  e.box = box;
  if (filed == e.filed && (filed == Filed::kEverywhere || span == e.span)) return;
  Unlink(id);
  e.filed = filed;
  e.span = span;
  Link(id);
}

// True the first time this query meets id, when id qualifies.
bool BroadPhaseGrid::Take(int id, int after, const GridBox& box, bool boxBounded) {
  if (id <= after || seen[id] == queryStamp) return false;
  seen[id] = queryStamp;
  const Entry& e = entries[id];
  return !boxBounded || !Bounded(e.box) || Overlap(box, e.box);
}

void BroadPhaseGrid::Query(const GridBox& box, int after, std::vector<int>& out) {
  const std::size_t first = out.size();
  if (++queryStamp == 0) {  // the stamp wrapped: forget every mark
    std::fill(seen.begin(), seen.end(), 0);
    queryStamp = 1;
  }
  CellSpan span;
  if (!Bounded(box) || !SpanOf(box, span)) {
    // Too wide to walk by cells: every filed entry, each checked on its own.
    const bool bounded = Bounded(box);
    for (int id = std::max(after + 1, 0); id < static_cast<int>(entries.size()); ++id)
      if (entries[id].filed != Filed::kNo && Take(id, after, box, bounded)) out.push_back(id);
    return;
  }
  for (int id : everywhere)
    if (Take(id, after, box, true)) out.push_back(id);
  for (int y = span.cy0; y <= span.cy1; ++y)
    for (int x = span.cx0; x <= span.cx1; ++x)
      for (int id : cells[static_cast<std::size_t>(y) * columns + x])
        if (Take(id, after, box, true)) out.push_back(id);
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

}  // namespace ZEK
