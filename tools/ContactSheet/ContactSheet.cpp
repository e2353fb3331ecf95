// Draws every animation of each character at a few moments into one PNG per character,
// through the engine's own skeleton drawing on a real GL context (run it under Xvfb), so
// the look can be reviewed without playing. One row per animation (two for short lists),
// one cell per moment from the first frame to the last; each cell is labelled with the
// animation and the time, and a faint line marks the floor (35 below the object's origin).
// With --lineup it also draws every character side by side as the game shows them: a
// 1280x720 window whose camera sees 1920x1080 world units, once idling and once mid-attack
// (lineup_idle.png, lineup_attack.png).
// Usage, from the repository root:
//   ContactSheet [--zoom Z] [--out FOLDER] [--lineup] [Name.anim:scale ...]
// Default: the six characters at their documented object scales into build/contact-sheets,
// at zoom 1 (one world unit per pixel, the full-screen size); 0.667 is the 1280x720 window.
#include <stb/stb_easy_font.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/Canvas.h"
#include "Engine/Core/Window.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Engine/SpineComponents/SpineAsset.h"
#include "Platform/GLWindow.h"
#include "Platform/SdlInit.h"
#include "Platform/Spine/Animation.h"
#include "Platform/Spine/SkeletonData.h"

namespace {

struct Character {
  std::string descriptor;
  float scale;
};

// The object scales levels give the characters (tools/README.md, "Characters").
const std::vector<Character> kCharacters = {{"Main_char.anim", 180}, {"Skeleton.anim", 170}, {"Satyr.anim", 150},
                                            {"Cyclops.anim", 240},   {"Fury.anim", 160},     {"Minotaur.anim", 420}};
constexpr int kMoments = 6;
constexpr int kWindow = 1080;  // the tallest cell; the window is 1280 wide for the lineup

ZEK::GameObject* MakeObject(ZEK::Space* space, const char* name, ZEK::Vector3 at, ZEK::Vector2 scale) {
  auto* object = new ZEK::GameObject();
  object->SetName(name);
  object->space = space;
  space->AddChild(object);
  auto* transform = object->AddComponent<ZEK::TransformComp>();
  transform->SetPosition(at);
  transform->SetScale(scale);
  return object;
}

// Text in the canvas with stb_easy_font's quads, `size` pixels per font unit.
void Label(Tools::Canvas& sheet, int x, int y, const std::string& text, int size) {
  static char buffer[60000];
  const int quads = stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr, buffer, sizeof buffer);
  for (int q = 0; q < quads; ++q) {
    const float* v = reinterpret_cast<const float*>(buffer + q * 64);
    const int x0 = x + static_cast<int>(v[0] * size), y0 = y + static_cast<int>(v[1] * size);
    const int x1 = x + static_cast<int>(v[8] * size), y1 = y + static_cast<int>(v[9] * size);
    for (int py = y0; py < y1; ++py)
      for (int px = x0; px < x1; ++px) sheet.Set(px, py, {1, 0.9, 0.6, 1});
  }
}

// Reads the drawn w by h pixels (bottom-left of the window) into the picture at (left, top).
void Paste(Tools::Canvas& picture, int left, int top, int w, int h) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* p = &pixels[(static_cast<std::size_t>(h - 1 - y) * w + x) * 4];
      picture.Set(left + x, top + y, {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0, 1});
    }
}

// A camera of the first space seeing w by h world units around (x, y).
void Look(ZEK::Space* main, float x, float y, float w, float h) {
  ZEK::GameObject* eye = MakeObject(main, "camera1", {x, y, 20}, {1, 1});
  auto* camera = eye->AddComponent<ZEK::Camera>();
  camera->Start();
  camera->viewrectX = w, camera->viewrectY = h;
  camera->ClearColor[0] = 0.28f, camera->ClearColor[1] = 0.29f, camera->ClearColor[2] = 0.33f;
  camera->UpdateMatrices();
  ZEK::Graphics::Get()->AddCamera(camera, main);
}

void Draw(ZEK::Space* main) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ZEK::Graphics::Get()->RenderSpace(main);
}

