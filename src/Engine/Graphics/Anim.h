#pragma once
// The descriptor of one Spine animation (".anim"): the atlas file name (line 1)
// and the skeleton JSON file name (the last later line), both relative to
// "data/Spine/". Carriage returns are stripped and empty lines ignored, so a
// CRLF file or one with a trailing blank line reads the same. A missing file
// leaves both names empty. The Spine data is built later through the load hook.
#include <functional>
#include <string>

#include "Engine/IBase.h"

namespace ZEK {

class Anim : public IBase {
  ZEK_TYPE(Anim, IBase)

 public:
  void LoadFromFile(const char* path);

  std::string atlasFile;
  std::string skeletonFile;
};

// Called with every Anim the importer has read; the Spine integration builds its data here.
using AnimLoadHook = std::function<void(Anim&)>;
void SetAnimLoadHook(AnimLoadHook hook);
const AnimLoadHook& GetAnimLoadHook();

}  // namespace ZEK
