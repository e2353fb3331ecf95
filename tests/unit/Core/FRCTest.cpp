// Frame pacing on a clock the test advances: the frame's work and the sleep both move it.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/FRC.h"

namespace ZEK {
namespace {

class FRCTest : public testing::Test {
 protected:
  void SetUp() override {
    frc.Initialize();
    frc.SetClock([this] { return now; },
                 [this](int ms) {
                   sleeps.push_back(ms);
                   now += ms / 1000.0 + overshoot;
                 });
    now = 1000.0;
  }

  // One frame of the run loop: start time, `work` seconds of work, end.
  void Frame(double work) {
    frc.frameStart = frc.Now();
    now += work;
    frc.EndFrame();
  }

  FRC frc;
  double now = 0.0;
  double overshoot = 0.0;
  std::vector<int> sleeps;
};

}  // namespace

TEST_F(FRCTest, StartsAtOneSixtiethAndSleepsTheTruncatedRest) {
  EXPECT_DOUBLE_EQ(frc.frameTime, 1.0 / 60.0);
  EXPECT_DOUBLE_EQ(frc.frameRate, 60.0);
  EXPECT_TRUE(frc.limiter);
  overshoot = 0.0002;
  Frame(0.005);  // 11.67 ms left: sleeps 11
  ASSERT_EQ(sleeps, std::vector<int>{11});
  EXPECT_NEAR(frc.frameTime, 0.005 + 0.011 + 0.0002, 1e-9);
  EXPECT_NEAR(frc.frameRate, 1.0 / frc.frameTime, 1e-9);
  EXPECT_EQ(frc.frameCount, 1u);
}

TEST_F(FRCTest, NoSleepUnderOneMillisecondOfSlack) {
  const double slacks[] = {0.0009, 0.0005, 0.0};
  for (double slack : slacks) {
    sleeps.clear();
    Frame(1.0 / 60.0 - slack);
    EXPECT_TRUE(sleeps.empty()) << slack;
    EXPECT_NEAR(frc.frameTime, 1.0 / 60.0 - slack, 1e-9);
  }
}

TEST_F(FRCTest, LongFramesAreMeasuredAndNeverClamped) {
  Frame(0.040);
  EXPECT_TRUE(sleeps.empty());
  EXPECT_NEAR(frc.frameTime, 0.040, 1e-9);
  EXPECT_NEAR(frc.frameRate, 25.0, 1e-6);
  Frame(3.5);  // a level load
  EXPECT_NEAR(frc.frameTime, 3.5, 1e-9);
  EXPECT_TRUE(sleeps.empty());
}

TEST_F(FRCTest, GameplayReadsThePreviousFramesTime) {
  // What a behaviour reads during frame N is frame N-1's time, sleep included; frame 1 reads 1/60.
  std::vector<double> readByGameplay;
  const double work[] = {0.002, 0.030, 0.004};
  for (double w : work) {
    readByGameplay.push_back(frc.frameTime);
    Frame(w);
  }
  readByGameplay.push_back(frc.frameTime);
  EXPECT_DOUBLE_EQ(readByGameplay[0], 1.0 / 60.0);
  EXPECT_NEAR(readByGameplay[1], 0.002 + 0.014, 1e-9);  // slept 14 of the 14.67 ms left
  EXPECT_NEAR(readByGameplay[2], 0.030, 1e-9);
  EXPECT_NEAR(readByGameplay[3], 0.004 + 0.012, 1e-9);
}

TEST_F(FRCTest, LimiterOffNeverSleeps) {
  frc.limiter = false;
  Frame(0.001);
  EXPECT_TRUE(sleeps.empty());
  EXPECT_NEAR(frc.frameTime, 0.001, 1e-9);
}

TEST_F(FRCTest, StartFrameEndsThePreviousFrameAfterTheFirst) {
  frc.StartFrame();
  EXPECT_EQ(frc.frameCount, 1u);
  EXPECT_DOUBLE_EQ(frc.frameStart, now);
  now += 0.020;
  frc.StartFrame();
  EXPECT_EQ(frc.frameCount, 2u);
  EXPECT_NEAR(frc.frameTime, 0.020, 1e-9);
}

TEST(FRCClock, SystemClockAdvances) {
  FRC frc;
  const double a = frc.Now();
  const double b = frc.Now();
  EXPECT_GE(b, a);
  EXPECT_GT(a, 0.0);
}

}  // namespace ZEK