// One character of the lineup: where it stands and what it plays at rest and mid-attack.
struct Cast {
  Character character;
  float x;
  const char *idle, *attack;
  float attackTime;
};

const std::vector<Cast> kLineup = {
    {{"Main_char.anim", 180}, -840, "char_sw_idle", "char_sw_attack_1", 0.2f},
    {{"Skeleton.anim", 170}, -660, "Skeleton1/Ske_01_Idle", "Skeleton1/Ske_01_Attack", 0.2f},
    {{"Skeleton.anim", 170}, -540, "Skeleton2/Ske_02_Idle", "Skeleton2/Ske_02_Attack", 0.12f},
    {{"Skeleton.anim", 170}, -420, "Skeleton3/Ske_03_Idle", "Skeleton3/Ske_03_Damaged", 0.07f},
    {{"Skeleton.anim", 170}, -300, "Skeleton4/Ske_04_Idle", "Skeleton4/Ske_04_Walk", 0.2f},
    {{"Skeleton.anim", 170}, -180, "Skeleton5/Ske_05_Idle", "Skeleton5/Ske_05_Drilling", 0.2f},
    {{"Skeleton.anim", 170}, -30, "Skeleton6/Ske_06_Idle", "Skeleton6/Ske_06_Attack", 0.2f},
    {{"Satyr.anim", 150}, 130, "Sat_Idle", "Sat_Attack", 0.1f},
    {{"Cyclops.anim", 240}, 290, "Cyc_Idle", "Cyc_Attack", 1.5f},
    {{"Fury.anim", 160}, 470, "Fury_Idle", "Fury_Feather_Attack", 0.45f},
    {{"Minotaur.anim", 420}, 720, "Mino_Idle", "Mino_Attack", 0.3f},
};

ZEK::SkeletonAnimComp* Place(ZEK::Space* main, const Character& character, float x, float y) {
  ZEK::GameObject* object = MakeObject(main, "character", {x, y, 0}, {character.scale, character.scale});
  auto* anim = object->AddComponent<ZEK::SkeletonAnimComp>();
  anim->SkelAnimName = character.descriptor;
  object->AddComponent<ZEK::SkeletonRenderable>();
  for (ZEK::IComp* component : object->components) component->Initialize();
  for (ZEK::IComp* component : object->components) component->Start();
  return anim;
}

void Pose(ZEK::SkeletonAnimComp* anim, const char* name, float time) {
  if (!anim->skeleton) return;
  spine::Animation* animation = anim->FindAnimation(name);
  anim->CreateSkeleton();
  anim->skeleton->setToSetupPose();
  anim->skeleton->setY(-0.5f);
  if (animation) anim->animationState->setAnimation(0, animation, false);
  anim->UpdateAnimation(time);
}

bool Lineup(const std::string& out) {
  constexpr int kW = 1280, kH = 720;
  bool ok = true;
  for (const bool attacking : {false, true}) {
    ZEK::Scene::Get()->Reset();
    ZEK::Graphics::Get()->ClearRenderLists();
    ZEK::Space* main = ZEK::Scene::Get()->spaces.front();
    for (const Cast& cast : kLineup) {
      ZEK::ResourceManager::Get()->Load((ZEK::SkeletonAnimComp::kDescriptorFolder + cast.character.descriptor).c_str(),
                                        true);
      Pose(Place(main, cast.character, cast.x, -200), attacking ? cast.attack : cast.idle,
           attacking ? cast.attackTime : 0.4f);
    }
    Look(main, 0, 0, 1920, 1080);
    ZEK::Window::Get()->clientWidth = kW, ZEK::Window::Get()->clientHeight = kH;
    Draw(main);
    Tools::Canvas shot(kW, kH, {0, 0, 0, 1});
    Paste(shot, 0, 0, kW, kH);
    const std::string path = out + (attacking ? "/lineup_attack.png" : "/lineup_idle.png");
    std::printf("lineup -> %s\n", path.c_str());
    ok = shot.WritePng(path) && ok;
  }
  return ok;
}

