#pragma once
// The monotonic clock the frame pacing reads and the sleep it uses.
namespace ZEK {

// Seconds of the monotonic counter, whole seconds split off first so the
// fraction keeps full precision however long the machine has been up.
double ClockSeconds();

// Sleeps at least ms milliseconds; nothing for ms <= 0.
void SleepMilliseconds(int ms);

}  // namespace ZEK
