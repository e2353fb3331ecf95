// The logo splashes: their timing at a fixed frame time, skipping, and their keys.
#include "../Levels/LevelsFixture.h"
#include "Engine/Core/FRC.h"
#include "Engine/Core/Input.h"
#include "Game/UI/Intros.h"

namespace LevelsTest {
namespace {

using ZEK::Intros;

constexpr double kFrame = 1.0 / 60.0;
// Eight timed steps, each of which may end a frame early or late as float timers accumulate.
constexpr double kSlack = 12 * kFrame;

class Splashes : public Levels {
 protected:
  void SetUp() override {
    Levels::SetUp();
    ZEK::FRC::Get()->frameTime = kFrame;
    ZEK::Space* main = Space("Main");
    for (const char* name : {"KQLogo", "FmodLogo", "morlLogo"}) {
      ZEK::GameObject* object = ZEK::Factory::Get()->Create<ZEK::GameObject>();
      object->SetName(name);
      object->space = main;
      main->AddChild(object);
      main->RegisterObject(object);
      logos.push_back(object->AddComponent<ZEK::Renderable>());
    }
  }
  void TearDown() override {
    ZEK::Input* input = ZEK::Input::Get();
    input->anyKeyPressed = input->anyJoystickPressed = false;
    Levels::TearDown();
  }

  // Frames until the main menu is requested (at most limit).
  int FramesUntilRequest(Intros& intros, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      intros.Update();
      if (editor->changePending) return frame;
    }
    return -1;
  }

  float Alpha(int logo) const { return logos[logo]->tint[3]; }

  std::vector<ZEK::Renderable*> logos;  // KQLogo, FmodLogo, morlLogo
};

TEST_F(Splashes, WithTheDefaultsTheMainMenuFollowsAfter45Seconds) {
  Intros intros;
  intros.OnLevelStart();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Alpha(i), 0.0f);
  const int frames = FramesUntilRequest(intros, 60 * 60);
  ASSERT_GT(frames, 0);
  // Three logos of 5 + 3 + 5 seconds and two pauses of 3.
  EXPECT_NEAR(frames * kFrame, 45.0, kSlack);
  EXPECT_EQ(editor->pendingLevelPath, "data/Levels/MainMenu.json");
}

TEST_F(Splashes, EachLogoFadesInHoldsAndFadesOutInTurn) {
  Intros intros;
  intros.OnLevelStart();
  FramesUntilRequest(intros, static_cast<int>(2.5 / kFrame));
  EXPECT_NEAR(Alpha(0), 0.5f, 0.02f);  // half-way through the first fade-in
  EXPECT_EQ(Alpha(1), 0.0f);
  FramesUntilRequest(intros, static_cast<int>(7.0 / kFrame));  // 9.5 s: fade-out, still above 1
  EXPECT_GE(Alpha(0), 1.0f);
  FramesUntilRequest(intros, static_cast<int>(3.0 / kFrame));  // 12.5 s: the last second fades
  EXPECT_NEAR(Alpha(0), 0.5f, 0.05f);
  FramesUntilRequest(intros, static_cast<int>(5.0 / kFrame));  // 17.5 s: the second logo fades in
  EXPECT_LT(Alpha(0), 0.05f);
  EXPECT_GT(Alpha(1), 0.2f);
  EXPECT_EQ(Alpha(2), 0.0f);
  EXPECT_FALSE(editor->changePending);
}

TEST_F(Splashes, AKeyOrAPadPressInTheFirstFrameSkips) {
  for (bool pad : {false, true}) {
    editor->changePending = false;
    Intros intros;
    intros.OnLevelStart();
    ZEK::Input* input = ZEK::Input::Get();
    (pad ? input->anyJoystickPressed : input->anyKeyPressed) = true;
    EXPECT_EQ(FramesUntilRequest(intros, 1), 1) << (pad ? "pad" : "key");
    EXPECT_EQ(editor->pendingLevelPath, "data/Levels/MainMenu.json");
    input->anyKeyPressed = input->anyJoystickPressed = false;
  }
}

TEST_F(Splashes, AShorterFadeTimeShortensEveryFade) {
  Intros intros;
  intros.FromJson(ZEK::json{{"KQLogoTimer", 2.0}});
  EXPECT_EQ(intros.waitTime, 3.0f);  // absent keys keep their defaults
  intros.OnLevelStart();
  const int frames = FramesUntilRequest(intros, 60 * 60);
  EXPECT_NEAR(frames * kFrame, 3 * (2.0 + 3.0 + 2.0) + 2 * 3.0, kSlack);
}

TEST_F(Splashes, TheKeysRoundTrip) {
  Intros intros;
  intros.FromJson(ZEK::json{{"KQLogoTimer", 1.5}, {"WaitTime", 0.5}, {"name", "Intros"}});
  ZEK::json out = ZEK::json::object();
  intros.ToJson(out);
  EXPECT_EQ(out,
            (ZEK::json{
                {"KQLogoTimer", 1.5}, {"WaitTime", 0.5}, {"name", "Intros"}, {"enabled", true}, {"uid", 4294967295u}}));
}

TEST_F(Splashes, MissingLogosKeepTheTiming) {
  for (ZEK::Renderable* logo : logos) ZEK::DestroyObject(logo->GetOwner(), Space("Main"));
  Space("Main")->Update();
  Intros intros;
  intros.OnLevelStart();
  EXPECT_NEAR(FramesUntilRequest(intros, 60 * 60) * kFrame, 45.0, kSlack);
}

}  // namespace
}  // namespace LevelsTest