bool Sheet(const Character& character, float zoom, const std::string& out) {
  ZEK::Scene::Get()->Reset();
  ZEK::Graphics::Get()->ClearRenderLists();
  ZEK::ResourceManager::Get()->Load((ZEK::SkeletonAnimComp::kDescriptorFolder + character.descriptor).c_str(), true);
  ZEK::Space* main = ZEK::Scene::Get()->spaces.front();
  ZEK::SkeletonAnimComp* anim = Place(main, character, 0, 0);
  if (!anim->skeleton)
    return std::fprintf(stderr, "ContactSheet: %s did not load\n", character.descriptor.c_str()), false;

  const float world = character.scale * 2.0f;  // the cell's side in world units
  const int cell = std::min(kWindow, static_cast<int>(std::lround(world * zoom)));
  Look(main, 0, character.scale * 0.45f, cell / zoom, cell / zoom);
  ZEK::Window::Get()->clientWidth = ZEK::Window::Get()->clientHeight = cell;

  const std::vector<spine::Animation*>& animations = anim->spineData->skeletonData->getAnimations();
  const int perRow = animations.size() > 12 ? 2 : 1, rows = (static_cast<int>(animations.size()) + perRow - 1) / perRow;
  const int label = 22;
  Tools::Canvas sheet(perRow * kMoments * cell, rows * (cell + label), {0.12, 0.1, 0.09, 1});
  const int floorRow = static_cast<int>(std::lround(cell / 2.0 + (character.scale * 0.45f + 35) * zoom));
  for (std::size_t a = 0; a < animations.size(); ++a) {
    spine::Animation* animation = animations[a];
    const int row = static_cast<int>(a) / perRow, column = static_cast<int>(a) % perRow * kMoments;
    Label(sheet, column * cell + 4, row * (cell + label) + 3, animation->getName(), 2);
    for (int m = 0; m < kMoments; ++m) {
      const float t = animation->getDuration() * m / (kMoments - 1) * 0.999f;
      Pose(anim, animation->getName().c_str(), t);
      Draw(main);
      const int left = (column + m) * cell, top = row * (cell + label) + label;
      Paste(sheet, left, top, cell, cell);
      for (int x = 0; x < cell; x += 2) sheet.Set(left + x, top + floorRow, {0.55, 0.6, 0.7, 1});
      char when[32];
      std::snprintf(when, sizeof when, "%.2fs", t);
      Label(sheet, left + 4, top + cell - 14, when, 1);
    }
  }
  const std::string name = character.descriptor.substr(0, character.descriptor.find('.'));
  const std::string path = out + "/" + name + ".png";
  std::printf("%s: %zu animations -> %s\n", name.c_str(), animations.size(), path.c_str());
  return sheet.WritePng(path);
}

}  // namespace

int main(int argc, char** argv) {
  float zoom = 1;
  bool lineup = false;
  std::string out = "build/contact-sheets";
  std::vector<Character> characters;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--zoom" && i + 1 < argc) {
      zoom = std::max(0.05f, std::stof(argv[++i]));
    } else if (arg == "--lineup") {
      lineup = true;
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      const std::size_t colon = arg.find(':');
      characters.push_back(
          {arg.substr(0, colon), colon == std::string::npos ? 180.0f : std::stof(arg.substr(colon + 1))});
    }
  }
  if (characters.empty()) characters = kCharacters;
  std::error_code error;
  std::filesystem::create_directories(out, error);
  if (!ZEK::StartSDL() || !ZEK::CreateGLWindow("contact sheet", 0, 0, 1280, kWindow)) return 1;
  ZEK::Window::Get()->clientWidth = ZEK::Window::Get()->clientHeight = kWindow;
  if (!ZEK::Graphics::Get()->Initialize()) return 1;
  ZEK::RegisterAssetImporters();
  ZEK::ResourceManager::Get()->Load(ZEK::Renderable::kQuadModel, true);
  bool ok = true;
  for (const Character& character : characters) ok = Sheet(character, zoom, out) && ok;
  if (lineup) ok = Lineup(out) && ok;
  ZEK::Scene::Get()->Reset();
  ZEK::Graphics::Get()->ClearRenderLists();
  ZEK::ReleaseSpineAssets();
  return ok ? 0 : 1;
}
