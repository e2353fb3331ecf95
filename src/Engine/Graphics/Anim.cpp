/*
 * Reads an animation descriptor's lines into two file names and holds the one load hook shared by
 * the whole program.
 */
#include "Engine/Graphics/Anim.h"

#include "Platform/Files.h"

namespace ZEK {

void Anim::LoadFromFile(const char* path) {
  if (!path) return;
  std::string text;
  if (!ReadTextFile(path, text)) return;
  bool first = true;
  for (std::string& line : SplitLines(text)) {
    if (line.empty()) continue;
    if (first) {
      atlasFile = std::move(line);
      first = false;
    } else {
      skeletonFile = std::move(line);
    }
  }
}

namespace {
// Being a function-local static, the hook is constructed on first use, even during static
// initialisation.
AnimLoadHook& Hook() {
  static AnimLoadHook hook;
  return hook;
}
}  // namespace

void SetAnimLoadHook(AnimLoadHook hook) { Hook() = std::move(hook); }
const AnimLoadHook& GetAnimLoadHook() { return Hook(); }

}  // namespace ZEK
