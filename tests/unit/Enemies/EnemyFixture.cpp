/*
 * Builds the world the enemy tests run in: a small Spine figure written to disk, rooms with a
 * director, a player with a camera, hits delivered by hand and sounds that can be rendered without
 * a device. SetUp prepares the files and registrations once per test, and the helpers then add
 * objects to the scene. PlacePlayer has to come before Carry and MovePlayer, which both use the
 * player pointer it stores. TearDown undoes the audio work first and leaves the scene to the base
 * fixture.
 */
#include "EnemyFixture.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "../Audio/AudioFixture.h"
#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Audio/Emitter.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Game/Enemies/EnemyDirector.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Player/CameraController.h"
#include "Game/Player/Evrin.h"
#include "Game/Player/PlayerController.h"
#include "Platform/Files.h"
#include "Platform/Spine/Animation.h"
#include "Platform/Spine/AnimationState.h"

namespace GameTest {

namespace {

// Every animation an enemy controller sets, each a one-second turn of the root bone.
std::vector<std::string> EnemyAnimationNames() {
  // Six variants of six names give 36 entries, the first being "Skeleton1/Ske_01_Attack". The zero
  // is fixed text, so the pattern fits single-digit variants only.
  std::vector<std::string> names;
  for (int s = 1; s <= 6; ++s)
    for (const char* kind : {"Attack", "Damaged", "Death", "Drilling", "Idle", "Walk"})
      names.push_back("Skeleton" + std::to_string(s) + "/Ske_0" + std::to_string(s) + "_" + kind);
  // Six names for each of the other three kinds, 54 in all with the skeletons'. The spelling is
  // irregular ("Sat_Damaged" but "Cyc_Damage") and has to match what the controllers ask for.
  for (const char* name :
       {"Sat_Attack", "Sat_Damaged", "Sat_Death", "Sat_Idle", "Sat_Walk", "Sat_No_Agro", "Cyc_Attack", "Cyc_Damage",
        "Cyc_Death", "Cyc_No_Agro_Idle", "Cyc_Idle", "Cyc_Walk", "Fury_Feather_Attack", "Fury_Damaged", "Fury_Death",
        "Fury_Idle", "Fury_Idle_NoCombat", "Fury_Walk"})
    names.push_back(name);
  return names;
}

// The static flag lasts for the whole process: the first test writes the files and later ones
// reuse them, so no test may delete or alter the folder.
void WriteTestFigure() {
  static bool written = false;
  if (written) return;
  written = true;
  const std::string folder = "data/Spine/EnemyTest/";
  std::filesystem::create_directories(folder);
  std::string white;
  ZEK::ReadTextFile("data/Images/Default.png", white);
  ZEK::WriteFileAtomic(folder + "page.png", white);
  // The atlas region, the slot and the attachment all share the name "body", which is how the
  // attachment finds its region. The 100 by 100 attachment size is independent of the region's 64
  // pixels.
  ZEK::WriteFileAtomic(folder + "EnemyTest.atlas",
                       "\npage.png\nsize: 64,64\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
                       "body\n  rotate: false\n  xy: 0, 0\n  size: 64, 64\n  orig: 64, 64\n  offset: 0, 0\n"
                       "  index: -1\n");
  // An animation lasts until its last key, so the key at time 1 is what makes each one a second
  // long. Halfway through, the root stands at 15 degrees.
  nlohmann::ordered_json turn =
      nlohmann::ordered_json::array({{{"time", 0}, {"angle", 0}}, {{"time", 1}, {"angle", 30}}});
  nlohmann::ordered_json animations = nlohmann::ordered_json::object();
  for (const std::string& name : EnemyAnimationNames()) animations[name] = {{"bones", {{"root", {{"rotate", turn}}}}}};
  const nlohmann::ordered_json skeleton = {
      {"skeleton", {{"spine", "3.8.99"}}},
      {"bones", {{{"name", "root"}}}},
      {"slots", {{{"name", "body"}, {"bone", "root"}, {"attachment", "body"}}}},
      {"skins", {{{"name", "default"}, {"attachments", {{"body", {{"body", {{"width", 100}, {"height", 100}}}}}}}}}},
      {"animations", animations}};
  ZEK::WriteFileAtomic(folder + "EnemyTest.json", skeleton.dump());
  // The descriptor sits one folder above the files it names, hence the "EnemyTest/" in front of
  // both paths.
  ZEK::WriteFileAtomic(std::string("data/Spine/") + kEnemyTestFigure,
                       "EnemyTest/EnemyTest.atlas\nEnemyTest/EnemyTest.json\n");
}

// A bare currency pickup, for data that does not have the real one yet.
void ListCurrencyPickup() {
  ZEK::ArchetypeManager* archetypes = ZEK::ArchetypeManager::Get();
  if (archetypes->IsListed("AnimatedEvrin")) return;
  // A local object is enough, since it only serves as the model for the saved archetype and goes
  // away on return.
  ZEK::GameObject pickup;
  pickup.SetName("AnimatedEvrin");
  pickup.AddComponent<ZEK::TransformComp>()->SetName("Transform");
  pickup.AddComponent<Evrin>()->SetName("Evrin");
  archetypes->SaveArchetype("AnimatedEvrin", &pickup);
}

}  // namespace

void EnemyFixture::SetUp() {
  GameFixture::SetUp();
  ZEK::RegisterCreators();  // archetypes name their components by type
  WriteTestFigure();
  ZEK::RegisterAssetImporters();
  // Loading comes after the files are written and the importers registered, as it needs both.
  ZEK::ResourceManager::Get()->Load((ZEK::SkeletonAnimComp::kDescriptorFolder + std::string(kEnemyTestFigure)).c_str(),
                                    true);
  ZEK::ArchetypeManager::Get()->LoadArchetypeList();
  ListCurrencyPickup();
}

void EnemyFixture::TearDown() {
  // The sounds are released while the audio manager that created them is still running. The list
  // has one entry per Assign, so releases and assignments stay paired.
  for (const std::string& key : soundKeys) ZEK::ResourceManager::Get()->GetResource<Sound>(key)->Release();
  soundKeys.clear();
  if (audioStarted) {
    ZEK::AudioManager::Get()->StopAll();
    ZEK::AudioManager::Get()->Release();
    audioStarted = false;
  }
  player = nullptr;
  GameFixture::TearDown();
}

ZEK::GameObject* EnemyFixture::MakeRoom(const std::string& name, const ZEK::Vector3& at) {
  ZEK::GameObject* room = MakeObject(name, at, {4000.0f, 2000.0f});
  Add<Generator::DefaultRooms>(room);
  Add<EnemyDirector>(room);
  return room;
}

EnemyDirector* EnemyFixture::DirectorOf(const ZEK::GameObject* room) const {
  return room ? room->GetComponent<EnemyDirector>() : nullptr;
}

Generator::DefaultRooms* EnemyFixture::RoomsOf(const ZEK::GameObject* room) const {
  return room ? room->GetComponent<Generator::DefaultRooms>() : nullptr;
}

// The room's handle is stored on the player, so make the room first. The returned pointer is also
// kept for the other helpers until TearDown clears it.
PlayerController* EnemyFixture::PlacePlayer(const ZEK::Vector3& at, ZEK::GameObject* room) {
  PlayerSpec spec;
  spec.position = at;
  spec.skeleton.clear();
  player = MakePlayer(spec);
  player->currentRoom = ZEK::ObjectHandle(room);
  ZEK::GameObject* camera = MakeObject("camera1");
  Add<CameraController>(camera);
  return player;
}

// Start runs again after the name changes, so the figure is set up from the test descriptor. An
// object without a figure is left as it is.
void EnemyFixture::ShowTestFigure(ZEK::GameObject* object) {
  auto* figure = object->GetComponent<ZEK::SkeletonAnimComp>();
  if (!figure) return;
  figure->SkelAnimName = kEnemyTestFigure;
  figure->Start();
}

// The collision start is sent straight to the enemy, so positions do not matter: an enemy at x
// 1500 is hit by a box at the origin. Each call makes a new hitbox.
void EnemyFixture::HitWith(ZEK::GameObject* enemy, const std::string& collisionId) {
  ZEK::GameObject* hitbox = MakeObject("Hitbox " + collisionId, {0.0f, 0.0f, 1.0f}, {10.0f, 10.0f});
  ZEK::ICollider* collider = AddCollider(hitbox, collisionId, true);
  SendStartedTo(enemy, collider);
}

void EnemyFixture::MovePlayer(float x, float y) {
  player->owner->GetComponent<ZEK::TransformComp>()->SetPosition({x, y, 1});
}

// The condition is checked before each frame, so one that already holds runs no frames. It is
// asked once more for the result and should therefore have no side effects.
bool EnemyFixture::RunUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit && !done(); ++i) RunFrames();
  return done();
}

