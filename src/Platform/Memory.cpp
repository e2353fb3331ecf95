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
  // Fixed, and past the rasteriser's blocks (64 KB): a level's pictures, sounds and file
  // bytes go straight to and from the system, so they never split the heap into holes.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void ReleaseFreedHeap() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace ZEK
