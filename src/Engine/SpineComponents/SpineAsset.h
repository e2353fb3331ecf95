#pragma once
// The parsed files of one character: an atlas (with its page textures) and
// the skeleton data read through it at one JSON scale. Assets are immutable
// once built and shared: every SpineData that loads the same atlas and
// skeleton files at the same scale gets the same asset while the two files'
// texts are unchanged (page images are not compared). A changed file is
// parsed again; holders of the old asset keep it until they let go. An asset
// lives while anyone holds it.
// The .anim importer's hook (InstallSpineAnimHook) parses each descriptor's
// files when the descriptor is imported and keeps that asset until
// ReleaseSpineAssets, so objects created later share it instead of parsing.
// Loading fails (null, nothing kept) when either file cannot be read or the
// skeleton is not valid Spine JSON; no message is shown.
#include <memory>
#include <string>

#include "Platform/Spine/Atlas.h"
#include "Platform/Spine/SkeletonData.h"

namespace ZEK {

// One skeleton unit of the exported JSON becomes this many world units.
inline constexpr float kSpineJsonScale = 0.0028f;

struct SpineAsset {
  // Declared first so it is destroyed last: the skeleton data's attachments point into it.
  std::unique_ptr<spine::Atlas> atlas;
  std::unique_ptr<spine::SkeletonData> skeletonData;
};

// The shared asset of these two files at this scale, parsed when needed.
std::shared_ptr<SpineAsset> AcquireSpineAsset(const std::string& skeletonPath, const std::string& atlasPath,
                                              float scale);

// The files a descriptor names, under "data/Spine/".
std::string SpineFilePath(const std::string& fileName);

// Makes the .anim importer parse each descriptor's files (kSpineJsonScale) and keep the asset.
void InstallSpineAnimHook();
// Lets go of the assets the hook keeps (the textures go when the last holder lets go).
// Call before the GL context is destroyed.
void ReleaseSpineAssets();

}  // namespace ZEK
