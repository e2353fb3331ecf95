/*
 * Puts the engine's singletons into one known state before a test, builds the objects the test
 * asks for, and plays frames from the input it has queued. Hold, Press, Click and MoveCursor only
 * change the fixture's own fields; RunFrames has StepInput copy them into Input at the start of a
 * frame, then PlayFrame runs the editor, the behaviours and physics. Collision events can also go
 * straight through the dispatcher, with no physics step. SetUp and TearDown share the helper that
 * empties the engine's lists, so a test starts clear of the one before it. The JSON check stands
 * apart: it compares what new components write before and after reading.
 */
#include "GameFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <utility>

#include "Engine/Audio/Emitter.h"
#include "Engine/Core/FRC.h"
#include "Engine/Core/Input.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/Logic/Behavior.h"
#include "Engine/Logic/EventDispatcher.h"
#include "Engine/Logic/LogicSystem.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/CollisionTests.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Engine/SpineComponents/SpineAsset.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Player/ForgeFlags.h"
#include "Game/Player/PlayerController.h"
#include "Game/Player/Progression.h"
#include "Game/UI/ButtonManager.h"
#include "Platform/Random.h"
#include "Scratch.h"

namespace GameTest {

namespace {

// The collision system is destroyed here, not just emptied, so SetUpCollisionSystem has to run
// again before a frame is played; SetUp does so right after this call.
void ResetEngineLists() {
  ZEK::LogicSystem::Get()->RemoveAll();
  ZEK::PhysicsSystem::Get()->ClearBodies();
  ZEK::CollisionSystem::Destroy();
  ZEK::Graphics::Get()->ClearRenderLists();
  ZEK::Scene::Get()->Reset();
}

// Weapons write their files when they are deleted: every test starts from the committed ones.
void RestoreWeaponFiles() {
  std::error_code ec;
  std::filesystem::create_directories("data/Weapons", ec);
  for (const char* file : {"Sword.json", "Flail.json", "Shield.json"})
    std::filesystem::copy_file(std::string(ZEK_SOURCE_DIR) + "/data/Weapons/" + file,
                               std::string("data/Weapons/") + file, std::filesystem::copy_options::overwrite_existing,
                               ec);
}

// SetUp runs this after ResetEngineLists: weapons still alive from earlier write their files as
// the scene goes, and the copies made here must come after those writes to win.
void ResetGameState() {
  MakeGeneratedRoomsReady();
  ClearGeneratedRooms();  // also sets generationPending
  exitDoorLetter = 'L';
  ForgePurchaseLock = ForgeScrollStarted = ForgeScrollEnding = ForgeNothingAffordable = false;
  ZEK::ButtonManager::Get()->Clear();
  ZEK::ButtonManager::Get()->mouseMode = true;
  ZEK::ButtonManager::Get()->hoverReset = true;
  ResetProgression();
  RestoreWeaponFiles();
}

// Current and previous states are both zeroed, so the first frame of a test sees neither a press
// nor a release left over from the last one.
void ResetInput() {
  ZEK::Input* input = ZEK::Input::Get();
  input->ClearKeysAndMouse();
  std::memset(input->joyButtons, 0, sizeof input->joyButtons);
  std::memset(input->joyButtonsPrev, 0, sizeof input->joyButtonsPrev);
  std::memset(input->hats, 0, sizeof input->hats);
  std::memset(input->hatsPrev, 0, sizeof input->hatsPrev);
  input->cursorX = input->cursorY = input->prevCursorX = input->prevCursorY = 0.0f;
  input->StepStates();
}

// The rate follows from the time: 1/60 s gives 60, and a time of 0 gives a rate of 0 instead of a
// division by zero.
void SetFrameTime(double dt) {
  ZEK::FRC* frc = ZEK::FRC::Get();
  frc->frameTime = frc->targetFrameTime = dt;
  frc->frameRate = dt > 0 ? 1.0 / dt : 0.0;
}

// The event lives on the stack, so a handler may use it only until Trigger returns.
template <class Event>
void Deliver(ZEK::GameObject* object, ZEK::ICollider* other) {
  Event event(object, other);
  ZEK::EventDispatcher::Get()->Trigger(&event);
}

// All handlers for a's side have run before b's side starts, and b->owner is read only then, so
// both colliders must outlive the first delivery.
template <class Event>
void DeliverPair(ZEK::ICollider* a, ZEK::ICollider* b) {
  Deliver<Event>(a->owner, b);
  Deliver<Event>(b->owner, a);
}

// What a new component of type writes after reading in (nothing read when in is null).
ZEK::json WrittenAfterReading(const char* type, const ZEK::json* in) {
  // A type without a creator gives a null value, which the caller tells apart by is_object. A
  // component that writes nothing still gives an empty object, because out starts as one.
  ZEK::IBase* made = ZEK::Factory::Get()->Create(type);
  if (!made) return nullptr;
  if (in) made->FromJson(*in);
  ZEK::json out = ZEK::json::object();
  made->ToJson(out);
  delete made;
  return out;
}

// Every value changed in its own kind: numbers grow by 1 (1.5 for floating ones), flags
// flip, texts gain a letter.
ZEK::json Changed(const ZEK::json& own) {
  // The float test comes before is_number, which is true for floats as well. So 0.5 becomes 2.0, 2
  // becomes 3, true becomes false and "Sk" becomes "SkB"; arrays, objects and nulls stay as they
  // are.
  ZEK::json changed = own;
  for (auto& [key, value] : changed.items()) {
    if (value.is_boolean())
      value = !value.get<bool>();
    else if (value.is_number_float())
      value = value.get<double>() + 1.5;
    else if (value.is_number())
      value = value.get<std::int64_t>() + 1;
    else if (value.is_string())
      value = value.get<std::string>() + "B";
  }
  return changed;
}

// The tolerance grows with the value, to leave room for numbers kept as float: 0.0001 around 0.0,
// about 0.0101 around 100.0. Expected integers, flags and texts must match exactly.
void ExpectSameValue(const ZEK::json& written, const ZEK::json& expected, const std::string& key) {
  if (expected.is_number_float() && written.is_number())
    EXPECT_NEAR(written.get<double>(), expected.get<double>(), 1e-4 * (1.0 + std::abs(expected.get<double>()))) << key;
  else
    EXPECT_EQ(written, expected) << key;
}

}  // namespace

// A failed ASSERT leaves only this function; the calling test goes on with its next statement.
void GameFixture::ExpectJsonContract(const JsonContract& contract) {
  SCOPED_TRACE(contract.type);
  ZEK::RegisterCreators();
  const ZEK::json fresh = WrittenAfterReading(contract.type, nullptr);
  ASSERT_TRUE(fresh.is_object()) << "no creator";
  ZEK::json own = fresh;
  // erase returns how many keys it removed, so each base key must be there exactly when baseKeys
  // says so. It also leaves own with nothing but the component's own keys for the count below.
  for (const char* key : {"name", "enabled", "uid"}) EXPECT_EQ(own.erase(key) == 1, contract.baseKeys) << key;
  // Equal counts, together with the contains check in the loop, prove that the two key sets are
  // the same: no key missing and none extra.
  ASSERT_EQ(own.size(), contract.own.size()) << own.dump();
  for (const auto& [key, value] : contract.own.items()) {
    ASSERT_TRUE(own.contains(key)) << key;
    ExpectSameValue(own[key], value, key);
  }
  // The whole form is compared, base keys included, so a written "uid" must also come out the same
  // for each new component.
  for (const ZEK::json& nothing : {ZEK::json::object(), ZEK::json::array({1, 2}), ZEK::json("text")})
    EXPECT_EQ(WrittenAfterReading(contract.type, &nothing), fresh) << nothing.dump();

  // Built from the contract's own keys, so "name", "enabled" and "uid" are not fed back in unless
  // the contract lists them there.
  const ZEK::json changed = Changed(contract.own);
  const ZEK::json read = WrittenAfterReading(contract.type, &changed);
  for (const auto& [key, value] : changed.items()) {
    // A key that is written but not read must keep its construction value even though a changed
    // one was offered.
    const bool writeOnly =
        std::find(contract.writeOnly.begin(), contract.writeOnly.end(), key) != contract.writeOnly.end();
    ExpectSameValue(read[key], writeOnly ? contract.own[key] : value, key);
  }
}

// The order matters: the old editor goes first, because SetLevel and playing write into the one
// fetched afterwards, and the collision set-up follows the reset that destroyed its system.
void GameFixture::SetUp() {
  ZEK::GameEditor::Destroy();
  ResetEngineLists();
  ZEK::SetUpCollisionSystem();
  ZEK::GameEditor* editor = ZEK::GameEditor::Get();
  editor->playing = true;
  SetLevel(kDefaultLevel);
  ResetGameState();
  ResetInput();
  SetFrameTime(kFrameTime);
  ZEK::SeedRandom15(1);
  ZEK::SetRandom15Source(nullptr);
  ZEKTest::RecordedBoxes().clear();
}

// The random source goes first, since ScriptRandom's lambda holds a pointer to this fixture, which
// is deleted after TearDown. Spine assets are released last, once the scene has let go of the
// objects using them.
void GameFixture::TearDown() {
  ZEK::SetRandom15Source(nullptr);
  ResetEngineLists();
  ZEK::GameEditor::Destroy();
  ZEK::ReleaseSpineAssets();
}

// Needs at least one space in the scene, as front() of an empty list is undefined; Scene::Reset in
// SetUp leaves "Main" there.
ZEK::Space* GameFixture::Main() { return ZEK::Scene::Get()->spaces.front(); }

ZEK::Space* GameFixture::AddSpace(const char* name) { return ZEK::Scene::Get()->AddSpace(name); }

// The name is set before RegisterObject, which files the object under it, and the transform is
// started before it is given a position and scale.
ZEK::GameObject* GameFixture::MakeObject(const std::string& name, const ZEK::Vector3& position,
                                         const ZEK::Vector2& scale, ZEK::Space* space) {
  ZEK::Space* into = space ? space : Main();
  auto* object = new ZEK::GameObject();
  object->SetName(name.c_str());
  object->space = into;
  into->AddChild(object);
  into->RegisterObject(object);
  auto* transform = object->AddComponent<ZEK::TransformComp>();
  transform->SetName("Transform");
  transform->Start();
  transform->SetPosition(position);
  transform->SetScale(scale);
  return object;
}

// MakeObject first sets the child up as a top-level object. Once it has its parent, the transform
// is started a second time, and position and scale are written again after that start.
ZEK::GameObject* GameFixture::MakeChild(ZEK::GameObject* parent, const std::string& name, const ZEK::Vector3& position,
                                        const ZEK::Vector2& scale) {
  ZEK::GameObject* child = MakeObject(name, position, scale, parent->space);
  parent->AddChild(child);
  auto* transform = child->GetComponent<ZEK::TransformComp>();
  transform->Start();  // takes the parent's transform
  transform->SetPosition(position);
  transform->SetScale(scale);
  return child;
}

// Id, shape and flags are set before Initialize and Start, so both run with the final values.
ZEK::ICollider* GameFixture::AddCollider(ZEK::GameObject* object, const std::string& collisionId, bool ghost,
                                         bool isStatic) {
  auto* collider = object->AddComponent<ZEK::ICollider>();
  collider->SetName("Collider");
  collider->SetCollisionId(collisionId);
  collider->shape = ZEK::kShapeAABB;
  collider->isGhost = ghost;
  collider->isStatic = isStatic;
  collider->Initialize();
  collider->Start();
  return collider;
}

ZEK::RigidBody* GameFixture::AddBody(ZEK::GameObject* object) {
  auto* body = object->AddComponent<ZEK::RigidBody>();
  body->SetName("RigidBody");
  body->Initialize();
  body->Start();
  return body;
}

ZEK::ICollider* GameFixture::Collider(const ZEK::GameObject* object) {
  return object ? object->GetComponent<ZEK::ICollider>() : nullptr;
}

ZEK::ICollider* GameFixture::Collider(const ZEK::IComp* component) {
  return component ? Collider(component->owner) : nullptr;
}

// The controller is added after the other components, so they are all on the object when its
// Initialize and Start run.
PlayerController* GameFixture::MakePlayer(const PlayerSpec& spec) {
  ZEK::GameObject* object = MakeObject("Player", spec.position, spec.scale);
  AddBody(object);
  AddCollider(object, "Player");
  auto* emitter = Add<Emitter>(object);
  emitter->SetName("Emitter");
  if (!spec.skeleton.empty()) {
    // The importers have to be registered before Load, which needs one for the descriptor. With an
    // empty skeleton name this whole block is skipped and the player has no animation or
    // renderable.
    ZEK::RegisterAssetImporters();
    ZEK::ResourceManager::Get()->Load((ZEK::SkeletonAnimComp::kDescriptorFolder + spec.skeleton).c_str(), true);
    auto* animation = object->AddComponent<ZEK::SkeletonAnimComp>();
    animation->SkelAnimName = spec.skeleton;
    animation->Initialize();
    animation->Start();
    Add<ZEK::SkeletonRenderable>(object);
  }
  auto* player = Add<PlayerController>(object);
  player->transform = object->GetComponent<ZEK::TransformComp>();
  player->body = object->GetComponent<ZEK::RigidBody>();
  player->emitter = emitter;
  player->skeleton = object->GetComponent<ZEK::SkeletonAnimComp>();
  player->playerRecord = player;
  // reset hands each weapon to the player, so they are deleted with it and write their files then.
  if (spec.weapons) {
    ZEK::Factory* factory = ZEK::Factory::Get();
    player->sword.reset(factory->Create<Sword>());
    player->shield.reset(factory->Create<Shield>());
    player->flail.reset(factory->Create<Flail>());
  }
  return player;
}

// Only the path changes and nothing is loaded: "Gen2" becomes "data/Levels/Gen2.json", and the
// file need not exist.
void GameFixture::SetLevel(const std::string& name) {
  ZEK::GameEditor::Get()->levelPath = "data/Levels/" + name + ".json";
}

void GameFixture::StartLevel() { ZEK::LogicSystem::Get()->StartLevel(); }

void SetFixedFrameTime(double dt) { SetFrameTime(dt); }

// Late updates get a pass of their own, so each one sees the results of every update of the frame.
// Disabled behaviours miss Update but still get LateUpdate.
void PlayFrame(double dt) {
  SetFrameTime(dt);
  ZEK::GameEditor* editor = ZEK::GameEditor::Get();
  editor->Update();
  ZEK::LogicSystem* logic = ZEK::LogicSystem::Get();
  logic->ForEachBehavior([](ZEK::Behavior* b) {
    if (b->enabled) b->Update();
  });
  logic->ForEachBehavior([](ZEK::Behavior* b) { b->LateUpdate(); });
  // Read after the updates, so a behaviour that pauses the game stops physics in that same frame.
  if (!editor->paused) ZEK::RunPhysicsStep();
}

// Input is stepped before the frame is played, so a key pressed just before this call is seen in
// its first frame. A count of zero or less plays nothing and keeps queued presses.
void GameFixture::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    SetFrameTime(kFrameTime);
    StepInput();
    PlayFrame(kFrameTime);
  }
}

