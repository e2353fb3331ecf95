/*
 * Builds the world that the level tests run in and the level files they load. The engine systems
 * are reached through process-wide Get calls, so Levels empties them both before and after a test.
 * SetUp fetches the editor after ResetWorld, because that call destroys the previous one. Level
 * texts are nested from the inside out, objects into a space and spaces into a level; WriteLevel
 * stores the result and returns the path to hand to the editor.
 */
#pragma once
// Shared set-up of the level tests: a fresh editor and an empty scene per
// test, the creators the fixtures' level files name, and small file helpers.
// Every file lives in the scratch copy of data/.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Engine/Core/Input.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Light.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Logic/LogicSystem.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/Files.h"
#include "Scratch.h"

namespace LevelsTest {

// Binary mode keeps line ends as given, so texts can be compared byte for byte. The folder must
// already exist, since ofstream does not create one.
inline void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

inline std::string ReadText(const std::string& path) {
  std::string text;
  ZEK::ReadTextFile(path, text);
  return text;
}

// These names must match the "_type" values in the level texts, including the components that
// tests pass in as extra.
inline void RegisterFixtureCreators() {
  ZEK::Factory* factory = ZEK::Factory::Get();
  factory->Register("TransformComp", new ZEK::TCreator<ZEK::TransformComp>());
  factory->Register("Camera", new ZEK::TCreator<ZEK::Camera>());
  factory->Register("Renderable", new ZEK::TCreator<ZEK::Renderable>());
  factory->Register("Light", new ZEK::TCreator<ZEK::Light>());
}

// One object entry of a level file: a transform and, optionally, more components.
inline std::string ObjectJson(const std::string& name, const std::string& space, const std::string& extra = "",
                              const std::string& children = "") {
  // Names are pasted in without escaping, so they must not contain quotes or backslashes. extra
  // holds complete component objects, separated by commas when there are several.
  std::string text = "{\"name\":\"" + name + "\",\"Parent Space\":\"" + space +
                     "\",\"components\":[{\"_type\":\"TransformComp\",\"Name\":\"Transform\"}";
  if (!extra.empty()) text += "," + extra;
  text += "]";
  if (!children.empty()) text += ",\"children\":[" + children + "]";
  return text + "}";
}

inline std::string CameraJson() { return "{\"_type\":\"Camera\",\"Name\":\"Camera\"}"; }

inline std::string SpaceJson(const std::string& name, const std::string& children) {
  return "{\"name\":\"" + name + "\",\"children\":[" + children + "]}";
}

inline std::string LevelJson(const std::string& spaces) { return "{\"Spaces\":[" + spaces + "]}"; }

class Levels : public testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    RegisterFixtureCreators();
    editor = ZEK::GameEditor::Get();
    // Tests begin in play mode; those about editing switch it off themselves.
    editor->playing = true;
    ZEKTest::RecordedBoxes().clear();
  }
  void TearDown() override { ResetWorld(); }

  // The editor goes first and the scene last, so the systems have dropped their lists by the time
  // the scene is reset.
  static void ResetWorld() {
    ZEK::GameEditor::Destroy();
    ZEK::LogicSystem::Get()->RemoveAll();
    ZEK::PhysicsSystem::Get()->ClearBodies();
    ZEK::CollisionSystem::Get()->ClearColliders();
    ZEK::Graphics::Get()->ClearRenderLists();
    ZEK::Scene::Get()->Reset();
  }

  // Writes data/Levels/<name>.json and answers its path.
  static std::string WriteLevel(const std::string& name, const std::string& text) {
    const std::string path = "data/Levels/" + name + ".json";
    WriteText(path, text);
    return path;
  }

  // Looks the space up on each call, so it follows a level change where a kept pointer would not.
  // Inside the fixture this name hides the type, which is why the type is written ZEK::Space.
  static ZEK::Space* Space(const char* name) { return ZEK::Scene::Get()->FindSpace(name); }

  ZEK::GameEditor* editor = nullptr;
};

}  // namespace LevelsTest
