#pragma once
// Heap tuning for frame-rate work. A software rasteriser allocates megabytes of
// binning memory each frame and frees it when the frame is drawn; by default the
// C library hands that memory back to the system at once, and the next frame
// faults it in again page by page. RetainFreedHeap keeps up to 64 MB of freed
// heap for reuse. Safe to call more than once; does nothing where the C
// library has no such setting.
namespace ZEK {

void RetainFreedHeap();

}  // namespace ZEK
