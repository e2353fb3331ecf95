#pragma once
// The painted pictures of one character and their atlas page. A picture is painted on its
// own small canvas in pixel coordinates (origin at the centre, y up, one pixel per world
// unit), then all of a character's pictures are packed into one page of at most 2048 by
// 2048 with a transparent gutter. Packing is by size, then name, so the page is the same
// bytes on every run.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Common/Canvas.h"
#include "Common/Cel.h"

namespace SpineGen {

using Tools::CelTones;
using Tools::Colour;
// A signed distance in pixels, negative inside; x right and y up from the picture's centre.
using Shape = std::function<double(double x, double y)>;

// Paints on one picture in pixel coordinates.
class Pen {
 public:
  explicit Pen(Tools::Canvas& canvas) : canvas(canvas) {}
  // Shapes drawn after this are `k` times their size about the picture's centre.
  void Zoom(double k) { zoom = k; }
  void Cel(const Shape& shape, const CelTones& tones, double outline = 2.0);
  void Fill(const Shape& shape, const Colour& colour);
  // A band of the given width (pixels) just outside the shape.
  void Edge(const Shape& shape, double width, const Colour& colour);
  double Width() const { return canvas.Width(); }
  double Height() const { return canvas.Height(); }

 private:
  Tools::Distance Units(const Shape& shape) const;
  Tools::Canvas& canvas;
  double zoom = 1;
};

using Painter = std::function<void(Pen&)>;

struct Picture {
  int width = 0, height = 0;
  Tools::Canvas canvas{1, 1, Colour{0, 0, 0, 0}};
};

class PictureSet {
 public:
  // Paints a picture of w by h pixels; a second picture of the same name replaces the first.
  void Add(const std::string& name, int w, int h, const Painter& paint);
  const Picture* Find(const std::string& name) const;

  // One page holding every picture: the PNG bytes and the atlas text naming `pageFile`.
  // False with a reason when the pictures do not fit in 2048 by 2048.
  bool Pack(const std::string& pageFile, std::vector<std::uint8_t>& png, std::string& atlas, std::string& error) const;

 private:
  std::map<std::string, Picture> pictures;
};

}  // namespace SpineGen
