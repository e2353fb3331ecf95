#pragma once
// An importer turns a file into a resource wrapper. Importers are registered
// with the ResourceManager by extension (with its dot, ".png") and are not
// owned by it; they must outlive every Load call. Import returns null on failure.
#include "Engine/IBase.h"
#include "Engine/ResourceManager/IResource.h"

namespace ZEK {

class IResourceImporter : public IBase {
 public:
  virtual IResource* Import(const char* path) = 0;
  // The kind of object the wrappers hold ("Texture", "Sound", ...); may be null.
  virtual const char* GetResourceTypeName() = 0;
};

// Stands for every extension nobody registered: such files load as nothing.
class DefaultImporter : public IResourceImporter {
 public:
  IResource* Import(const char*) override { return nullptr; }
  const char* GetResourceTypeName() override { return nullptr; }
};

}  // namespace ZEK
