#pragma once
// What a running level is, as lines of text that compare well: every space in
// scene order with its flags and its draw and camera lists' sizes, every object
// of each space's tree with its flags, its world position and its components'
// types and flags, and the sizes of the behaviour, body and collider lists.
// Two ways of starting the same level should give the same lines. Positions
// can be left out: once random draws interleave differently (particles emitted
// in another frame), what moves by chance no longer moves alike.
#include <string>
#include <vector>

namespace ZEKTest {

std::vector<std::string> SnapshotScene(bool positions = true);

// "" when equal; otherwise the first line that differs, both ways.
std::string FirstDifferentLine(const std::vector<std::string>& expected, const std::vector<std::string>& actual);

}  // namespace ZEKTest
