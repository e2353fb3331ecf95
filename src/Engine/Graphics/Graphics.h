#pragma once
// The drawing system. It creates the OpenGL 3.3 context on the game window
// (Initialize returns false when that fails), registers the shader importers,
// builds the built-in shader programs and keeps, per Space, an ordered render
// list of drawables and an ordered list of cameras. The lists only refer:
// drawables and cameras take themselves out when they shut down or are
// destroyed, and removal is by identity. RenderCamera draws one space through
// one camera; the frame (which spaces, overlays, swap) is driven elsewhere.
// A static-pointer singleton created on first use; it works without a GL
// context (lists, cameras), it just draws nothing then.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/IBase.h"

namespace ZEK {

class Camera;
class GameObject;
class QuadBatch;
class IComp;
class Renderable;
class Shader;
class Space;
class Texture;
template <class T>
class TResource;

// A rectangle in window pixels, origin at the bottom left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

// The rectangle a camera draws into: a corner (or, expanded, a large centred part) of the
// window for space "MiniMap" while playing, the whole window otherwise.
PixelRect CameraRect(const std::string& spaceName, int clientWidth, int clientHeight, bool playing, bool mapExpanded);

class Graphics : public IBase {
  ZEK_TYPE(Graphics, IBase)

 public:
  using RenderList = std::vector<Renderable*>;
  using CameraList = std::vector<Camera*>;

  static Graphics* Get();
  // The system when it exists, else null (for teardown paths that must not create it).
  static Graphics* Peek();

  // Context, shader set, debug lines. False when no GL 3.3 context could be made.
  bool Initialize();
  ~Graphics() override;

  // The shader importers and the built-in programs (Line, TextureMap, VertexColor, Color).
  void RegisterShaderImporters();
  // Rebuilds the built-in programs from the current shaders; the level loader adds Font.
  void BuildDefaultPrograms(bool withFont);

  // Appends the object's one drawable (Renderable, SkeletonRenderable, TileMap, ParticleSystem).
  void AddRenderables(GameObject* object, Space* space);
  // Removes the entry that is this component; returns its index, or the list's size when absent.
  std::size_t RemoveRenderable(IComp* component, Space* space);
  // Removes the object's drawables and, through them, its descendants' drawables.
  void RemoveObject(GameObject* object, Space* space);
  // Takes the drawable out of every render list (its shutdown and destruction).
  void ForgetRenderable(const IComp* component);
  void ClearRenderLists();

  RenderList& GetRenderList(Space* space) { return renderLists[space]; }
  CameraList& GetCameraList(Space* space) { return cameraLists[space]; }
  // Appends the camera to the space's list unless it is there already.
  void AddCamera(Camera* camera, Space* space);
  // Takes the camera out of every camera list (its destruction).
  void ForgetCamera(const Camera* camera);

  void RenderSpace(Space* space);
  void RenderCamera(Camera* camera, Space* space);

  // A new texture from a file, recorded by file name; the caller owns it.
  Texture* LoadTexture(const char* path);
  IBase* FindLoaded(const std::string& typeName, const std::string& objectName) const;
  void ForgetLoaded(const std::string& typeName, const std::string& objectName);

  std::map<Space*, RenderList> renderLists;
  std::map<Space*, CameraList> cameraLists;
  TResource<Shader>* currentVertexShader = nullptr;
  TResource<Shader>* currentFragmentShader = nullptr;
  bool vsync = true;
  // Set when the camera drawn last rendered into a target: the next one multiplies.
  bool previousCameraHadTarget = false;

  // Runs of quads sharing their state drawn as one call each; off, every drawable draws
  // itself (the same pixels, one call per quad; the reference the batched path is held to).
  bool batching = true;
  // The batcher, or null before Initialize made it or when it could not be built.
  QuadBatch* GetQuadBatch() const;

  // Play-mode queries for the "MiniMap" rectangle, wired by the level manager:
  // whether the game is playing, and whether the map is shown expanded.
  std::function<bool()> isPlaying;
  std::function<bool()> isMapExpanded;

 private:
  Graphics() = default;
  bool IsListed(Space* space, const Renderable* drawable);
  // Whether a pass over the list draws nothing: every entry is hidden and of a kind whose
  // drawing stops there.
  static bool DrawsNothing(const RenderList& drawables);
  // The batcher of the camera passes; none when its programs cannot be built.
  void BuildQuadBatch();
  void DrawOneByOne(Camera* camera, Space* space, const RenderList& drawables);
  void DrawBatched(Camera* camera, Space* space, const RenderList& drawables);
  std::unique_ptr<QuadBatch> quadBatch;
  // Counts removals, so a pass over a copied list can tell whether an entry left meanwhile.
  unsigned removals = 0;
  static Space* FirstSpace();
  std::map<std::string, std::map<std::string, IBase*>> loaded;
};

}  // namespace ZEK
