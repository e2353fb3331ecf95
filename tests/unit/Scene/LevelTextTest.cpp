// The streamed level file must be byte for byte the dump of the scene's tree.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "Engine/Json.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/Files.h"
#include "Probes.h"

using namespace ZEK;

namespace {

// Writes nested values of every kind, and strings that need escaping or replacing.
class Nested : public IComp {
  ZEK_TYPE(Nested, IComp)

 public:
  // The name is fixed here, so what SetName stores on a Nested does not reach the output.
  void ToJson(json& out) const override {
    out["Name"] = "Nested \"quoted\" \\ back";
    out["Tiles"] = json::array({json::object({{"x", 1}, {"Y", -2}}), json::array(), json::object()});
    out["Empty"] = json::object();
    out["Nothing"] = nullptr;
    // JSON has no literal for this, so the streamed text and the dump must agree on a substitute.
    out["NotANumber"] = std::nan("");
    // 18446744073709551615 fits neither a signed 64-bit integer nor, exactly, a double, so a
    // detour through either would show.
    out["Huge"] = std::numeric_limits<std::uint64_t>::max();
    out["Tiny"] = 1e-9f;
    out["Third"] = 1.0f / 3.0f;
    // The visible characters make 12 bytes; the length of 13 takes in the terminating zero, so the
    // string ends in an embedded NUL.
    out["Bytes"] = std::string("ok \xff\xfe end\t\n\x01", 13);
    out["Ünïcode ☃"] = "снег";
  }
};

// A special object: a class with an object form of its own.
class Marker : public GameObject {
  ZEK_TYPE(Marker, GameObject)

 public:
  void ToJson(json& out) const override {
    GameObject::ToJson(out);
    out["Kind"] = "marker";
  }
};

// Without made, the factory supplies a plain GameObject; without under, the object hangs directly
// from the space, which is itself a GameObject. The parent owns the result.
GameObject* AddObject(Space* space, const char* name, GameObject* under = nullptr, GameObject* made = nullptr) {
  GameObject* object = made ? made : Factory::Get()->Create<GameObject>();
  object->SetName(name);
  object->space = space;
  (under ? under : static_cast<GameObject*>(space))->AddChild(object);
  return object;
}

void RichLevel(Scene* scene) {
  Space* main = scene->FindSpace("Main");
  GameObject* room = AddObject(main, "Room");
  room->tag = "tab\there";
  room->archetypeName = "Room";
  auto* t = room->AddComponent<TransformComp>();
  t->SetName("Transform");
  t->SetPosition({0.1f, -12345.678f, 0.5f});
  t->SetScale({-3.0f, 1e7f});
  t->FlipX = true;
  room->AddComponent<Nested>()->SetName("Nested");
  // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 cannot continue it, so the name is invalid
  // text.
  GameObject* torch = AddObject(main, "Torch \xc3\x28", room);
  AddObject(main, "Bare", torch);
  AddObject(main, "Special", room, new Marker)->AddComponent<SceneTest::Probe>()->SetName("p");
  AddObject(main, "Empty");
  scene->AddSpace("HUD \"top\"")->enabled = false;
  Space* lights = scene->AddSpace("Lights");
  AddObject(lights, "Lamp")->AddComponent<SceneTest::Probe>()->SetName("lamp");
}

}  // namespace

TEST(LevelText, StreamedFileIsTheDumpOfTheTree) {
  SceneTest::RegisterProbes();
  Factory::Get()->Register("Nested", new TCreator<Nested>());
  const std::pair<const char*, std::function<void(Scene*)>> levels[] = {
      {"lone Main", [](Scene*) {}},
      {"no spaces",
       [](Scene* scene) {
         // The pointers dangle after this loop, so the list has to be cleared before anything
         // walks the scene.
         for (Space* space : scene->spaces) delete space;
         scene->spaces.clear();
       }},
      {"rich", RichLevel},
  };
  for (const auto& [label, build] : levels) {
    SCOPED_TRACE(label);
    Scene* scene = Scene::Get();
    scene->Reset();
    build(scene);
    json tree = json::object();
    scene->ToJson(tree);
    EXPECT_EQ(scene->LevelText(), DumpJson(tree));
  }
  // The scene still holds the last level built. "rich" must stay last in the table, as the marker
  // looked for below exists only there.
  ASSERT_TRUE(Scene::Get()->WriteLevelFile("LevelText.json"));
  std::string text;
  ASSERT_TRUE(ReadTextFile("LevelText.json", text));
  EXPECT_EQ(text, Scene::Get()->LevelText());
  EXPECT_NE(text.find("\"Kind\": \"marker\""), std::string::npos);  // the special object wrote its own form
  SceneTest::ClearScene();
}

TEST(LevelText, KeysThatNeedEscapingAreEscaped) {
  std::string text;
  JsonTextWriter out(text);
  out.Text("{");
  out.Key("plain", 0, true);
  out.Value(1, kJsonIndent);
  // The writer emits keys in call order, which must match the dump's. These three are in the same
  // order by insertion and by byte value.
  out.Key("say \"hi\"\n", 0, false);
  out.Value(json::array({true}), kJsonIndent);
  out.Key("\xff", 0, false);
  out.Value(json::object(), kJsonIndent);
  out.CloseObject(0, false);
  json tree = {{"plain", 1}, {"say \"hi\"\n", {true}}, {"\xff", json::object()}};
  EXPECT_EQ(text, DumpJson(tree));
}
