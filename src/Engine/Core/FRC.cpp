/*
 * Measures and limits the frame rate. StartFrame first closes the previous frame through EndFrame,
 * so a frame lasts from one StartFrame to the next, including any sleep the limiter adds.
 */
#include "Engine/Core/FRC.h"

#include <algorithm>

#include "Engine/SingletonRegistry.h"
#include "Platform/Clock.h"

namespace ZEK {

FRC* FRC::Get() { return RegistrySingleton<FRC>(); }

bool FRC::Initialize() {
  maxFrameRate = 60.0;
  frameRate = 60.0;
  frameCount = 0;
  frameTime = 1.0 / 60.0;
  targetFrameTime = 1.0 / 60.0;
  return true;
}

void FRC::StartFrame() {
  if (frameCount != 0)
    EndFrame();
  else
    frameCount = 1;
  frameStart = Now();
}

void FRC::EndFrame() {
  frameEnd = Now();
  frameTime = frameEnd - frameStart;
  if (limiter) {
    // Truncated toward zero: under a millisecond of slack there is no sleep at all.
    const double slack = (targetFrameTime - frameTime) * 1000.0;
    // With a target of 16.67 ms and 10 ms used, the slack of 6.67 becomes a 6 ms sleep. The upper
    // bound keeps the value within an int.
    const int ms = slack >= 1.0 ? static_cast<int>(std::min(slack, 1e9)) : 0;
    if (ms > 0) {
      if (sleep)
        sleep(ms);
      else
        SleepMilliseconds(ms);
      // Measured again so that the frame time and rate include the sleep.
      frameEnd = Now();
      frameTime = frameEnd - frameStart;
    }
  }
  frameCount += 1;
  frameRate = 1.0 / frameTime;
}

double FRC::Now() const { return clock ? clock() : ClockSeconds(); }

void FRC::SetClock(std::function<double()> clockSeconds, std::function<void(int)> sleepMs) {
  clock = std::move(clockSeconds);
  sleep = std::move(sleepMs);
}

}  // namespace ZEK
