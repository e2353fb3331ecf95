#pragma once
// An importer turns a file into a resource wrapper. Importers are registered
// with the ResourceManager by extension (with its dot, ".png") and are not
// owned by it; they must outlive every Load call. Import returns null on failure.
//
// An importer may split Import in two so that a level's list reads its files
// side by side: Prepare reads and decodes on a worker thread and touches
// nothing shared; ImportPrepared finishes on the program thread and gives what
// Import would have given for the file (the same object, the same messages).
#include <memory>

#include "Engine/IBase.h"
#include "Engine/ResourceManager/IResource.h"

namespace ZEK {

// What Prepare made of a file, handed to ImportPrepared; the importer's own subclass.
class PreparedFile {
 public:
  virtual ~PreparedFile() = default;
};

class IResourceImporter : public IBase {
 public:
  virtual IResource* Import(const char* path) = 0;
  // The kind of object the wrappers hold ("Texture", "Sound", ...); may be null.
  virtual const char* GetResourceTypeName() = 0;

  // Program thread: whether Prepare has work for path now. By default nothing is done ahead.
  virtual bool WantsPrepare(const char*) { return false; }
  // Any thread, on a path WantsPrepare accepted; null when nothing could be made ahead.
  virtual std::unique_ptr<PreparedFile> Prepare(const char*) { return nullptr; }
  // Program thread: Import with Prepare's result for path (null: as Import).
  virtual IResource* ImportPrepared(const char* path, std::unique_ptr<PreparedFile>) { return Import(path); }
};

// Stands for every extension nobody registered: such files load as nothing.
class DefaultImporter : public IResourceImporter {
 public:
  IResource* Import(const char*) override { return nullptr; }
  const char* GetResourceTypeName() override { return nullptr; }
};

}  // namespace ZEK
