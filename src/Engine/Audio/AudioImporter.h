#pragma once
// Imports ".mp3" and ".wav" files as TResource<Sound> named "<base><ext>".
// A static-pointer singleton, never deleted. Import returns null when there is
// no audio system, the sound limit is reached or the file is not a sound (the
// AudioManager prints why).
#include "Engine/ResourceManager/IResourceImporter.h"

namespace ZEK {

class AudioImporter : public IResourceImporter {
  ZEK_TYPE(AudioImporter, IResourceImporter)

 public:
  static AudioImporter* Get();
  IResource* Import(const char* path) override;
  const char* GetResourceTypeName() override;
  // The file is decoded ahead when no live Sound shares it; the sound is made in ImportPrepared.
  bool WantsPrepare(const char* path) override;
  std::unique_ptr<PreparedFile> Prepare(const char* path) override;
  IResource* ImportPrepared(const char* path, std::unique_ptr<PreparedFile> prepared) override;
  // Registers the importer for ".mp3" and then ".wav".
  static void Register();
};

}  // namespace ZEK
