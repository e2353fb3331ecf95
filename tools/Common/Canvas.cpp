/*
 * Draws anti-aliased shapes given as distance functions onto a grid of floating-point colours, and
 * turns the grid into bytes or a PNG. Shape coordinates have their origin at the centre, y upwards
 * and the canvas height as one unit, while pixel coordinates start at the top left. The painting
 * calls turn distance into coverage and pass it to Blend, so later calls lie over earlier ones.
 * Masks hold coverage alone: they can be made from a distance, grown, blurred or padded, and then
 * stamped onto a canvas in colour.
 */
#include "Canvas.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>

#include "Files.h"

namespace Tools {

Colour Rgba8(int r, int g, int b, int a) {
  // Clamps before dividing, so 300 becomes 1.0 and -5 becomes 0.0.
  auto unit = [](int v) { return std::clamp(v, 0, 255) / 255.0; };
  return {unit(r), unit(g), unit(b), unit(a)};
}

// Mixes opacity along with colour. t is not clamped: 0 gives x, 1 gives y, and values outside that
// range go past them.
Colour Mix(const Colour& x, const Colour& y, double t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Colour Shade(const Colour& c, double amount) {
  // Black or white takes over the colour's own opacity, so shading leaves it unchanged. An amount
  // of -0.55 keeps 45 percent of each channel.
  const Colour towards = amount < 0 ? Colour{0, 0, 0, c.a} : Colour{1, 1, 1, c.a};
  return Mix(c, towards, std::fabs(amount));
}

Canvas::Canvas(int w, int h, Colour fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

Canvas Canvas::FromPixels(int w, int h, const std::function<Colour(int, int)>& pixel) {
  Canvas canvas(w, h, Colour{0, 0, 0, 0});
  // Stores the returned colours directly without blending. The function gets pixel coordinates,
  // with py growing downwards.
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) canvas.pixels[static_cast<std::size_t>(py) * w + px] = pixel(px, py);
  return canvas;
}

void Canvas::Paint(const Distance& distance, const Colour& colour) {
  PaintWith(distance, [&](double, double) { return colour; });
}

void Canvas::PaintWith(const Distance& distance, const ColourAt& colourAt) {
  // A region of half the width and half the height around the centre covers the whole canvas; at
  // 1920 by 1080 halfW is about 0.889.
  const double halfW = width * Pixel() / 2, halfH = 0.5;
  PaintWith(distance, colourAt, Region{0, 0, halfW, halfH});
}

void Canvas::Paint(const Distance& distance, const Colour& colour, const Region& region) {
  PaintWith(
      distance, [&](double, double) { return colour; }, region);
}

void Canvas::PaintWith(const Distance& distance, const ColourAt& colourAt, const Region& region) {
  const double pixel = Pixel();
  // Turns shape coordinates back into pixels. Floor rounds down for negative values too, and the
  // row subtracts because y points up while rows count down.
  auto column = [&](double x) { return static_cast<int>(std::floor(x / pixel + width / 2.0)); };
  auto row = [&](double y) { return static_cast<int>(std::floor(height / 2.0 - y / pixel)); };
  // One extra pixel on each side keeps the soft edge of a shape that touches its region. Clamping
  // to the canvas is what lets Blend index without a check, and a region wholly outside yields an
  // empty loop.
  const int x0 = std::max(0, column(region.cx - region.hw) - 1),
            x1 = std::min(width - 1, column(region.cx + region.hw) + 1);
  const int y0 = std::max(0, row(region.cy + region.hh) - 1), y1 = std::min(height - 1, row(region.cy - region.hh) + 1);
  for (int py = y0; py <= y1; ++py) {
    for (int px = x0; px <= x1; ++px) {
      const double x = ShapeX(px), y = ShapeY(py);
      // Coverage is 0.5 on the edge and changes over one pixel. On a canvas 100 high a pixel is
      // 0.01, so a point 0.0025 outside the shape gets 0.25.
      const double cover = std::clamp(0.5 - distance(x, y) / pixel, 0.0, 1.0);
      if (cover > 0.0) Blend(px, py, colourAt(x, y), cover);
    }
  }
}

void Canvas::Stamp(const Mask& mask, int left, int top, const ColourAt& colourAt) {
  for (int my = 0; my < mask.height; ++my)
    for (int mx = 0; mx < mask.width; ++mx) {
      const int px = left + mx, py = top + my;
      const double cover = mask.At(mx, my);
      // A mask may hang over any side of the canvas; what falls outside is skipped. The colour is
      // looked up by canvas position, so a gradient does not restart with each mask.
      if (cover <= 0.0 || px < 0 || py < 0 || px >= width || py >= height) continue;
      Blend(px, py, colourAt(ShapeX(px), ShapeY(py)), cover);
    }
}

// Straight (not premultiplied) alpha, so transparent canvases keep clean edges.
void Canvas::Blend(int px, int py, const Colour& src, double cover) {
  Colour& dst = pixels[static_cast<std::size_t>(py) * width + px];
  const double a = src.a * cover;
  // Half coverage of an opaque colour on an empty pixel gives an opacity of 0.5 and the colour
  // itself, undarkened. On an opaque pixel it gives an even mix.
  const double outA = a + dst.a * (1 - a);
  // Two fully transparent colours would otherwise divide by zero below.
  if (outA <= 0.0) return;
  auto over = [&](double s, double d) { return (s * a + d * dst.a * (1 - a)) / outA; };
  dst = {over(src.r, dst.r), over(src.g, dst.g), over(src.b, dst.b), outA};
}

void Canvas::Outline(const Distance& distance, double w, const Colour& colour) {
  // Covers distances from 0 to w, so the line lies outside the shape and does not eat into it.
  // With w = 0.04 its middle is at 0.02.
  Paint([&](double x, double y) { return std::fabs(distance(x, y) - w / 2) - w / 2; }, colour);
}

Colour Canvas::At(int px, int py) const {
  // Reading outside gives transparent black, so neighbours can be looked up without a range check;
  // Set ignores such positions likewise.
  if (px < 0 || py < 0 || px >= width || py >= height) return {0, 0, 0, 0};
  return pixels[static_cast<std::size_t>(py) * width + px];
}

void Canvas::Set(int px, int py, const Colour& c) {
  if (px < 0 || py < 0 || px >= width || py >= height) return;
  pixels[static_cast<std::size_t>(py) * width + px] = c;
}

std::vector<std::uint8_t> Canvas::Bytes() const {
  std::vector<std::uint8_t> bytes(pixels.size() * 4);
  // Clamps first, because a channel outside 0 to 1 would wrap around in a byte. Rounding takes 0.5
  // to 128.
  auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    bytes[i * 4 + 0] = byte(pixels[i].r);
    bytes[i * 4 + 1] = byte(pixels[i].g);
    bytes[i * 4 + 2] = byte(pixels[i].b);
    bytes[i * 4 + 3] = byte(pixels[i].a);
  }
  return bytes;
}

std::string Canvas::EncodePng() const {
  const std::vector<std::uint8_t> bytes = Bytes();
  std::string png;
  // Captures nothing, so it converts to the plain function pointer the library expects; the string
  // travels through context.
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  // An empty string stands for failure, which WritePng tests before it touches the file.
  if (!stbi_write_png_to_func(append, &png, width, height, 4, bytes.data(), width * 4)) png.clear();
  return png;
}

bool Canvas::WritePng(const std::string& path) const {
  const std::string png = EncodePng();
  return !png.empty() && WriteFile(path, png);
}

Mask Coverage(int w, int h, const std::function<double(double, double)>& distance) {
  Mask mask(w, h);
  const double pixel = 1.0 / h;
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      // The same coordinates and edge rule as painting on a canvas h pixels high, so one distance
      // function serves both.
      const double x = (px + 0.5 - w / 2.0) * pixel, y = (h / 2.0 - py - 0.5) * pixel;
      mask.cover[static_cast<std::size_t>(py) * w + px] =
          static_cast<float>(std::clamp(0.5 - distance(x, y) / pixel, 0.0, 1.0));
    }
  return mask;
}

