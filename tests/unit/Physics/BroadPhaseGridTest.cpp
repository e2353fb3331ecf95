// The grid's promise, checked against brute force: a query returns, in
// increasing order and once each, exactly the filed entries above the bound
// whose boxes meet the query box, with unbounded boxes meeting everything;
// and the pairs it lists are exactly the pairs of filed entries that meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "Engine/Physics/BroadPhaseGrid.h"
#include "Platform/Random.h"

namespace PhysicsTest {
namespace {

using ZEK::BroadPhaseGrid;
using ZEK::GridBox;

float Uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(ZEK::Random15()) / ZEK::kRandomMax; }

// Mostly small boxes in a room, some long walls, a few far, huge, inverted or broken ones.
GridBox DrawBox() {
  int kind = ZEK::Random15() % 100;
  float x = Uniform(-3000, 3000), y = Uniform(-3000, 3000);
  float w = kind < 80 ? Uniform(0, 80) : Uniform(100, 6000), h = kind < 80 ? Uniform(0, 80) : Uniform(0, 200);
  if (kind == 95) x = 5e9f;                                     // beyond the limit
  if (kind == 96) x = std::numeric_limits<float>::quiet_NaN();  // broken
  if (kind == 97) w = std::numeric_limits<float>::infinity();   // unbounded
  if (kind == 98) return {x, y, x - 10.0f, y + 10.0f};          // inverted
  if (kind == 99) return {-1e8f, -1e8f, 1e8f, 1e8f};            // vast but bounded
  return {x, y, x + w, y + h};
}

bool Bounded(const GridBox& b) {
  return b.x0 >= -BroadPhaseGrid::kLimit && b.y0 >= -BroadPhaseGrid::kLimit && b.x1 <= BroadPhaseGrid::kLimit &&
         b.y1 <= BroadPhaseGrid::kLimit && b.x0 <= b.x1 && b.y0 <= b.y1;
}

bool Meet(const GridBox& a, const GridBox& b) {
  if (!Bounded(a) || !Bounded(b)) return true;
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

TEST(BroadPhaseGrid, QueriesAndPairsMatchBruteForceThroughBuildsAndMoves) {
  ZEK::SeedRandom15(5);
  BroadPhaseGrid grid;
  for (int round = 0; round < 6; ++round) {
    const std::size_t count = round == 0 ? 0 : static_cast<std::size_t>(ZEK::Random15() % 400);
    std::vector<GridBox> boxes(count);
    std::vector<char> present(count);
    for (std::size_t i = 0; i < count; ++i) {
      boxes[i] = DrawBox();
      present[i] = ZEK::Random15() % 5 != 0;
    }
    grid.Build(boxes, present);
    for (int step = 0; step < 600; ++step) {
      if (count > 0 && step % 2 == 0) {
        int id = ZEK::Random15() % static_cast<int>(count);
        // Small pushes mostly, now and then a jump far outside the cells.
        GridBox& b = boxes[id];
        float dx = ZEK::Random15() % 10 == 0 ? Uniform(-20000, 20000) : Uniform(-30, 30);
        b = ZEK::Random15() % 20 == 0 ? DrawBox() : GridBox{b.x0 + dx, b.y0, b.x1 + dx, b.y1};
        present[id] = 1;
        grid.Move(id, b);
      }
      GridBox q = DrawBox();
      int after = static_cast<int>(ZEK::Random15() % (count + 2)) - 2;
      std::vector<int> expected, found;
      for (std::size_t i = 0; i < count; ++i)
        if (present[i] && static_cast<int>(i) > after && Meet(q, boxes[i])) expected.push_back(static_cast<int>(i));
      grid.Query(q, after, found);
      ASSERT_EQ(found, expected) << "round " << round << ", step " << step;
    }
    std::vector<std::pair<int, int>> pairs, expectedPairs;
    for (std::size_t i = 0; i < count; ++i)
      for (std::size_t k = i + 1; k < count; ++k)
        if (present[i] && present[k] && Meet(boxes[i], boxes[k]))
          expectedPairs.emplace_back(static_cast<int>(i), static_cast<int>(k));
    grid.Pairs(pairs);
    std::sort(pairs.begin(), pairs.end());
    ASSERT_EQ(pairs, expectedPairs) << "round " << round;
  }
}

TEST(BroadPhaseGrid, QueryAppendsToWhatTheCallerHolds) {
  BroadPhaseGrid grid;
  grid.Build({{0, 0, 1, 1}, {5, 5, 6, 6}}, {1, 1});
  std::vector<int> out{42};
  grid.Query({0.5f, 0.5f, 5.5f, 5.5f}, -1, out);
  EXPECT_EQ(out, (std::vector<int>{42, 0, 1}));
}

}  // namespace
}  // namespace PhysicsTest
