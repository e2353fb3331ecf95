/*
 * Sets up and drives the scene the player tests share. SetUp makes the archetypes available, then
 * a test builds the HUD, if it needs one, before StartPlayer stores the player and runs its level
 * start. From there RunUntil steps whole frames until a condition holds, InPlay and OnlyInPlay
 * search the main space for what those frames made, and LinesLoggedBy collects what a piece of the
 * run logs.
 */
#include "PlayerTestSupport.h"

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Scene/Space.h"
#include "Platform/Log.h"

namespace GameTest {

namespace {

void CollectNamed(const ZEK::GameObject* object, const std::string& name, std::vector<ZEK::GameObject*>& out) {
  for (ZEK::GameObject* child : object->children) {
    // Skipping the object also skips everything below it.
    if (child->pendingDestruction) continue;
    if (child->name == name) out.push_back(child);
    CollectNamed(child, name, out);
  }
}

}  // namespace

void PlayerTest::SetUp() {
  GameFixture::SetUp();
  ZEK::RegisterCreators();  // archetypes name their components by type, as levels do
  ZEK::ArchetypeManager::Get()->LoadArchetypeList();
}

ZEK::Space* PlayerTest::MakeHud() {
  ZEK::Space* hud = AddSpace("HUD");
  Add<ZEK::Renderable>(MakeObject("Health", {0, 0, 2}, {100, 10}, hud));
  // Texts in a font without glyphs: their strings are kept, nothing is drawn.
  static ZEK::ZKGfxFont noGlyphs;
  for (const char* name : {"healthText", "ArrowText", "EvrinText"}) {
    auto* text = MakeObject(name, {}, {1, 1}, hud)->AddComponent<ZEK::TextRenderable>();
    // The texts keep this pointer, so the font is static and outlives each scene.
    text->font = &noGlyphs;
    text->Initialize();
    text->Start();
  }
  auto* flash = Add<ZEK::Renderable>(MakeObject("LowLife", {}, {480, 270}, hud));
  flash->tint[3] = 0.0f;
  return hud;
}

PlayerController* PlayerTest::StartPlayer(const PlayerSpec& spec) {
  player = MakePlayer(spec);
  player->body->drag = 1.0f;
  player->OnLevelStart();
  return player;
}

int PlayerTest::RunUntil(const std::function<bool()>& done, int limit) {
  for (int frame = 1; frame <= limit; ++frame) {
    // A frame runs before the first question, so the result is 1 to limit, or -1.
    RunFrames();
    if (done()) return frame;
  }
  return -1;
}

std::vector<ZEK::GameObject*> PlayerTest::InPlay(const std::string& name) {
  std::vector<ZEK::GameObject*> found;
  CollectNamed(Main(), name, found);
  return found;
}

ZEK::GameObject* PlayerTest::OnlyInPlay(const std::string& name) {
  const std::vector<ZEK::GameObject*> found = InPlay(name);
  return found.size() == 1 ? found.front() : nullptr;
}

std::vector<std::string> PlayerTest::LinesLoggedBy(const std::function<void()>& run) {
  std::vector<std::string> lines;
  const ZEK::LogSink previous = ZEK::SetLogSink([&](const std::string& line) { lines.push_back(line); });
  run();
  // The sink writes to the local lines, so it has to be replaced before this returns.
  ZEK::SetLogSink(previous);
  return lines;
}

}  // namespace GameTest