// Keys are kept in a set: holding one twice still takes a single Release.
void GameFixture::Hold(int key) { heldKeys.insert(key); }

void GameFixture::Release(int key) { heldKeys.erase(key); }

void GameFixture::Press(int key) { pressedKeys.insert(key); }

void GameFixture::HoldPadButton(int button) { heldPadButtons.insert(button); }

void GameFixture::ReleasePadButton(int button) { heldPadButtons.erase(button); }

void GameFixture::PressPadButton(int button) { pressedPadButtons.insert(button); }

void GameFixture::PressHat(int direction) { pressedHats.insert(direction); }

void GameFixture::Click() { clickPending = true; }

void GameFixture::MoveCursor(float x, float y) { cursor = {x, y}; }

// The raw states of this frame, then the edge step; one-frame presses are used up.
void GameFixture::StepInput() {
  ZEK::Input* input = ZEK::Input::Get();
  // A key in either set is down. Pressing one that is already held changes nothing, as its raw
  // state stays 1 and no new edge arises.
  for (int key = 0; key < ZEK::Input::kKeys; ++key)
    input->keys[key] = heldKeys.count(key) || pressedKeys.count(key) ? 1 : 0;
  for (int button = 0; button < ZEK::kPadButtons; ++button)
    input->joyButtons[button] = heldPadButtons.count(button) || pressedPadButtons.count(button) ? 1 : 0;
  for (int hat = 0; hat < ZEK::Input::kHats; ++hat) input->hats[hat] = pressedHats.count(hat) ? 1 : 0;
  input->mouseButtons[0] = clickPending ? 1 : 0;
  // The old position is saved before the new one is written. After MoveCursor(40, 0) from the
  // centre, the first frame has prevCursorX 0 and cursorX 40, the next has 40 in both.
  input->prevCursorX = input->cursorX;
  input->prevCursorY = input->cursorY;
  input->cursorX = cursor.x;
  input->cursorY = cursor.y;
  input->StepStates();
  pressedKeys.clear();
  pressedPadButtons.clear();
  pressedHats.clear();
  clickPending = false;
}

