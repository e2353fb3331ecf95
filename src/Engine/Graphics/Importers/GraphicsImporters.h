#pragma once
// The importers of the graphics assets, chosen by the ResourceManager by the
// path's extension: ".png"/".jpg" textures, ".vert"/".frag" shaders, ".shader"
// programs (linked from the graphics system's current shader pair; the file is
// never read), ".model" (always the unit quad; the file is never read) and
// ".anim" descriptors. Each is a static-pointer singleton, never deleted. Every
// one always returns a wrapper named "<base><ext>" except the shader importer
// for a null path; problems inside a file are reported by the object's loader.
#include "Engine/ResourceManager/IResourceImporter.h"

namespace ZEK {

class TextureImporter : public IResourceImporter {
  ZEK_TYPE(TextureImporter, IResourceImporter)
 public:
  static TextureImporter* Get();
  IResource* Import(const char* path) override;
  const char* GetResourceTypeName() override;
  // The file is read and decoded ahead (DecodeImageFile); the GL upload stays in ImportPrepared.
  bool WantsPrepare(const char* path) override;
  std::unique_ptr<PreparedFile> Prepare(const char* path) override;
  IResource* ImportPrepared(const char* path, std::unique_ptr<PreparedFile> prepared) override;
};

class ShaderImporter : public IResourceImporter {
  ZEK_TYPE(ShaderImporter, IResourceImporter)
 public:
  static ShaderImporter* Get();
  IResource* Import(const char* path) override;
  const char* GetResourceTypeName() override;
};

class ShaderProgramImporter : public IResourceImporter {
  ZEK_TYPE(ShaderProgramImporter, IResourceImporter)
 public:
  static ShaderProgramImporter* Get();
  IResource* Import(const char* path) override;
  const char* GetResourceTypeName() override;
};

class ModelImporter : public IResourceImporter {
  ZEK_TYPE(ModelImporter, IResourceImporter)
 public:
  static ModelImporter* Get();
  IResource* Import(const char* path) override;
  const char* GetResourceTypeName() override;
};

class AnimImporter : public IResourceImporter {
  ZEK_TYPE(AnimImporter, IResourceImporter)
 public:
  static AnimImporter* Get();
  IResource* Import(const char* path) override;
  const char* GetResourceTypeName() override { return nullptr; }
};

// ".png", ".jpg", ".model" and ".anim", registered by the game state's load step
// (the shader importers are registered by the graphics start-up).
void RegisterAssetImporters();

// "<base name><extension>" of a path ("Quad.model"), as every importer names its resource.
std::string ResourceFileName(const char* path);

}  // namespace ZEK
