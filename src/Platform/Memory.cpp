#include "Platform/Memory.h"

#include <cstdlib>  // defines __GLIBC__ on the C library that has the settings

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ZEK {

namespace {

constexpr int kRetained = 64 << 20;
constexpr int kBigBlock = 32 << 20;
constexpr int kReturned = 256 << 10;

}  // namespace

void RetainFreedHeap() {
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, kRetained);
  // Fixed: past it, one-off big blocks still go straight to and from the system.
  mallopt(M_MMAP_THRESHOLD, kBigBlock);
#endif
}

void ReleaseFreedHeap() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

HeapReturnedWhileAlive::HeapReturnedWhileAlive() {
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, kReturned);
#endif
}

HeapReturnedWhileAlive::~HeapReturnedWhileAlive() {
  ReleaseFreedHeap();
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, kRetained);
#endif
}

}  // namespace ZEK