// A second call drops what is left of the first script. With {3, 7} the source answers 3, then 7,
// then -1 from there on; a -1 inside the script uses up a place and leaves that draw to the seeded
// generator.
void GameFixture::ScriptRandom(std::vector<int> draws) {
  scriptedDraws = std::move(draws);
  nextDraw = 0;
  // Used up, the source answers -1: the seeded generator draws.
  ZEK::SetRandom15Source([this] { return nextDraw < scriptedDraws.size() ? scriptedDraws[nextDraw++] : -1; });
}

// nextDraw stops at the size, so the unsigned difference cannot wrap: five draws with two used
// leave 3.
std::size_t GameFixture::ScriptedDrawsLeft() const { return scriptedDraws.size() - nextDraw; }

void GameFixture::SendStarted(ZEK::ICollider* a, ZEK::ICollider* b) { DeliverPair<ZEK::OnCollisionStartedEvent>(a, b); }

void GameFixture::SendPersisted(ZEK::ICollider* a, ZEK::ICollider* b) {
  DeliverPair<ZEK::OnCollisionPersistedEvent>(a, b);
}

void GameFixture::SendExit(ZEK::ICollider* a, ZEK::ICollider* b) { DeliverPair<ZEK::OnCollisionExitEvent>(a, b); }

void GameFixture::SendStartedTo(ZEK::GameObject* object, ZEK::ICollider* other) {
  Deliver<ZEK::OnCollisionStartedEvent>(object, other);
}

}  // namespace GameTest
