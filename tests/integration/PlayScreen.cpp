/*
 * Turns a screenshot of the running game into an array of RGB bytes and answers questions about
 * its pixels. Take fills the array by way of a temporary PNG, and the queries then read that copy
 * without touching the game. Boxes pass through one clipping helper, so parts outside the window
 * are never counted. In the other direction, a world point is projected through the camera to a
 * pixel, around which a box for those queries can be laid.
 */
#include "PlayScreen.h"

#include <stb/stb_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "Engine/Core/Window.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEKTest {

namespace fs = std::filesystem;

bool WindowShot::Take(const GameDriver& game, const std::string& name) {
  rgb.clear();
  width = height = 0;
  // The process id keeps test programs running side by side from overwriting each other's picture.
  const fs::path file = fs::temp_directory_path() / ("zek-play-shot-" + std::to_string(getpid()) + ".png");
  if (!game.SaveScreenshot(file.string())) return false;
  int channels = 0;
  // The final 3 makes stb_image deliver three bytes a pixel even for a file with alpha, which the
  // indexing in At depends on.
  unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 3);
  // The copy is made before the temporary file is removed and even if decoding failed. Its error
  // is ignored, so a bad folder doesn't fail the shot.
  if (const char* folder = std::getenv("ZEK_SHOTS"); folder && !name.empty()) {
    std::error_code ec;
    fs::copy_file(file, fs::path(folder) / (name + ".png"), fs::copy_options::overwrite_existing, ec);
  }
  std::error_code ec;
  fs::remove(file, ec);
  if (!pixels) {
    width = height = 0;
    return false;
  }
  rgb.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 3);
  stbi_image_free(pixels);
  return true;
}

// Outside the picture the answer is black. In a shot 1920 wide, pixel (2, 1) starts at byte (1920
// + 2) * 3 = 5766.
Rgb WindowShot::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
  return {p[0], p[1], p[2]};
}

namespace {

// Calls visit with each pixel of box that lies inside a width x height window.
template <class Visit>
void EachPixel(const Box& box, int width, int height, Visit visit) {
  // A box at x = -10 with width 30 is visited from 0 to 19; one wholly outside gives an empty
  // range.
  const int x0 = std::max(box.x, 0), y0 = std::max(box.y, 0);
  const int x1 = std::min(box.x + box.width, width), y1 = std::min(box.y + box.height, height);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) visit(x, y);
}

}  // namespace

int WindowShot::Count(const Box& box, const std::function<bool(const Rgb&)>& match) const {
  int count = 0;
  EachPixel(box, width, height, [&](int x, int y) { count += match(At(x, y)) ? 1 : 0; });
  return count;
}

// The sum must exceed the threshold: differences of 20, 20 and 20 make 60 and don't count at the
// default.
int WindowShot::Changed(const WindowShot& other, const Box& box, int threshold) const {
  int count = 0;
  EachPixel(box, width, height, [&](int x, int y) {
    const Rgb a = At(x, y), b = other.At(x, y);
    count += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > threshold ? 1 : 0;
  });
  return count;
}

double WindowShot::MeanSum(const Box& box) const {
  double sum = 0.0;
  int count = 0;
  EachPixel(box, width, height, [&](int x, int y) {
    sum += At(x, y).Sum();
    ++count;
  });
  return count ? sum / count : -1.0;
}

bool WindowPixelOf(const GameDriver& game, const ZEK::Vector3& world, int& x, int& y) {
  ZEK::Space* first = ZEK::Scene::Get()->FirstSpace();
  ZEK::GameObject* object = first ? game.Find(first->GetName(), "camera1") : nullptr;
  const auto* camera = object ? object->GetComponent<ZEK::Camera>() : nullptr;
  const auto* at = object ? object->GetComponent<ZEK::TransformComp>() : nullptr;
  // The view sizes are divisors below, so zero is refused; x and y then stay as they were.
  if (!camera || !at || camera->viewrectX <= 0.0f || camera->viewrectY <= 0.0f) return false;
  const ZEK::Window* window = ZEK::Window::Get();
  const float w = static_cast<float>(window->clientWidth), h = static_cast<float>(window->clientHeight);
  // With a 1280 x 720 window, a 1920 x 1080 view and the camera at the origin, (480, 270) lands at
  // (960, 180).
  x = static_cast<int>(w / 2 + (world.x - at->world.translation.x) * w / camera->viewrectX);
  y = static_cast<int>(h / 2 - (world.y - at->world.translation.y) * h / camera->viewrectY);
  return true;
}

Box BoxAround(const GameDriver& game, const ZEK::Vector3& world, int width, int height) {
  int x = 0, y = 0;
  if (!WindowPixelOf(game, world, x, y)) return {};
  return {x - width / 2, y - height / 2, width, height};
}

}  // namespace ZEKTest
