/*
 * Parses atlas text into pages and regions, loads the page images and turns pixel rectangles into
 * texture coordinates. Both constructors lead to build(), which runs parse() first, then the
 * loader, then the coordinate pass, because loading may change a page's size. parse() walks the
 * text line by line with at most one open page and one open region, and passes properties to the
 * page or region reader. When a reader returns false, parse() records a message through fail(),
 * which keeps the first one. A recorded error stops parsing and makes build() drop everything
 * through clear(), which the destructor also uses.
 */
#include "Platform/Spine/Atlas.h"

#include <charconv>
#include <tuple>

#include "Platform/Spine/TextFile.h"

namespace spine {

HasRendererObject::~HasRendererObject() {
  if (_dispose && _rendererObject) _dispose(_rendererObject);
}

void HasRendererObject::setRendererObject(void* rendererObject, DisposeRendererObject dispose) {
  // Setting the same object again must not dispose it, so then only the callback is replaced;
  // passing null disposes the old one.
  if (_dispose && _rendererObject && _rendererObject != rendererObject) _dispose(_rendererObject);
  _rendererObject = rendererObject;
  _dispose = dispose;
}

namespace {

// Carriage returns count as blank, so files with CRLF line ends parse like those with LF.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The result holds at least one entry, even for empty text, which lets the property readers use
// values[0] unchecked; "4, 8," gives "4", "8" and "".
std::vector<std::string> SplitValues(std::string_view s) {
  std::vector<std::string> values;
  while (true) {
    size_t comma = s.find(',');
    values.emplace_back(Trim(s.substr(0, comma)));
    if (comma == std::string_view::npos) return values;
    s.remove_prefix(comma + 1);
  }
}

bool ToInt(const std::string& text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be consumed: "12" passes, while "12px", "+12", an empty entry or a number
  // too large for int fails.
  return ec == std::errc() && end == text.data() + text.size();
}

bool Ints(const std::vector<std::string>& values, size_t count, int* out) {
  if (values.size() < count) return false;
  for (size_t i = 0; i < count; ++i)
    if (!ToInt(values[i], out[i])) return false;
  return true;
}

bool IntList(const std::vector<std::string>& values, std::vector<int>& out) {
  out.resize(values.size());
  return Ints(values, values.size(), out.data());
}

TextureFilter FilterByName(const std::string& name) {
  static const char* const names[] = {
      "Nearest",           "Linear", "MipMap", "MipMapNearestNearest", "MipMapLinearNearest", "MipMapNearestLinear",
      "MipMapLinearLinear"};
  // The name table omits Unknown, which is 0 in the enum, hence the + 1: "Linear" at index 1
  // becomes 2. Table and enum must keep the same order.
  for (int i = 0; i < 7; ++i)
    if (name == names[i]) return static_cast<TextureFilter>(i + 1);
  return TextureFilter_Unknown;
}

bool FormatByName(const std::string& name, Format& out) {
  static const char* const names[] = {"Alpha",    "Intensity", "LuminanceAlpha", "RGB565",
                                      "RGBA4444", "RGB888",    "RGBA8888"};
  for (int i = 0; i < 7; ++i)
    if (name == names[i]) {
      out = static_cast<Format>(i);
      return true;
    }
  return false;
}

}  // namespace

Atlas::Atlas(const std::string& path, TextureLoader* textureLoader, bool createTexture)
    : _textureLoader(textureLoader) {
  std::string text;
  std::string normal = NormalisePath(path);
  if (!ReadTextFile(normal, text)) {
    _error = "Unable to read atlas file: " + normal;
    return;
  }
  size_t slash = normal.rfind('/');
  build(text, slash == std::string::npos ? std::string() : normal.substr(0, slash), createTexture);
  if (!_error.empty()) _error += " (" + normal + ")";
}

Atlas::Atlas(const char* data, size_t length, const std::string& dir, TextureLoader* textureLoader, bool createTexture)
    : _textureLoader(textureLoader) {
  // Null data is treated as empty text, which parse() reports as an atlas without pages.
  build(std::string_view(data ? data : "", data ? length : 0), NormalisePath(dir), createTexture);
}

Atlas::~Atlas() { clear(); }

void Atlas::clear() {
  for (AtlasPage* page : _pages) {
    if (_textureLoader && page->getRendererObject()) _textureLoader->unload(page->getRendererObject());
    delete page;
  }
  for (AtlasRegion* region : _regions) delete region;
  _pages.clear();
  _regions.clear();
}

void Atlas::fail(const std::string& message) {
  if (_error.empty()) _error = message;
}

AtlasRegion* Atlas::findRegion(const std::string& name) const {
  for (AtlasRegion* region : _regions)
    if (region->name == name) return region;
  return nullptr;
}

void Atlas::build(std::string_view text, const std::string& dir, bool createTexture) {
  if (!parse(text, dir)) {
    clear();  // nothing was loaded yet
    return;
  }
  std::vector<std::pair<int, int>> declared;
  // load() may overwrite width and height, so the sizes from the text are kept here. With 1024 in
  // the text and an image 512 wide, a region at x 256 still gets u = 0.25.
  for (AtlasPage* page : _pages) declared.emplace_back(page->width, page->height);
  if (createTexture && _textureLoader)
    for (AtlasPage* page : _pages) _textureLoader->load(*page, page->texturePath);
  for (size_t i = 0; i < _pages.size(); ++i) {
    // The size line wins; without one the loaded image's size serves.
    if (declared[i].first > 0 && declared[i].second > 0) {
      if (_pages[i]->width <= 0 || _pages[i]->height <= 0) std::tie(_pages[i]->width, _pages[i]->height) = declared[i];
    } else {
      declared[i] = {_pages[i]->width, _pages[i]->height};
    }
  }
  for (AtlasRegion* r : _regions) {
    // The search below has no end check; it stops because parse() gives each region a page out of
    // _pages.
    size_t p = 0;
    while (_pages[p] != r->page) ++p;
    float pw = static_cast<float>(declared[p].first), ph = static_cast<float>(declared[p].second);
    // Neither the text nor the loader gave a usable size, so the coordinates stay 0 rather than
    // divide by zero.
    if (pw <= 0 || ph <= 0) continue;
    // width and height are unrotated, so a rotated region swaps them for its footprint on the
    // page: at x 10 with size 30 by 20 on a page 100 wide, u is 0.1 and u2 is 0.3.
    int w = r->rotate ? r->height : r->width, h = r->rotate ? r->width : r->height;
    r->u = r->x / pw;
    r->v = r->y / ph;
    r->u2 = (r->x + w) / pw;
    r->v2 = (r->y + h) / ph;
  }
}

bool Atlas::parse(std::string_view text, const std::string& dir) {
  AtlasPage* page = nullptr;
  AtlasRegion* region = nullptr;
  bool sawXy = false, sawSize = false;
  auto finishRegion = [&]() {
    if (region && (!sawXy || !sawSize)) fail("Atlas region \"" + region->name + "\" lacks xy or size");
    // Without an orig line the packed size stands in, as if nothing had been trimmed.
    if (region && region->originalWidth == 0 && region->originalHeight == 0) {
      region->originalWidth = region->width;
      region->originalHeight = region->height;
    }
    region = nullptr;
  };
  int lineNumber = 0;
  while (!text.empty() && _error.empty()) {
    size_t newline = text.find('\n');
    std::string_view line = Trim(text.substr(0, newline));
    // npos + 1 would wrap to 0 and remove nothing, so a last line without a newline needs its own
    // case for the loop to end.
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    ++lineNumber;
    // A blank line closes the page, so the next line without a colon names a new page; while a
    // page is open, such a line names a region of it.
    if (line.empty()) {
      finishRegion();
      page = nullptr;
      continue;
    }
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
      finishRegion();
      if (!page) {
        page = _pages.emplace_back(new AtlasPage());
        page->name = std::string(line);
        page->texturePath = dir.empty() ? page->name : dir + "/" + page->name;
      } else {
        region = _regions.emplace_back(new AtlasRegion());
        region->name = std::string(line);
        region->page = page;
        sawXy = sawSize = false;
      }
      continue;
    }
    std::string key(Trim(line.substr(0, colon)));
    std::vector<std::string> values = SplitValues(line.substr(colon + 1));
    if (key == "bounds" || key == "offsets" || key == "pma") {
      fail("Atlas is in a newer format than 3.8 (key \"" + key + "\")");
    } else if (region) {
      if (key == "xy") sawXy = true;
      if (key == "size") sawSize = true;
      if (!regionProperty(*region, key, values))
        fail("Atlas line " + std::to_string(lineNumber) + ": bad value for \"" + key + "\"");
    } else if (page) {
      if (!pageProperty(*page, key, values))
        fail("Atlas line " + std::to_string(lineNumber) + ": bad value for \"" + key + "\"");
    } else {
      fail("Atlas line " + std::to_string(lineNumber) + ": property outside any page");
    }
  }
  finishRegion();
  if (_error.empty() && _pages.empty()) fail("Atlas has no pages");
  return _error.empty();
}

