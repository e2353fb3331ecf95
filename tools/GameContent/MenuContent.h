#pragma once
// The menus' content for the levels that other parts of the game assemble:
// the pause spaces every play level takes in, and the resource list entries
// a level with menus needs (what its objects name, and the hovered pictures
// the menu code switches to).
//
// AddPauseSpaces appends "Pause", "ControlsMenu", "OptionsMenu", "QuitMenu"
// and "RestartMenu" to the scene, each with a camera of its own that draws
// over the game without clearing it; call it after the level's own spaces, so
// the pages are drawn last. The objects belong to their spaces. The pages are
// written visible: the pause menu hides them at level start.
#include <string>
#include <vector>

namespace ZEK {
class Scene;
}

namespace GameContent {

void AddPauseSpaces(ZEK::Scene& scene);

// The resource keys the scene names (pictures, sounds, skeletons, tile maps), each once in
// key order, with the "_Active" twin of every "_Default" picture, less the resources every level
// holds (Tools::Level::CommonResources). What WriteResourceList takes as its extra list.
std::vector<std::string> MenuResources(const ZEK::Scene& scene);

}  // namespace GameContent
