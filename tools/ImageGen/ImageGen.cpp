// Writes the engine's built-in images into data/Images: Default.png (plain
// white, so a tint shows as it is), PointLight.png (a soft round light for the
// light map) and crate.png (a wooden crate). Deterministic: the same bytes on
// every run. Usage: ImageGen [output folder], default "data/Images".
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Image {
  int width, height;
  std::vector<std::uint8_t> rgba;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  void Set(int x, int y, int r, int g, int b, int a) {
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = static_cast<std::uint8_t>(std::clamp(r, 0, 255));
    p[1] = static_cast<std::uint8_t>(std::clamp(g, 0, 255));
    p[2] = static_cast<std::uint8_t>(std::clamp(b, 0, 255));
    p[3] = static_cast<std::uint8_t>(std::clamp(a, 0, 255));
  }
};

// A small integer hash: grain noise that does not depend on any library's generator.
int Noise(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<int>((h ^ (h >> 16)) & 0xFF);
}

Image MakeDefault() {
  Image image(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) image.Set(x, y, 255, 255, 255, 255);
  return image;
}

Image MakePointLight() {
  const int size = 128;
  Image image(size, size);
  const double centre = (size - 1) / 2.0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double d = std::hypot(x - centre, y - centre) / (size / 2.0);
      double falloff = std::clamp(1.0 - d, 0.0, 1.0);
      int alpha = static_cast<int>(std::lround(255.0 * falloff * falloff));
      image.Set(x, y, 255, 244, 214, alpha);
    }
  }
  return image;
}

Image MakeCrate() {
  const int size = 64;
  Image image(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      bool frame = x < 6 || y < 6 || x >= size - 6 || y >= size - 6;
      bool brace = std::abs(x - y) < 4 || std::abs(x + y - (size - 1)) < 4;
      bool seam = !frame && (y % 13 == 0);
      int grain = Noise(x / 3, y, 7) / 12 + ((x * 7 + y / 5) % 11);
      int r = 150 + grain, g = 101 + grain * 3 / 4, b = 52 + grain / 2;
      if (frame || brace) {
        r -= 35;
        g -= 28;
        b -= 18;
      }
      if (seam) {
        r -= 50;
        g -= 40;
        b -= 25;
      }
      bool nail = frame && ((x % 58 == 2 || x % 58 == 3) && (y % 58 == 2 || y % 58 == 3));
      if (nail) {
        r = 70;
        g = 70;
        b = 76;
      }
      if (x == 0 || y == 0 || x == size - 1 || y == size - 1) {
        r = 60;
        g = 38;
        b = 20;
      }
      image.Set(x, y, r, g, b, 255);
    }
  }
  return image;
}

bool Write(const std::filesystem::path& folder, const char* name, const Image& image) {
  std::string path = (folder / name).string();
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    std::fprintf(stderr, "ImageGen: cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("wrote %s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = argc > 1 ? argv[1] : "data/Images";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  bool ok = Write(folder, "Default.png", MakeDefault());
  ok = Write(folder, "PointLight.png", MakePointLight()) && ok;
  ok = Write(folder, "crate.png", MakeCrate()) && ok;
  return ok ? 0 : 1;
}
