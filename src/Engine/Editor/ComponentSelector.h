#pragma once
// The component selector's fixed list of component names and the adding of a
// component by list entry to the editor's selection. Every kind is made
// through the Factory by its type name; the entry also names the component.
// A kind the selection already has is not added twice (except "Emitter").
// A kind the Factory cannot make gives one console line and changes nothing.
// Components added here are owned by the selection.
#include <string>
#include <vector>

namespace ZEK {

class GameEditor;
class IComp;

// The 50 entries, in the selector's order.
const std::vector<std::string>& ComponentSelectorNames();
// The type name an entry makes: "Transform" makes a TransformComp, "Collider" an ICollider.
std::string ComponentTypeOfEntry(const std::string& entry);
// Entries before this index are drawn in the text colour, the rest in green.
constexpr int kFirstGameComponentEntry = 7;

// Appends the entries to editor.componentNames.
void FillComponentNames(GameEditor& editor);

// Adds the kind of componentNames[index] to the selection; the new component, or
// null when nothing was added (no selection, bad index, kind present, unknown kind).
IComp* AddComponentByName(GameEditor& editor, int index);

// "Add Selected Component": refuses a SkeletonAnimComp on an object without a
// SkeletonRenderable with the "Component Error" box, else AddComponentByName.
IComp* AddSelectedComponent(GameEditor& editor, int index);

}  // namespace ZEK
