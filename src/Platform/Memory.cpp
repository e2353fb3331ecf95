#include "Platform/Memory.h"

#include <cstdlib>  // defines __GLIBC__ on the C library that has the settings

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ZEK {

void RetainFreedHeap() {
#if defined(__GLIBC__)
  constexpr int kRetained = 64 << 20;
  mallopt(M_TRIM_THRESHOLD, kRetained);
  // Fixed: past it, one-off big blocks still go straight to and from the system.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

void ReleaseFreedHeap() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace ZEK
