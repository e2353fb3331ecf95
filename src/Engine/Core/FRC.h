#pragma once
// The frame-rate controller: measures every frame on the monotonic clock,
// sleeps away the rest of the target frame (whole milliseconds, truncated) and
// publishes frameTime, the dt every system reads in the next frame. Nothing
// clamps frameTime. A registry singleton; clock and sleep can be replaced
// (tests advance a clock of their own and record the sleeps).
#include <cstdint>
#include <functional>

#include "Engine/IBase.h"

namespace ZEK {

class FRC : public IBase {
  ZEK_TYPE(FRC, IBase)

 public:
  static FRC* Get();

  virtual bool Initialize();
  virtual void StartFrame();
  void EndFrame();
  double Now() const;

  // Replace the clock (seconds) and the sleep (milliseconds); empty restores the system's.
  void SetClock(std::function<double()> clockSeconds, std::function<void(int)> sleepMs);

  bool limiter = true;
  double maxFrameRate = 60.0;
  double frameRate = 60.0;
  double frameTime = 1.0 / 60.0;
  std::uint32_t frameCount = 0;
  double targetFrameTime = 1.0 / 60.0;
  double frameStart = 0.0;
  double frameEnd = 0.0;

 private:
  std::function<double()> clock;
  std::function<void(int)> sleep;
};

}  // namespace ZEK
