#pragma once
// Objects with Spine components in a fresh scene, and a small character of
// our own written into the scratch data folder ("data/Spine/SpineCompsTest/"):
// two atlas pages (copies of the white default image), regions "a" and "b" on
// pages one and two, animations "idle" and "wave" (1 s each). Descriptors are
// imported through the ResourceManager under ".\data\Spine\<name>".
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Graphics/Anim.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Engine/SpineComponents/SpineAsset.h"
#include "Platform/Files.h"

namespace SpineCompsTest {

inline const std::string kFolder = "data/Spine/SpineCompsTest/";

inline void Write(const std::string& path, const std::string& text) {
  ASSERT_TRUE(ZEK::WriteFileAtomic(path, text)) << path;
}

inline std::string TestAtlas() {
  std::string text;
  for (const char* page : {"pageA.png", "pageB.png"}) {
    text += std::string("\n") + page + "\nsize: 64,64\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    text += std::string(page[4] == 'A' ? "a" : "b") +
            "\n  rotate: false\n  xy: 0, 0\n  size: 64, 64\n  orig: 64, 64\n  offset: 0, 0\n  index: -1\n";
  }
  return text;
}

inline std::string TestSkeleton() {
  nlohmann::ordered_json rotate =
      nlohmann::ordered_json::array({{{"time", 0}, {"angle", 0}}, {{"time", 1}, {"angle", 90}}});
  nlohmann::ordered_json skeleton = {
      {"skeleton", {{"spine", "3.8.99"}}},
      {"bones", {{{"name", "root"}}, {{"name", "crosshair"}, {"parent", "root"}, {"x", 10}}}},
      {"slots",
       {{{"name", "a"}, {"bone", "root"}, {"attachment", "a"}},
        {{"name", "b"}, {"bone", "root"}, {"attachment", "b"}}}},
      {"skins",
       {{{"name", "default"},
         {"attachments",
          {{"a", {{"a", {{"x", -40}, {"width", 100}, {"height", 100}}}}},
           {"b", {{"b", {{"x", 40}, {"width", 100}, {"height", 100}}}}}}}}}},
      {"animations",
       {{"idle", {{"bones", {{"root", {{"rotate", rotate}}}}}}},
        {"wave", {{"bones", {{"crosshair", {{"rotate", rotate}}}}}}}}}};
  return skeleton.dump();
}

// Writes the test character as "<name>.anim" with its atlas and skeleton.
inline void WriteTestCharacter(const std::string& name) {
  std::filesystem::create_directories(kFolder);
  std::string white;
  ASSERT_TRUE(ZEK::ReadTextFile("data/Images/Default.png", white));
  Write(kFolder + "pageA.png", white);
  Write(kFolder + "pageB.png", white);
  Write(kFolder + name + ".atlas", TestAtlas());
  Write(kFolder + name + ".json", TestSkeleton());
  Write("data/Spine/" + name + ".anim", "SpineCompsTest/" + name + ".atlas\nSpineCompsTest/" + name + ".json\n");
}

inline std::string Key(const std::string& descriptor) { return ZEK::SkeletonAnimComp::kDescriptorFolder + descriptor; }

inline void ImportDescriptor(const std::string& descriptor) {
  ZEK::RegisterAssetImporters();
  ZEK::ResourceManager::Get()->Load(Key(descriptor).c_str(), true);
}

class SpineCompsTest : public testing::Test {
 protected:
  void SetUp() override { ZEK::Scene::Get()->Reset(); }
  void TearDown() override {
    ZEK::Scene::Get()->Reset();
    ZEK::SetAnimLoadHook(nullptr);
    ZEK::ReleaseSpineAssets();
  }

  static ZEK::Space* Main() { return ZEK::Scene::Get()->spaces.front(); }

  // An object in "Main" with a transform and, when descriptor is set, a SkeletonAnimComp reading it.
  static ZEK::GameObject* MakeObject(const char* descriptor) {
    auto* object = new ZEK::GameObject();
    object->SetName("spine");
    object->space = Main();
    Main()->AddChild(object);
    object->AddComponent<ZEK::TransformComp>();
    if (descriptor) object->AddComponent<ZEK::SkeletonAnimComp>()->SkelAnimName = descriptor;
    return object;
  }

  template <class T>
  static T* Add(ZEK::GameObject* object) {
    T* component = object->AddComponent<T>();
    component->Initialize();
    return component;
  }

  static ZEK::SkeletonAnimComp* Anim(ZEK::GameObject* object) { return object->GetComponent<ZEK::SkeletonAnimComp>(); }

  static void StartAll(ZEK::GameObject* object) {
    for (ZEK::IComp* component : object->components) component->Initialize();
    for (ZEK::IComp* component : object->components) component->Start();
  }
};

}  // namespace SpineCompsTest
