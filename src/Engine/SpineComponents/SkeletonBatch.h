#pragma once
// Turns a posed skeleton into triangle vertices, without GL: every region and
// mesh attachment in draw order, coloured by its slot, with texture
// coordinates flipped to the engine's bottom-up rows. Runs of attachments on
// the same page texture form one batch, written into `model` from index 0;
// `flush` draws each batch. A batch stays below model.size() vertices: an
// attachment that does not fit is left out while smaller later ones may still
// go in. Attachments without a page texture and other kinds are skipped.
#include <functional>
#include <vector>

#include "Engine/Graphics/Model.h"

namespace spine {
class Skeleton;
}

namespace ZEK {

class Texture;

// Draws the first count vertices of the model with texture (count may be 0); the caller zeroes nothing.
using SkeletonFlush = std::function<void(Texture* texture, int count)>;

// Returns how many batches with at least one vertex were flushed.
int GatherSkeleton(spine::Skeleton& skeleton, std::vector<Vertex>& model, std::vector<Vertex>& scratch,
                   const SkeletonFlush& flush);

}  // namespace ZEK
