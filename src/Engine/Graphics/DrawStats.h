#pragma once
// Counters of the draw calls GL was asked for, one-by-one and batched alike,
// since whoever reads them last reset them (tests, benchmarks, the editor's
// statistics). Process-wide; never reset by the engine itself.
#include <cstdint>

namespace ZEK {

struct DrawStats {
  std::uint64_t drawCalls = 0;
  // Quads drawn by the batched draws among them, and of those the ones drawn without the
  // depth test because it could not change a pixel.
  std::uint64_t batchedQuads = 0;
  std::uint64_t quadsWithoutDepthTest = 0;
};

DrawStats& GetDrawStats();

}  // namespace ZEK