bool Atlas::pageProperty(AtlasPage& page, const std::string& key, const std::vector<std::string>& values) {
  if (key == "size") {
    int size[2];
    if (!Ints(values, 2, size) || size[0] < 0 || size[1] < 0) return false;
    page.width = size[0];
    page.height = size[1];
  } else if (key == "format") {
    return FormatByName(values[0], page.format);
  } else if (key == "filter") {
    if (values.size() < 2) return false;
    page.minFilter = FilterByName(values[0]);
    page.magFilter = FilterByName(values[1]);
    return page.minFilter != TextureFilter_Unknown && page.magFilter != TextureFilter_Unknown;
  } else if (key == "repeat") {
    const std::string& r = values[0];
    if (r != "none" && r != "x" && r != "y" && r != "xy") return false;
    page.uWrap = r.find('x') != std::string::npos ? TextureWrap_Repeat : TextureWrap_ClampToEdge;
    page.vWrap = r.find('y') != std::string::npos ? TextureWrap_Repeat : TextureWrap_ClampToEdge;
  }
  return true;  // other keys are not needed
}

bool Atlas::regionProperty(AtlasRegion& region, const std::string& key, const std::vector<std::string>& values) {
  int pair[2];
  if (key == "rotate") {
    if (values[0] == "true")
      region.degrees = 90;
    else if (values[0] == "false")
      region.degrees = 0;
    else if (!ToInt(values[0], region.degrees))
      return false;
    region.rotate = region.degrees == 90;
    // Other angles, such as 270, parse as numbers but are refused here, since the coordinate pass
    // knows just the quarter turn.
    return region.degrees == 0 || region.degrees == 90;
  }
  if (key == "xy" || key == "size" || key == "orig" || key == "offset") {
    if (!Ints(values, 2, pair)) return false;
    if (key == "xy") region.x = pair[0], region.y = pair[1];
    if (key == "size") region.width = pair[0], region.height = pair[1];
    if (key == "orig") region.originalWidth = pair[0], region.originalHeight = pair[1];
    if (key == "offset") region.offsetX = static_cast<float>(pair[0]), region.offsetY = static_cast<float>(pair[1]);
    // Offsets may be negative; positions and sizes may not.
    return key == "offset" || (pair[0] >= 0 && pair[1] >= 0);
  }
  if (key == "index") return ToInt(values[0], region.index);
  if (key == "split") return IntList(values, region.splits);
  if (key == "pad") return IntList(values, region.pads);
  return true;
}

}  // namespace spine
