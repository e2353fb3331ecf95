// The debug-line queue without a GL context: capacity, vertex order of the shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Graphics/DebugLines.h"
#include "Engine/Graphics/Model.h"

namespace ZEK {
namespace {

struct Point {
  float x, y;
};

// The queue is global, so it is freed and set up anew before each test, whatever the previous one
// left in it.
class DebugLinesTest : public testing::Test {
 protected:
  void SetUp() override {
    FreeDebugLines();
    InitDebugLines();
  }
  void TearDown() override { FreeDebugLines(); }

  // Copies the positions in queue order, where each pair of points is one segment. DebugLineCount
  // counts vertices, not segments.
  std::vector<Point> Queued() const {
    std::vector<Point> points;
    for (int i = 0; i < DebugLineCount(); ++i) points.push_back({DebugLineVertices()[i].x, DebugLineVertices()[i].y});
    return points;
  }
};

void ExpectPoints(const std::vector<Point>& actual, const std::vector<Point>& expected) {
  // A mismatch in size leaves this helper at once, which keeps the loop from reading past the
  // shorter list.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << "vertex " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << "vertex " << i;
  }
}

TEST_F(DebugLinesTest, HoldsAtMost4096SegmentsAndDropsTheRest) {
  // Each segment carries its own number as x, so the vertices show which ones were kept. Segment n
  // takes vertices 2n and 2n + 1, which puts number 4095 at 8190 and 8191, the last two places.
  for (int i = 0; i < 4097; ++i) DrawLine(float(i), 0, float(i), 1, 1, 0, 0, 1);
  EXPECT_EQ(DebugLineCount(), kDebugLineVertexCapacity);
  // The last accepted segment is number 4095; number 4096 was dropped.
  EXPECT_EQ(DebugLineVertices()[8190].x, 4095.0f);
  EXPECT_EQ(DebugLineVertices()[8191].y, 1.0f);
}

TEST_F(DebugLinesTest, FlushWithoutAProgramEmptiesTheQueue) {
  DrawLine(0, 0, 1, 1, 1, 1, 1, 1);
  // Nothing can be drawn without a program, but the queue is emptied all the same, so undrawn
  // lines do not pile up.
  FlushDebugLines(nullptr);
  EXPECT_EQ(DebugLineCount(), 0);
}

TEST_F(DebugLinesTest, SegmentKeepsItsColourUnclamped) {
  DrawLine(1, 2, 3, 4, 2.0f, -1.0f, 0.5f, 0.25f);
  const Vertex* v = DebugLineVertices();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(v[i].r, 2.0f);
    EXPECT_EQ(v[i].g, -1.0f);
    EXPECT_EQ(v[i].b, 0.5f);
    EXPECT_EQ(v[i].a, 0.25f);
    EXPECT_EQ(v[i].u, 0.0f);
  }
}

TEST_F(DebugLinesTest, RectAndOrientedRectCorners) {
  DrawRect(0, 0, 2, 2, 1, 1, 1, 1);
  // The edges run top, right, bottom, left, but not as one closed path: the bottom edge goes from
  // left to right again. The oriented form below does form a loop, counter-clockwise from the top
  // right corner.
  ExpectPoints(Queued(), {{-1, 1}, {1, 1}, {1, 1}, {1, -1}, {-1, -1}, {1, -1}, {-1, -1}, {-1, 1}});
  // Freeing and setting up again empties the queue, so that the next check sees one shape only.
  FreeDebugLines();
  InitDebugLines();
  DrawOrientedRect(0, 0, 2, 2, 0, 1, 1, 1, 1);
  ExpectPoints(Queued(), {{1, 1}, {-1, 1}, {-1, 1}, {-1, -1}, {-1, -1}, {1, -1}, {1, -1}, {1, 1}});
  FreeDebugLines();
  InitDebugLines();
  // A quarter turn of a 4 by 2 rectangle stands it upright.
  DrawOrientedRect(10, 0, 4, 2, 1.5707964f, 1, 1, 1, 1);
  // The corner offset (2, 1) turns into (-1, 2), and around the centre (10, 0) that is (9, 2), the
  // first point.
  ExpectPoints(Queued(), {{9, 2}, {9, -2}, {9, -2}, {11, -2}, {11, -2}, {11, 2}, {11, 2}, {9, 2}});
}

TEST_F(DebugLinesTest, ArcRunsCounterClockwiseThroughZeroWhenStartExceedsEnd) {
  // From angle 3 up through zero to 1 the sweep is 2 pi - 2, about 4.28, split into 24 segments of
  // two vertices each.
  DrawArc(0, 0, 1, 3, 1, 1, 1, 1, 1);
  ASSERT_EQ(DebugLineCount(), 48);
  const Vertex* v = DebugLineVertices();
  EXPECT_NEAR(v[0].x, std::cos(3.0f), 1e-5f);
  EXPECT_NEAR(v[0].y, std::sin(3.0f), 1e-5f);
  EXPECT_NEAR(v[47].x, std::cos(1.0f), 1e-4f);
  EXPECT_NEAR(v[47].y, std::sin(1.0f), 1e-4f);
  // Each segment starts where the previous one ended, and the angle grows.
  for (int i = 2; i < 48; i += 2) {
    EXPECT_EQ(v[i].x, v[i - 1].x);
    const float before = std::atan2(v[i - 1].y - v[i - 2].y, v[i - 1].x - v[i - 2].x);
    const float after = std::atan2(v[i + 1].y - v[i].y, v[i + 1].x - v[i].x);
    // The direction from atan2 jumps from pi to -pi once on the way round. The remainder brings
    // the difference back into that range, so the jump does not read as a turn backwards.
    EXPECT_GT(std::remainder(after - before, 6.2831855f), 0.0f) << "segment " << i / 2;
  }
}

// A plain TEST is used because the fixture would set the queue up first. The final flush has no
// expectation: it only has to return without a queue.
TEST(DebugLinesBeforeInit, QueueingDoesNothing) {
  FreeDebugLines();
  DrawLine(0, 0, 1, 1, 1, 1, 1, 1);
  DrawRect(0, 0, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(DebugLineCount(), 0);
  EXPECT_EQ(DebugLineVertices(), nullptr);
  FlushDebugLines(nullptr);
}

}  // namespace
}  // namespace ZEK
