#pragma once
// Texture atlas in the libgdx text format that the 3.8 exporter writes.
// An Atlas owns its pages and regions; a region's page pointer stays valid for the atlas's
// life. Each page image is loaded through the TextureLoader while the atlas is built and
// unloaded by the destructor (only pages whose load left a renderer object). A missing or
// malformed file leaves the atlas without pages or regions and getError() says why.
// A loader releases its textures in unload; a dispose callback it sets on a page would
// run as well when the page is deleted, so it uses one or the other.
#include <string>
#include <string_view>
#include <vector>

namespace spine {

enum Format {
  Format_Alpha,
  Format_Intensity,
  Format_LuminanceAlpha,
  Format_RGB565,
  Format_RGBA4444,
  Format_RGB888,
  Format_RGBA8888
};

enum TextureFilter {
  TextureFilter_Unknown,
  TextureFilter_Nearest,
  TextureFilter_Linear,
  TextureFilter_MipMap,
  TextureFilter_MipMapNearestNearest,
  TextureFilter_MipMapLinearNearest,
  TextureFilter_MipMapNearestLinear,
  TextureFilter_MipMapLinearLinear
};

enum TextureWrap { TextureWrap_MirroredRepeat, TextureWrap_ClampToEdge, TextureWrap_Repeat };

typedef void (*DisposeRendererObject)(void* rendererObject);

// An opaque object of the renderer (a texture, a region) hung on runtime data.
class HasRendererObject {
 public:
  virtual ~HasRendererObject();
  void* getRendererObject() const { return _rendererObject; }
  // A different previous object is handed to its dispose callback first.
  void setRendererObject(void* rendererObject, DisposeRendererObject dispose = nullptr);

 private:
  void* _rendererObject = nullptr;
  DisposeRendererObject _dispose = nullptr;
};

class AtlasPage : public HasRendererObject {
 public:
  std::string name;
  std::string texturePath;  // the atlas's folder joined with name
  Format format = Format_RGBA8888;
  TextureFilter minFilter = TextureFilter_Nearest;
  TextureFilter magFilter = TextureFilter_Nearest;
  TextureWrap uWrap = TextureWrap_ClampToEdge;
  TextureWrap vWrap = TextureWrap_ClampToEdge;
  int width = 0, height = 0;
};

class AtlasRegion {
 public:
  AtlasPage* page = nullptr;
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;  // packed size, in the image's unrotated orientation
  float u = 0, v = 0, u2 = 0, v2 = 0;       // v measured downward from the page's top
  float offsetX = 0, offsetY = 0;           // stripped whitespace at left and bottom
  int originalWidth = 0, originalHeight = 0;
  int index = -1;
  bool rotate = false;  // stored 90 degrees counter-clockwise
  int degrees = 0;
  std::vector<int> splits, pads;
};

// The engine's hook for page images.
class TextureLoader {
 public:
  virtual ~TextureLoader() = default;
  // Expected to set the page's renderer object (and may set its width and height).
  virtual void load(AtlasPage& page, const std::string& path) = 0;
  virtual void unload(void* texture) = 0;
};

class Atlas {
 public:
  Atlas(const std::string& path, TextureLoader* textureLoader, bool createTexture = true);
  // From text already in memory; dir is the folder page names are relative to.
  Atlas(const char* data, size_t length, const std::string& dir, TextureLoader* textureLoader,
        bool createTexture = true);
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  // First region of that name, or null.
  AtlasRegion* findRegion(const std::string& name) const;
  std::vector<AtlasPage*>& getPages() { return _pages; }
  std::vector<AtlasRegion*>& getRegions() { return _regions; }
  // Empty when the atlas was read without fault.
  const std::string& getError() const { return _error; }

 private:
  void build(std::string_view text, const std::string& dir, bool createTexture);
  bool parse(std::string_view text, const std::string& dir);
  bool pageProperty(AtlasPage& page, const std::string& key, const std::vector<std::string>& values);
  bool regionProperty(AtlasRegion& region, const std::string& key, const std::vector<std::string>& values);
  void fail(const std::string& message);
  void clear();

  TextureLoader* _textureLoader;
  std::vector<AtlasPage*> _pages;
  std::vector<AtlasRegion*> _regions;
  std::string _error;
};

}  // namespace spine
