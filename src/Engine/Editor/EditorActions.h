#pragma once
// What the editor's menu bar and windows do, apart from their widgets, so it
// can be run and tested without drawing: level creation and switching, asset
// loading, starting play, the space list's load and delete, hierarchy drops
// and tile-map sizes. Each action reports its outcome in the editor's console
// and returns whether it was carried out; refused input changes nothing.
#include <string>

namespace ZEK {

class GameEditor;
class GameObject;

// The resource path "Load Asset" requests for a chosen file: folder by exact
// extension + file name; empty for any other extension.
std::string AssetResourcePath(const std::string& chosenPath);
// "Load Asset": the dialog, then the load; the console line tells the outcome.
bool LoadAsset(GameEditor& editor);

// "Create new level" with editor.ui.newLevelName: refuses an unsafe name and one
// already in the level list, on disk in the list file, or as a level file.
bool CreateNewLevel(GameEditor& editor);
// "Load Level": tears the edited level down and loads entry for editing.
void LoadLevelForEditing(GameEditor& editor, const std::string& entry);
// "PLAY" and F5.
void StartPlay(GameEditor& editor);

// "Load Space" and "Delete Space" with a scene space index; false when refused.
bool LoadSpace(GameEditor& editor, int index);
bool DeleteSpace(GameEditor& editor, int index);

// A hierarchy drop: dragged becomes target's last child. Refused (false) onto
// itself, onto one of its descendants, or when either is missing.
bool ReparentObject(GameObject* dragged, GameObject* target);

// Tile-map window inputs: positive rows and columns, sizes at least one cell each
// way, and at most kMaxTileMapCells cells. False with the reason otherwise.
constexpr long long kMaxTileMapCells = 1 << 20;
bool ValidTileMapSize(int width, int height, int rows, int columns, std::string& why);

// "Create TileMap" with the window's inputs (reset afterwards): a "TileMap" object in the
// current space, or under the selection while a child map is pending. False when refused.
bool CreateTileMapObject(GameEditor& editor);

// The archetype list's "Create": a disabled instance of the archetype in the current space
// at the editor camera, listed with its tree and started. Null when nothing was made.
GameObject* InstantiateArchetype(GameEditor& editor, const std::string& name);
// The inspector's "Save archetype": the selection saved under its own name; the
// instances in the current space are read again. False when refused.
bool SaveSelectionAsArchetype(GameEditor& editor);

// "Create new space": the space of that name (made when missing) gets a new camera object.
bool CreateSpaceWithCamera(GameEditor& editor, const std::string& name);

}  // namespace ZEK
