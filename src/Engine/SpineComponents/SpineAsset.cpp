/*
 * Parses pairs of Spine files and shares the results through one cache. AcquireSpineAsset reads
 * both texts on each call and runs Parse only when the cached asset is gone or a text's hash
 * differs. Cache entries hold weak pointers, so assets stay alive through their users and through
 * the kept map that the import hook fills.
 */
#include "Engine/SpineComponents/SpineAsset.h"

#include <functional>
#include <map>

#include "Engine/Graphics/Anim.h"
#include "Engine/SpineComponents/CustomTextureLoader.h"
#include "Platform/Files.h"
#include "Platform/Spine/SkeletonJson.h"

namespace ZEK {

namespace {

// The hashes belong to the texts of the last parse and count only while the weak pointer still
// locks.
struct CacheEntry {
  std::size_t atlasHash = 0, skeletonHash = 0;
  std::weak_ptr<SpineAsset> asset;
};

struct Cache {
  std::map<std::string, CacheEntry> entries;
  // Assets the import hook keeps alive, by descriptor name.
  std::map<std::string, std::shared_ptr<SpineAsset>> kept;
};

// Never destroyed: textures must not be deleted after the GL context is gone at exit.
Cache& TheCache() {
  static Cache* cache = new Cache();
  return *cache;
}

// The atlas resolves its page images against this folder: "data/Spine/hero.atlas" gives
// "data/Spine", and a bare file name gives an empty string.
std::string FolderOf(const std::string& path) {
  const std::string native = NativePath(path);
  const std::size_t slash = native.rfind('/');
  return slash == std::string::npos ? std::string() : native.substr(0, slash);
}

std::shared_ptr<SpineAsset> Parse(const std::string& skeletonText, const std::string& atlasText,
                                  const std::string& atlasPath, float scale) {
  auto asset = std::make_shared<SpineAsset>();
  asset->atlas = std::make_unique<spine::Atlas>(atlasText.data(), atlasText.size(), FolderOf(atlasPath),
                                                spine::CustomTextureLoader::Instance());
  // The reader looks attachments up in the atlas, so the atlas has to be built first.
  spine::SkeletonJson reader(asset->atlas.get());
  reader.setScale(scale);
  // The reader's error text stays inside it: a bad skeleton just leaves no data.
  asset->skeletonData.reset(reader.readSkeletonData(skeletonText));
  if (!asset->skeletonData) return nullptr;
  return asset;
}

}  // namespace

std::string SpineFilePath(const std::string& fileName) { return "data/Spine/" + fileName; }

std::shared_ptr<SpineAsset> AcquireSpineAsset(const std::string& skeletonPath, const std::string& atlasPath,
                                              float scale) {
  std::string skeletonText, atlasText;
  if (!ReadTextFile(skeletonPath, skeletonText) || !ReadTextFile(atlasPath, atlasText)) return nullptr;
  const std::hash<std::string> hash;
  // The line breaks keep the parts apart, so different pairs of paths cannot run together into the
  // same key.
  const std::string key = atlasPath + '\n' + skeletonPath + '\n' + std::to_string(scale);
  CacheEntry& entry = TheCache().entries[key];
  std::shared_ptr<SpineAsset> asset = entry.asset.lock();
  if (asset && entry.atlasHash == hash(atlasText) && entry.skeletonHash == hash(skeletonText)) return asset;
  asset = Parse(skeletonText, atlasText, atlasPath, scale);
  // After a failed parse this stores an empty pointer, so the next call parses again even with
  // unchanged texts.
  entry.asset = asset;
  entry.atlasHash = hash(atlasText);
  entry.skeletonHash = hash(skeletonText);
  return asset;
}

void InstallSpineAnimHook() {
  SetAnimLoadHook([](Anim& anim) {
    if (anim.atlasFile.empty() || anim.skeletonFile.empty()) return;
    std::shared_ptr<SpineAsset> asset =
        AcquireSpineAsset(SpineFilePath(anim.skeletonFile), SpineFilePath(anim.atlasFile), kSpineJsonScale);
    if (asset) {
      // Importing a descriptor again under the same name replaces the asset kept for it; a failed
      // import drops it.
      TheCache().kept[anim.name] = std::move(asset);
    } else {
      TheCache().kept.erase(anim.name);
    }
  });
}

void ReleaseSpineAssets() {
  TheCache().kept.clear();
  // Runs after kept is cleared, so assets held by nothing else have already expired. Entries whose
  // asset is still in use stay.
  std::erase_if(TheCache().entries, [](const auto& entry) { return entry.second.asset.expired(); });
}

}  // namespace ZEK