Mask Grow(const Mask& mask, int radius) {
  Mask out(mask.width, mask.height);
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) {
      float best = 0.0f;
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
          // Gives the disc a soft rim. With radius 2 a neighbour 2 pixels away counts half, and
          // the corner at (2, 2), 2.83 away, is left out.
          const double reach = radius + 0.5 - std::hypot(dx, dy);
          if (reach <= 0) continue;
          // Takes the strongest neighbour and not a sum, so growing does not raise coverage above
          // the mask's peak. The result keeps the mask's size; use Pad first where it needs room.
          best = std::max(best, mask.At(x + dx, y + dy) * static_cast<float>(std::min(1.0, reach)));
        }
      out.cover[static_cast<std::size_t>(y) * out.width + x] = best;
    }
  return out;
}

// Two box passes each way: close enough to a Gaussian for a glow.
Mask Blur(const Mask& mask, int radius) {
  Mask a = mask, b(mask.width, mask.height);
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  for (int pass = 0; pass < 2; ++pass) {
    // Rows are read from a into b, then columns from b back into a. Two buffers are needed because
    // a sum must not include values already blurred in the same step.
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        float sum = 0;
        for (int d = -radius; d <= radius; ++d) sum += a.At(x + d, y);
        b.cover[static_cast<std::size_t>(y) * b.width + x] = sum * scale;
      }
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        float sum = 0;
        for (int d = -radius; d <= radius; ++d) sum += b.At(x, y + d);
        a.cover[static_cast<std::size_t>(y) * a.width + x] = sum * scale;
      }
  }
  return a;
}

Mask Pad(const Mask& mask, int pad) {
  // The content moves right and down by pad, so a caller that stamps the result has to subtract
  // pad from left and top to keep it in place.
  Mask out(mask.width + 2 * pad, mask.height + 2 * pad);
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      out.cover[static_cast<std::size_t>(y + pad) * out.width + x + pad] = mask.At(x, y);
  return out;
}

}  // namespace Tools
