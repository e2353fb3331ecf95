#pragma once
// Heap tuning for frame-rate work. A software rasteriser allocates megabytes of
// binning memory each frame and frees it when the frame is drawn; by default the
// C library hands that memory back to the system at once, and the next frame
// faults it in again page by page. RetainFreedHeap keeps up to 64 MB of freed
// heap for reuse. Safe to call more than once; does nothing where the C
// library has no such setting.
//
// What a level frees is another matter: its pictures, sounds and parsed files
// leave holes all over the heap that the next level's blocks only partly
// fill, so each change would keep a megabyte or more for the rest of the run.
// ReleaseFreedHeap hands every free page back to the system (the next frames
// fault their binning memory in again); the level change calls it. Big blocks
// stay in the heap: sent to the system, each new picture's buffers would be
// faulted in afresh, a level change taking a third longer.
//
// Loading a level's files on worker threads leaves their buffers in the
// workers' heaps, whose free tops malloc_trim does not hand back: each change
// would keep more. While a HeapReturnedWhileAlive lives (the level change),
// every heap gives its free top back as soon as a big block is freed into it;
// at its end the rest goes back (ReleaseFreedHeap) and freed heap is retained
// again. One at a time, on the program thread.
namespace ZEK {

void RetainFreedHeap();
void ReleaseFreedHeap();

class HeapReturnedWhileAlive {
 public:
  HeapReturnedWhileAlive();
  ~HeapReturnedWhileAlive();
  HeapReturnedWhileAlive(const HeapReturnedWhileAlive&) = delete;
  HeapReturnedWhileAlive& operator=(const HeapReturnedWhileAlive&) = delete;
};

}  // namespace ZEK
