/*
 * Paints pictures in pixel coordinates and packs them into one atlas page. Add gives a painter a
 * Pen over a fresh canvas, and the pen converts each shape to the canvas's own units. Pack then
 * sorts the pictures, tries growing page widths with Shelves, and writes the page and its atlas
 * text from the same positions. The placed items point into the picture map, which stays unchanged
 * while Pack runs.
 */
#include "Pictures.h"

#include <stb/stb_image_write.h>

#include <algorithm>

namespace SpineGen {

namespace {

// Linear filtering blends neighbouring pixels, so pictures set closer together could bleed into
// each other.
constexpr int kGutter = 2;
constexpr int kMaxPage = 2048;

struct Placed {
  const std::string* name;
  const Picture* picture;
  int x = 0, y = 0;
};

// Shelf packing into a page of the given width; the height used, or -1 when it overflows.
int Shelves(std::vector<Placed>& items, int width) {
  // x and y are the next free corner, shelf the tallest picture in the current row. On a page 64
  // wide, two pictures 30 wide need 2 + 30 + 2 + 30 + 2 = 66, so the second starts a new row.
  int x = kGutter, y = kGutter, shelf = 0;
  for (Placed& item : items) {
    const int w = item.picture->width, h = item.picture->height;
    if (w + 2 * kGutter > width) return -1;
    if (x + w + kGutter > width) x = kGutter, y += shelf + kGutter, shelf = 0;
    item.x = x, item.y = y;
    x += w + kGutter;
    shelf = std::max(shelf, h);
  }
  return y + shelf + kGutter;
}

int PowerOfTwoAtLeast(int n) {
  int p = 16;
  while (p < n) p *= 2;
  return p;
}

}  // namespace

Tools::Distance Pen::Units(const Shape& shape) const {
  const double h = canvas.Height(), k = zoom;
  // Canvas units make the height 1. On a canvas 58 high at zoom 1.1, the top edge at 0.5 samples
  // the shape at 26.4, and the distance is scaled back by the inverse.
  return [shape, h, k](double x, double y) { return shape(x * h / k, y * h / k) * k / h; };
}

void Pen::Cel(const Shape& shape, const CelTones& tones, double outline) {
  Tools::CelStyle style;
  style.outline = outline;
  Tools::PaintCel(canvas, Units(shape), tones, style);
}

void Pen::Fill(const Shape& shape, const Colour& colour) { canvas.Paint(Units(shape), colour); }

void Pen::Edge(const Shape& shape, double width, const Colour& colour) {
  canvas.Outline(Units(shape), width / canvas.Height(), colour);
}

void PictureSet::Add(const std::string& name, int w, int h, const Painter& paint) {
  Picture& picture = pictures[name];
  picture.width = w, picture.height = h;
  picture.canvas = Tools::Canvas(w, h, Colour{0, 0, 0, 0});
  Pen pen(picture.canvas);
  paint(pen);
}

const Picture* PictureSet::Find(const std::string& name) const {
  auto found = pictures.find(name);
  return found == pictures.end() ? nullptr : &found->second;
}

bool PictureSet::Pack(const std::string& pageFile, std::vector<std::uint8_t>& png, std::string& atlas,
                      std::string& error) const {
  std::vector<Placed> items;
  for (const auto& [name, picture] : pictures) items.push_back({&name, &picture});
  std::stable_sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) {
    return a.picture->height != b.picture->height ? a.picture->height > b.picture->height : *a.name < *b.name;
  });
  int width = 64, height = -1;
  // Each try overwrites the previous positions. A height within the width still fits after
  // rounding up, since the width is itself a power of two.
  for (; width <= kMaxPage; width *= 2) {
    height = Shelves(items, width);
    if (height > 0 && height <= kMaxPage && height <= width) break;
  }
  if (width > kMaxPage || height < 0) {
    error = "the pictures do not fit on one 2048 by 2048 page";
    return false;
  }
  height = PowerOfTwoAtLeast(height);
  Tools::Canvas page(width, height, Colour{0, 0, 0, 0});
  atlas = "\n" + pageFile + "\nsize: " + std::to_string(width) + "," + std::to_string(height) +
          "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
  // Only the listing order changes here; the positions are already fixed.
  std::sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) { return *a.name < *b.name; });
  for (const Placed& item : items) {
    const Picture& p = *item.picture;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) page.Set(item.x + x, item.y + y, p.canvas.At(x, y));
    const std::string size = std::to_string(p.width) + ", " + std::to_string(p.height);
    atlas += *item.name + "\n  rotate: false\n  xy: " + std::to_string(item.x) + ", " + std::to_string(item.y) +
             "\n  size: " + size + "\n  orig: " + size + "\n  offset: 0, 0\n  index: -1\n";
  }
  const std::vector<std::uint8_t> bytes = page.Bytes();
  // The callback appends, so old bytes must go first, and an empty result then means failure.
  png.clear();
  stbi_write_png_to_func(
      [](void* out, void* data, int size) {
        auto* target = static_cast<std::vector<std::uint8_t>*>(out);
        target->insert(target->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
      },
      &png, width, height, 4, bytes.data(), width * 4);
  if (png.empty()) error = "the page could not be encoded";
  return !png.empty();
}

}  // namespace SpineGen
