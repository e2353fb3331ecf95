#pragma once
// One running copy per user session. The lock is an abstract Unix socket bound
// under the given name; the kernel drops it when the process ends, however it
// ends, so a crashed copy never leaves a stale lock. The process holds it from
// the first successful call to its end.
namespace ZEK {

// True when this process now holds the lock of name (or already held it);
// false when another process holds it.
bool AcquireInstanceLock(const char* name);

}  // namespace ZEK
