// Writes the Spine content into data/Spine: for each of the sample character
// ("Sample_char": idle, run, jump, aim, bone "crosshair"), the currency flame
// ("Evrin_flame": "Flame") and the backdrop ("Backdrop": "animation") a .anim
// descriptor, an atlas, a skeleton JSON in the 3.8 form and one page image.
// Lengths are skeleton units for the JSON scale 0.0028 (about 357 units per
// world unit). Deterministic: the same bytes on every run.
// Usage: SpineGen [output folder], default "data/Spine".
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

struct Image {
  int width, height;
  std::vector<std::uint8_t> rgba;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  void Set(int x, int y, int r, int g, int b, int a) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    const int c[4] = {r, g, b, a};
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(std::clamp(c[i], 0, 255));
  }
};

// A packed rectangle of a page: x, y from the page's top left.
struct Region {
  const char* name;
  int x, y, w, h;
};

// Fills a region with a shape: inside(u, v) in 0..1 (v down) gives alpha 0..1 and the colour.
template <class Shade>
void Paint(Image& image, const Region& r, Shade shade) {
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      const double u = (x + 0.5) / r.w, v = (y + 0.5) / r.h;
      int rgb[3] = {0, 0, 0};
      const double alpha = shade(u, v, rgb);
      if (alpha <= 0) continue;
      image.Set(r.x + x, r.y + y, rgb[0], rgb[1], rgb[2], static_cast<int>(std::lround(255 * std::min(alpha, 1.0))));
    }
}

void SetRGB(int rgb[3], int r, int g, int b) { rgb[0] = r, rgb[1] = g, rgb[2] = b; }

// A soft-edged ellipse filling the region.
double Ellipse(double u, double v) {
  const double d = std::hypot((u - 0.5) * 2, (v - 0.5) * 2);
  return std::clamp((1.0 - d) * 8.0, 0.0, 1.0);
}

// A rounded box filling the region with a dark outline.
double Box(double u, double v, double& edge) {
  const double dx = std::min(u, 1 - u), dy = std::min(v, 1 - v);
  edge = std::min(dx, dy);
  return 1.0;
}

