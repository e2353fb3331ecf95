#pragma once
// The Scene owns the ordered spaces of the current level and reads and writes
// the level file {"Spaces": [...]}. Spaces are deleted only by Reset (which
// leaves a lone "Main"); the destructor releases the array alone, since the
// spaces' components may reach systems that are already gone at exit.
// A registry singleton (Scene::Get).
#include <string>
#include <vector>

#include "Engine/IBase.h"
#include "Engine/Scene/Space.h"

namespace ZEK {

class Scene : public IBase {
  ZEK_TYPE(Scene, IBase)

 public:
  static Scene* Get();
  ~Scene() override = default;

  // First space, in scene order, named exactly name; null when none.
  Space* FindSpace(const char* name) const;
  // The space of that name, created at the end of the order when missing.
  Space* AddSpace(const char* name);
  // Deletes every space with its objects (queued ones included), then creates "Main".
  void Reset();
  // The first space in scene order ("Main" after every Reset); null when there is none.
  Space* FirstSpace() const { return spaces.empty() ? nullptr : spaces.front(); }
  // A copy, so callers may walk it while spaces are added.
  std::vector<Space*> GetSpaces() const { return spaces; }

  void ToJson(json& out) const override;
  // Reads every space entry into the space of its name; nothing without "Spaces".
  void FromJson(const json& in) override;
  // Registers every object below root in space's name index, children before their parent.
  void RegisterObjectNames(Space* space, GameObject* root);

  // Resets the scene and reads the level file. A file that cannot be opened or
  // parsed prints one line, leaves only "Main" and answers false.
  bool ReadLevelFile(const std::string& path);
  // The level file's text: DumpJson of ToJson's tree, written without building the tree.
  std::string LevelText() const;
  // Writes LevelText atomically; false with one line on failure.
  bool WriteLevelFile(const std::string& path) const;

  std::vector<Space*> spaces;
};

}  // namespace ZEK