// Facing is the sign of the x scale: -1 gives -100, a mirrored player of the same size. Pass 1 or
// -1, as other values also change the width.
void EnemyFixture::Carry(int weapon, float facing) {
  player->carriedWeapon = weapon;
  auto* t = player->owner->GetComponent<ZEK::TransformComp>();
  t->SetScale({facing * 100.0f, 150.0f});
}

void EnemyFixture::MakeSoundsPlay(const std::vector<std::string>& keys) {
  ZEK::AudioManager* audio = ZEK::AudioManager::Get();
  if (!audioStarted) {
    audio->musicVolume = audio->effectsVolume = 0.5f;
    // A failed start returns from this helper before the flag is set, so TearDown does not shut
    // down audio that never ran.
    ASSERT_TRUE(audio->Start(ZEK::Audio::Output::None));
    audioStarted = true;
  }
  const std::string wav = AudioTest::WriteConstantWav("EnemyTone.wav", 22050);
  for (const std::string& key : keys) {
    ZEK::ResourceManager::Get()->GetResource<Sound>(key)->Assign(audio->CreateSound(wav.c_str()), true);
    soundKeys.push_back(key);
  }
}

// Finding by name alone is not enough: the handle check leaves out objects found but no longer
// alive.
int EnemyFixture::CountAlive(const std::string& name) {
  std::vector<ZEK::GameObject*> found;
  Main()->FindObjects(name.c_str(), found);
  int alive = 0;
  for (ZEK::GameObject* object : found)
    if (ZEK::ObjectHandle(object).IsAlive()) ++alive;
  return alive;
}

// Reads track 0 only. During a crossfade the current entry is the animation being faded in. A null
// object, a missing figure or an idle track gives an empty name, so a test's comparison fails
// instead of crashing.
std::string EnemyFixture::PlayingAnimation(const ZEK::GameObject* object) {
  auto* figure = object ? object->GetComponent<ZEK::SkeletonAnimComp>() : nullptr;
  if (!figure || !figure->animationState) return "";
  spine::TrackEntry* entry = figure->animationState->getCurrent(0);
  return entry && entry->getAnimation() ? entry->getAnimation()->getName() : "";
}

}  // namespace GameTest