std::string AtlasText(const std::string& page, const Image& image, const std::vector<Region>& regions) {
  std::string text = "\n" + page + "\nsize: " + std::to_string(image.width) + "," + std::to_string(image.height) +
                     "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
  for (const Region& r : regions) {
    const std::string size = std::to_string(r.w) + ", " + std::to_string(r.h);
    text += std::string(r.name) + "\n  rotate: false\n  xy: " + std::to_string(r.x) + ", " + std::to_string(r.y) +
            "\n  size: " + size + "\n  orig: " + size + "\n  offset: 0, 0\n  index: -1\n";
  }
  return text;
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

bool WriteCharacter(const std::filesystem::path& folder, const std::string& name, const Image& image,
                    const std::vector<Region>& regions, const Json& skeleton) {
  const std::string png = name + ".png";
  const bool ok = stbi_write_png((folder / png).string().c_str(), image.width, image.height, 4, image.rgba.data(),
                                 image.width * 4) != 0 &&
                  WriteText(folder / (name + ".atlas"), AtlasText(png, image, regions)) &&
                  WriteText(folder / (name + ".json"), skeleton.dump(1) + "\n") &&
                  WriteText(folder / (name + ".anim"), name + ".atlas\n" + name + ".json\n");
  if (!ok) std::fprintf(stderr, "SpineGen: could not write %s\n", name.c_str());
  return ok;
}

Json Bone(const char* name, const char* parent, double x, double y) {
  Json bone = {{"name", name}};
  if (parent) bone["parent"] = parent;
  if (x != 0) bone["x"] = x;
  if (y != 0) bone["y"] = y;
  return bone;
}

Json Slot(const char* name, const char* bone, const char* attachment) {
  return {{"name", name}, {"bone", bone}, {"attachment", attachment}};
}

Json RegionAt(double x, double y, double w, double h, double rotation = 0) {
  Json region = {{"x", x}, {"y", y}, {"width", w}, {"height", h}};
  if (rotation != 0) region["rotation"] = rotation;
  return region;
}

// Keys of one value: (time, angle) pairs for rotate timelines, eased in and out.
Json Rotate(std::initializer_list<std::pair<double, double>> keys) {
  Json timeline = Json::array();
  for (const auto& [time, angle] : keys)
    timeline.push_back({{"time", time}, {"angle", angle}, {"curve", 0.25}, {"c3", 0.75}});
  return timeline;
}

struct Key2 {
  double time, x, y;
};

Json Pairs(std::initializer_list<Key2> keys) {
  Json timeline = Json::array();
  for (const Key2& k : keys) timeline.push_back({{"time", k.time}, {"x", k.x}, {"y", k.y}});
  return timeline;
}

Json Header(double width, double height) {
  return {{"hash", "zek-spinegen"}, {"spine", "3.8.99"}, {"x", -width / 2}, {"y", 0},
          {"width", width},         {"height", height}};
}

// ---- Sample character -------------------------------------------------------------

const std::vector<Region> kCharRegions = {
    {"head", 0, 0, 32, 32}, {"torso", 32, 0, 32, 48},      {"arm", 64, 0, 48, 16},
    {"leg", 0, 48, 16, 48}, {"crosshair", 16, 48, 24, 24}, {"cape", 64, 16, 32, 48},
};

Image CharacterPage() {
  Image image(128, 128);
  auto box = [](int r, int g, int b) {
    return [=](double u, double v, int rgb[3]) {
      double edge = 0;
      Box(u, v, edge);
      const int shade = edge < 0.12 ? 60 : 0;
      SetRGB(rgb, r - shade, g - shade, b - shade);
      return 1.0;
    };
  };
  Paint(image, kCharRegions[0], [](double u, double v, int rgb[3]) {
    const bool eye = std::hypot(u - 0.68, v - 0.42) < 0.08;
    SetRGB(rgb, eye ? 30 : 240, eye ? 30 : 200, eye ? 40 : 160);
    return Ellipse(u, v);
  });
  Paint(image, kCharRegions[1], box(70, 110, 190));
  Paint(image, kCharRegions[2], box(230, 190, 150));
  Paint(image, kCharRegions[3], box(90, 70, 60));
  Paint(image, kCharRegions[4], [](double u, double v, int rgb[3]) {
    const double d = std::hypot(u - 0.5, v - 0.5);
    const bool cross = std::fabs(u - 0.5) < 0.05 || std::fabs(v - 0.5) < 0.05;
    SetRGB(rgb, 255, 60, 40);
    return (std::fabs(d - 0.38) < 0.07 || (cross && d < 0.3)) ? 1.0 : 0.0;
  });
  Paint(image, kCharRegions[5], [](double, double v, int rgb[3]) {
    SetRGB(rgb, 170 - static_cast<int>(60 * v), 30, 40);
    return 1.0;
  });
  return image;
}

Json CharacterSkeleton() {
  Json skeleton;
  skeleton["skeleton"] = Header(360, 400);
  skeleton["bones"] = {Bone("root", nullptr, 0, 0),    Bone("hip", "root", 0, 170),
                       Bone("torso", "hip", 0, 0),     Bone("head", "torso", 0, 140),
                       Bone("arm", "torso", 0, 110),   Bone("legBack", "hip", -20, 0),
                       Bone("legFront", "hip", 20, 0), Bone("crosshair", "root", 250, 200)};
  skeleton["slots"] = {Slot("cape", "torso", "cape"),
                       Slot("legBack", "legBack", "leg"),
                       Slot("torso", "torso", "torso"),
                       Slot("head", "head", "head"),
                       Slot("legFront", "legFront", "leg"),
                       Slot("arm", "arm", "arm"),
                       Slot("crosshair", "crosshair", "crosshair")};
  Json cape = {{"type", "mesh"},
               {"uvs", {0, 0, 0, 1, 1, 1, 1, 0}},
               {"triangles", {0, 1, 2, 0, 2, 3}},
               {"vertices", {-40, 135, -95, 0, -35, 0, 10, 135}},
               {"hull", 4},
               {"width", 105},
               {"height", 135}};
  Json attachments = {{"cape", {{"cape", cape}}},
                      {"legBack", {{"leg", RegionAt(0, -85, 44, 170)}}},
                      {"torso", {{"torso", RegionAt(0, 70, 90, 140)}}},
                      {"head", {{"head", RegionAt(0, 40, 90, 90)}}},
                      {"legFront", {{"leg", RegionAt(0, -85, 44, 170)}}},
                      {"arm", {{"arm", RegionAt(55, 0, 110, 36)}}},
                      {"crosshair", {{"crosshair", RegionAt(0, 0, 60, 60)}}}};
  skeleton["skins"] = Json::array({{{"name", "default"}, {"attachments", attachments}}});
  skeleton["events"] = {{"footstep", Json::object()}};

  Json idle = {{"bones",
                {{"hip", {{"translate", Pairs({{0, 0, 0}, {0.6, 0, -6}, {1.2, 0, 0}})}}},
                 {"head", {{"rotate", Rotate({{0, 0}, {0.6, 4}, {1.2, 0}})}}},
                 {"arm", {{"rotate", Rotate({{0, -80}, {0.6, -74}, {1.2, -80}})}}}}}};
  Json run = {{"bones",
               {{"hip", {{"translate", Pairs({{0, 0, 0}, {0.15, 0, 12}, {0.3, 0, 0}, {0.45, 0, 12}, {0.6, 0, 0}})}}},
                {"torso", {{"rotate", Rotate({{0, -8}, {0.6, -8}})}}},
                {"legFront", {{"rotate", Rotate({{0, 30}, {0.3, -30}, {0.6, 30}})}}},
                {"legBack", {{"rotate", Rotate({{0, -30}, {0.3, 30}, {0.6, -30}})}}},
                {"arm", {{"rotate", Rotate({{0, -60}, {0.3, -100}, {0.6, -60}})}}}}},
              {"events", {{{"time", 0.15}, {"name", "footstep"}}, {{"time", 0.45}, {"name", "footstep"}}}}};
  Json jump = {{"bones",
                {{"hip", {{"translate", Pairs({{0, 0, 0}, {0.1, 0, -20}, {0.45, 0, 140}, {0.8, 0, 0}, {0.9, 0, 0}})}}},
                 {"legFront", {{"rotate", Rotate({{0, 0}, {0.45, 25}, {0.8, 0}})}}},
                 {"legBack", {{"rotate", Rotate({{0, 0}, {0.45, -25}, {0.8, 0}})}}},
                 {"arm", {{"rotate", Rotate({{0, -80}, {0.45, 40}, {0.8, -80}})}}}}}};
  Json aim = {{"bones",
               {{"arm", {{"rotate", Rotate({{0, 0}, {0.25, 4}, {0.5, 0}})}}},
                {"head", {{"rotate", Rotate({{0, -5}, {0.5, -5}})}}}}}};
  skeleton["animations"] = {{"idle", idle}, {"run", run}, {"jump", jump}, {"aim", aim}};
  return skeleton;
}

// ---- Currency flame ---------------------------------------------------------------

const std::vector<Region> kFlameRegions = {{"flame", 0, 0, 32, 48}};

Image FlamePage() {
  Image image(32, 48);
  Paint(image, kFlameRegions[0], [](double u, double v, int rgb[3]) {
    // A teardrop: narrow at the top (v = 0), round at the bottom.
    const double halfWidth = 0.5 * std::sqrt(std::max(0.0, v)) * (v > 0.7 ? std::sqrt((1 - v) / 0.3) : 1.0);
    const double d = std::fabs(u - 0.5) / std::max(halfWidth, 1e-6);
    const int core = static_cast<int>(255 * std::clamp(1.0 - d, 0.0, 1.0));
    SetRGB(rgb, 255, 200 + core / 5, 120 + core / 2);
    return std::clamp((1.0 - d) * 4.0, 0.0, 1.0);
  });
  return image;
}

Json FlameSkeleton() {
  Json skeleton;
  skeleton["skeleton"] = Header(100, 140);
  skeleton["bones"] = {Bone("root", nullptr, 0, 0), Bone("flame", "root", 0, 0)};
  skeleton["slots"] = {Slot("flame", "flame", "flame")};
  skeleton["skins"] =
      Json::array({{{"name", "default"}, {"attachments", {{"flame", {{"flame", RegionAt(0, 70, 100, 140)}}}}}}});
  Json colours = Json::array({{{"time", 0}, {"color", "ffffffff"}},
                              {{"time", 0.4}, {"color", "ffe0c0ff"}},
                              {{"time", 0.8}, {"color", "ffffffff"}}});
  skeleton["animations"] = {
      {"Flame",
       {{"bones",
         {{"flame",
           {{"scale", Pairs({{0, 1, 1}, {0.2, 1.08, 0.9}, {0.4, 0.95, 1.12}, {0.6, 1.05, 0.95}, {0.8, 1, 1}})},
            {"rotate", Rotate({{0, -4}, {0.4, 4}, {0.8, -4}})}}}}},
        {"slots", {{"flame", {{"color", colours}}}}}}}};
  return skeleton;
}

// ---- Backdrop ---------------------------------------------------------------------

const std::vector<Region> kBackdropRegions = {
    {"hill", 0, 0, 128, 48}, {"cloud", 0, 48, 48, 24}, {"banner", 48, 48, 32, 48}, {"sun", 80, 48, 32, 32}};

Image BackdropPage() {
  Image image(128, 96);
  Paint(image, kBackdropRegions[0], [](double u, double v, int rgb[3]) {
    const double top = 0.35 + 0.25 * std::sin(u * 6.2832 * 1.5) * std::sin(u * 3.1416);
    SetRGB(rgb, 60, 110 - static_cast<int>(40 * v), 50);
    return v > top ? 1.0 : 0.0;
  });
  Paint(image, kBackdropRegions[1], [](double u, double v, int rgb[3]) {
    SetRGB(rgb, 240, 240, 250);
    return std::max(Ellipse(u * 1.4 - 0.2, v), Ellipse(u * 1.4 - 0.5, v * 1.3 - 0.2)) * 0.9;
  });
  Paint(image, kBackdropRegions[2], [](double, double v, int rgb[3]) {
    SetRGB(rgb, 200, 40 + static_cast<int>(80 * v), 40);
    return 1.0;
  });
  Paint(image, kBackdropRegions[3], [](double u, double v, int rgb[3]) {
    SetRGB(rgb, 255, 220, 90);
    return Ellipse(u, v);
  });
  return image;
}

// The banner's waving: deform offsets of its six vertices, one wave a second.
Json BannerDeform(double duration) {
  Json keys = Json::array();
  for (int i = 0; i <= static_cast<int>(duration * 2); ++i) {
    const double s = (i % 2 == 0) ? 1.0 : -1.0;
    keys.push_back({{"time", i * 0.5},
                    {"vertices", {0, 0, 0, 12 * s, 0, -8 * s, 0, 0, 0, 12 * s, 0, -8 * s}},
                    {"curve", 0.25},
                    {"c3", 0.75}});
  }
  return keys;
}

Json BackdropSkeleton() {
  const double duration = 8.0;
  Json skeleton;
  skeleton["skeleton"] = Header(1400, 900);
  skeleton["bones"] = {Bone("root", nullptr, 0, 0),       Bone("sun", "root", -500, 700),
                       Bone("cloudA", "root", -300, 560), Bone("cloudB", "root", 350, 640),
                       Bone("hill", "root", 0, 0),        Bone("pole", "root", 200, 180)};
  skeleton["slots"] = {Slot("sun", "sun", "sun"), Slot("cloudA", "cloudA", "cloud"), Slot("cloudB", "cloudB", "cloud"),
                       Slot("banner", "pole", "banner"), Slot("hill", "hill", "hill")};
  Json banner = {{"type", "mesh"},
                 {"uvs", {0, 0, 0.5, 0, 1, 0, 0, 1, 0.5, 1, 1, 1}},
                 {"triangles", {0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5}},
                 {"vertices", {0, 300, 60, 300, 120, 300, 0, 220, 60, 220, 120, 220}},
                 {"hull", 6},
                 {"width", 120},
                 {"height", 80}};
  Json attachments = {{"sun", {{"sun", RegionAt(0, 0, 160, 160)}}},
                      {"cloudA", {{"cloud", RegionAt(0, 0, 300, 150)}}},
                      {"cloudB", {{"cloud", RegionAt(0, 0, 240, 120)}}},
                      {"banner", {{"banner", banner}}},
                      {"hill", {{"hill", RegionAt(0, 200, 1400, 400)}}}};
  skeleton["skins"] = Json::array({{{"name", "default"}, {"attachments", attachments}}});
  Json bones = {{"cloudA", {{"translate", Pairs({{0, 0, 0}, {duration / 2, 300, 0}, {duration, 0, 0}})}}},
                {"cloudB", {{"translate", Pairs({{0, 0, 0}, {duration / 2, -250, 10}, {duration, 0, 0}})}}},
                {"sun",
                 {{"rotate", Rotate({{0, 0}, {duration / 3, 120}, {duration * 2 / 3, 240}, {duration, 360}})},
                  {"scale", Pairs({{0, 1, 1}, {duration / 2, 1.1, 1.1}, {duration, 1, 1}})}}}};
  skeleton["animations"] = {
      {"animation", {{"bones", bones}, {"deform", {{"default", {{"banner", {{"banner", BannerDeform(duration)}}}}}}}}}};
  return skeleton;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : "data/Spine";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  bool ok = WriteCharacter(folder, "Sample_char", CharacterPage(), kCharRegions, CharacterSkeleton());
  ok = WriteCharacter(folder, "Evrin_flame", FlamePage(), kFlameRegions, FlameSkeleton()) && ok;
  ok = WriteCharacter(folder, "Backdrop", BackdropPage(), kBackdropRegions, BackdropSkeleton()) && ok;
  return ok ? 0 : 1;
}
