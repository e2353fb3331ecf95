#pragma once
// What a player sees of the game the driver runs on its window: the window as
// the X server shows it, read back as 8-bit RGB, with the questions the play
// tests ask of it (how many pixels of a kind in a box, how many changed), and
// the window pixel of a world point. A shot is a copy; it stays valid after
// the game moves on.
//
// With ZEK_SHOTS naming a folder, every shot taken with a name is also kept
// there as NAME.png, for a look at what the test saw.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "GameDriver.h"

namespace ZEKTest {

struct Rgb {
  int r = 0, g = 0, b = 0;
  int Sum() const { return r + g + b; }
};

struct Box {
  int x = 0, y = 0, width = 0, height = 0;  // window pixels from the top-left corner
};

class WindowShot {
 public:
  // The window now; false (and an empty shot) without a window or a readable picture.
  bool Take(const GameDriver& game, const std::string& name = "");
  Rgb At(int x, int y) const;
  // Pixels of box (clipped to the window) for which match holds.
  int Count(const Box& box, const std::function<bool(const Rgb&)>& match) const;
  // Pixels of box whose channels differ from other's by more than threshold in sum.
  int Changed(const WindowShot& other, const Box& box, int threshold = 60) const;
  // The mean brightness (r + g + b) over box; -1 when empty.
  double MeanSum(const Box& box) const;

 private:
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
};

// Where the world point is drawn through the first space's "camera1" (1920 x 1080 world units
// over the whole window); false without that camera.
bool WindowPixelOf(const GameDriver& game, const ZEK::Vector3& world, int& x, int& y);

// The box of width x height pixels centred where the world point is drawn (empty without camera).
Box BoxAround(const GameDriver& game, const ZEK::Vector3& world, int width, int height);

}  // namespace ZEKTest
