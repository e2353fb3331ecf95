#include "Engine/Graphics/Graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <typeinfo>

#include "Engine/Core/Log.h"
#include "Engine/Core/Window.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Graphics/DebugLines.h"
#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/Graphics/QuadBatch.h"
#include "Engine/Graphics/RenderTexture.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Platform/GLWindow.h"
#include "Platform/Memory.h"
#include "Platform/MessageBox.h"

namespace ZEK {

namespace {
// Each product in double, stored as float and truncated toward zero.
int Scaled(int size, double factor) { return static_cast<int>(static_cast<float>(size * factor)); }

PixelRect Span(int left, int bottom, int right, int top) {
  return {left, bottom, std::abs(right - left), std::abs(top - bottom)};
}
}  // namespace

PixelRect CameraRect(const std::string& spaceName, int w, int h, bool playing, bool mapExpanded) {
  if (spaceName != "MiniMap" || !playing) return {0, 0, std::abs(w), std::abs(h)};
  if (mapExpanded) return Span(Scaled(w, 0.2), Scaled(h, 0.1), Scaled(w, 0.8), Scaled(h, 0.7));
  return Span(Scaled(w, 0.75), 0, Scaled(w, 0.95), Scaled(h, 0.2));
}

static Graphics* instance = nullptr;

Graphics* Graphics::Get() {
  if (!instance) instance = new Graphics();
  return instance;
}

Graphics* Graphics::Peek() { return instance; }

Graphics::~Graphics() {
  FreeDebugLines();
  if (instance == this) instance = nullptr;
}

namespace {

const char* const kVertexTransform = ".\\data\\Shaders\\VertexTransform.vert";
// Fragment stage and the program built from it with VertexTransform, in build order.
const char* const kBuiltInPrograms[][2] = {
    {".\\data\\Shaders\\Line.frag", ".\\data\\Shaders\\Line.shader"},
    {".\\data\\Shaders\\TextureMap.frag", ".\\data\\Shaders\\TextureMap.shader"},
    {".\\data\\Shaders\\VertexColor.frag", ".\\data\\Shaders\\VertexColor.shader"},
    {".\\data\\Shaders\\Color.frag", ".\\data\\Shaders\\Color.shader"},
};
const char* const kFontProgram[2] = {".\\data\\Shaders\\Font.frag", ".\\data\\Shaders\\Font.shader"};

// The 3.3 check and the default state of every frame's drawing.
bool SetDefaultGLState() {
  if (!glewIsSupported("GL_VERSION_3_3")) {
    ShowMessageBox("OpenGL 3.3 Not Supported", "OpenGL 3.3 is not supported! Please download latest GPU drivers!",
                   MessageBoxButtons::Ok);
    return false;
  }
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glClearDepth(1.0);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LEQUAL);
  glDepthRange(0.0, 1.0);
  CheckGLError(__FILE__, __LINE__);
  return true;
}

void SetBlend(GLenum source, GLenum destination) {
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFunc(source, destination);
}

const char* GLText(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

bool Graphics::Initialize() {
  // A window without a usable context is a failed start, not a success.
  if (!CreateGLContext() || !SetDefaultGLState()) {
    ErrorBox(true, __FILE__, __LINE__, "OpenGL Failed to initialize");
    return false;
  }
  BuildQuadBatch();
  RegisterShaderImporters();
  InitDebugLines();
  LogLine("%s\n%s", GLText(GL_VENDOR), GLText(GL_RENDERER));
  return true;
}

void Graphics::BuildQuadBatch() {
  // Software GL frees its binning memory every frame; keep it rather than fault it in again.
  RetainFreedHeap();
  quadBatch = std::make_unique<QuadBatch>();
  // Without it every drawable draws itself; the shader's box has told why.
  if (!quadBatch->Init()) quadBatch.reset();
}

void Graphics::RegisterShaderImporters() {
  ResourceManager* manager = ResourceManager::Get();
  manager->RegisterImporter(".vert", ShaderImporter::Get());
  manager->RegisterImporter(".frag", ShaderImporter::Get());
  manager->RegisterImporter(".shader", ShaderProgramImporter::Get());
  manager->Load(kVertexTransform, true);
  for (const auto& pair : kBuiltInPrograms) manager->Load(pair[0], true);
  BuildDefaultPrograms(false);
}

void Graphics::BuildDefaultPrograms(bool withFont) {
  ResourceManager* manager = ResourceManager::Get();
  if (withFont) manager->Load(kFontProgram[0], true);
  currentVertexShader = manager->GetResource<Shader>(kVertexTransform);
  auto build = [&](const char* const pair[2]) {
    currentFragmentShader = manager->GetResource<Shader>(pair[0]);
    manager->Load(pair[1], true);
  };
  for (const auto& pair : kBuiltInPrograms) build(pair);
  if (withFont) build(kFontProgram);
  // The pair that stays current is (VertexTransform, Color).
  currentFragmentShader = manager->GetResource<Shader>(kBuiltInPrograms[3][0]);
}
void Graphics::AddRenderables(GameObject* object, Space* space) {
  if (!object) return;
  for (const char* kind : {"Renderable", "SkeletonRenderable"}) {
    if (auto* drawable = dynamic_cast<Renderable*>(object->FindComponent(kind))) {
      renderLists[space].push_back(drawable);
      return;
    }
  }
  // Tile maps and particles always draw with the cameras of the scene's first space.
  for (const char* kind : {"TileMap", "ParticleSystem"}) {
    if (auto* drawable = dynamic_cast<Renderable*>(object->FindComponent(kind))) {
      renderLists[FirstSpace()].push_back(drawable);
      return;
    }
  }
}

std::size_t Graphics::RemoveRenderable(IComp* component, Space* space) {
  RenderList& list = renderLists[space];
  auto it = std::find(list.begin(), list.end(), component);
  const auto index = static_cast<std::size_t>(it - list.begin());
  if (it != list.end()) {
    list.erase(it);
    ++removals;
  }
  return index;
}

void Graphics::RemoveObject(GameObject* object, Space* space) {
  if (!object) return;
  const bool tileMap = object->FindComponent("TileMap") != nullptr;
  RenderList& list = renderLists[space];
  const bool listed = std::any_of(list.begin(), list.end(), [&](Renderable* r) { return r && r->owner == object; });
  if (!tileMap && !listed) return;
  const std::vector<GameObject*> children = object->children;
  for (GameObject* child : children) RemoveObject(child, space);
  if (tileMap) return;
  RenderList& own = renderLists[space];
  auto it = std::find_if(own.begin(), own.end(), [&](Renderable* r) { return r && r->owner == object; });
  if (it != own.end()) {
    own.erase(it);
    ++removals;
  }
}

void Graphics::ForgetRenderable(const IComp* component) {
  for (auto& [space, list] : renderLists) removals += static_cast<unsigned>(std::erase(list, component));
}

void Graphics::ClearRenderLists() {
  for (auto& [space, list] : renderLists) list.clear();
  // A space the scene no longer holds loses its entry: kept, every level change would add a
  // level's worth of dead entries that each removal of a drawable walks.
  const std::vector<Space*>& live = Scene::Get()->spaces;
  std::erase_if(renderLists,
                [&live](const auto& entry) { return std::find(live.begin(), live.end(), entry.first) == live.end(); });
  cameraLists.clear();
  ++removals;
}

void Graphics::AddCamera(Camera* camera, Space* space) {
  CameraList& list = cameraLists[space];
  if (camera && std::find(list.begin(), list.end(), camera) == list.end()) list.push_back(camera);
}

void Graphics::ForgetCamera(const Camera* camera) {
  for (auto& [space, list] : cameraLists) std::erase(list, camera);
}

void Graphics::RenderSpace(Space* space) {
  // Over a copy: a drawable may register or drop a camera while drawing.
  const CameraList cameras = cameraLists[space];
  for (Camera* camera : cameras) RenderCamera(camera, space);
}

void Graphics::RenderCamera(Camera* camera, Space* space) {
  if (!space || !camera || !GLReady()) return;
  // Resizes first: a target rebuilt after binding would leave this pass drawing on the window.
  camera->ApplyPendingResize();
  RenderTexture* target = camera->GetRenderTarget();
  if (target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    CheckGLError(__FILE__, __LINE__);
  }
  Window* window = Window::Get();
  const bool playing = isPlaying && isPlaying();
  const bool expanded = playing && space->name == "MiniMap" && isMapExpanded && isMapExpanded();
  const PixelRect rect = CameraRect(space->name, window->clientWidth, window->clientHeight, playing, expanded);
  // The overlay of the previous frame leaves the scissor test off; the minimap's clear must
  // stay inside its corner.
  glEnable(GL_SCISSOR_TEST);
  glScissor(rect.x, rect.y, rect.width, rect.height);
  glViewport(rect.x, rect.y, rect.width, rect.height);
  // A pass that can draw nothing leaves its depth clear out: every later pass clears the
  // depth of its own rectangle before drawing, so nothing could read what it cleared.
  const RenderList& listed = renderLists[space];
  if (!camera->ShouldClearBg && DrawsNothing(listed)) {
    previousCameraHadTarget = target != nullptr;
    if (target) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  if (camera->ShouldClearBg) {
    glClearColor(camera->ClearColor[0], camera->ClearColor[1], camera->ClearColor[2], camera->ClearColor[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Hands the clear over at once: software GL clears on its own threads while this thread
    // gathers and sets up the pass (measured: about a tenth off a frame of 1,000 sprites).
    // Not after a depth clear alone: each flush is a round of the driver's threads, which on
    // a busy machine cost a frame of many cameras more than the overlap gained.
    glFlush();
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  const bool multiply = previousCameraHadTarget;
  if (multiply) SetBlend(GL_ZERO, GL_SRC_COLOR);
  // Over a copy: a drawable may leave the list while the list is drawn.
  const RenderList drawables = listed;
  if (batching && quadBatch)
    DrawBatched(camera, space, drawables);
  else
    DrawOneByOne(camera, space, drawables);
  if (multiply) SetBlend(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  previousCameraHadTarget = target != nullptr;
  if (target) glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool Graphics::DrawsNothing(const RenderList& drawables) {
  // Only the kinds whose drawing is known to end at a hidden flag; any other may draw.
  return std::all_of(drawables.begin(), drawables.end(), [](const Renderable* drawable) {
    if (!drawable) return true;
    const std::type_info& kind = typeid(*drawable);
    return (kind == typeid(Renderable) || kind == typeid(TextRenderable)) && !drawable->IsVisible();
  });
}

void Graphics::DrawOneByOne(Camera* camera, Space* space, const RenderList& drawables) {
  const unsigned removalsBefore = removals;
  for (Renderable* drawable : drawables) {
    if (!drawable || (removals != removalsBefore && !IsListed(space, drawable))) continue;
    drawable->Render(camera);
  }
}

void Graphics::DrawBatched(Camera* camera, Space* space, const RenderList& drawables) {
  QuadBatch& batch = *quadBatch;
  const unsigned removalsBefore = removals;
  batch.Begin(camera->GetViewProj(), drawables, [=, this](const Renderable* drawable) {
    return removals == removalsBefore || IsListed(space, drawable);
  });
  for (std::size_t i = 0; i < drawables.size(); ++i) {
    Renderable* drawable = drawables[i];
    if (!drawable || (removals != removalsBefore && !IsListed(space, drawable))) continue;
    batch.SetDrawable(i);
    drawable->Submit(batch, camera);
  }
  batch.End();
}

QuadBatch* Graphics::GetQuadBatch() const { return quadBatch.get(); }

bool Graphics::IsListed(Space* space, const Renderable* drawable) {
  const RenderList& list = renderLists[space];
  return std::find(list.begin(), list.end(), drawable) != list.end();
}

Space* Graphics::FirstSpace() {
  const std::vector<Space*>& spaces = Scene::Get()->spaces;
  return spaces.empty() ? nullptr : spaces.front();
}

Texture* Graphics::LoadTexture(const char* path) {
  auto* texture = new Texture();
  texture->SetName(ResourceFileName(path).c_str());
  texture->LoadFromFile(path);
  loaded["Texture"][texture->name] = texture;
  return texture;
}

IBase* Graphics::FindLoaded(const std::string& typeName, const std::string& objectName) const {
  auto type = loaded.find(typeName);
  if (type == loaded.end()) return nullptr;
  auto entry = type->second.find(objectName);
  return entry == type->second.end() ? nullptr : entry->second;
}

void Graphics::ForgetLoaded(const std::string& typeName, const std::string& objectName) {
  auto type = loaded.find(typeName);
  if (type != loaded.end()) type->second.erase(objectName);
}

}  // namespace ZEK
