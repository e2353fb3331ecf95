#pragma once
// The level flow: a level file read into the scene and written back, a new
// level made from the template, the level list, the level change that game
// code requests (carried out at the next play-mode update), pause and resume
// by named spaces, and the named cameras with the light camera's follow step.
//
// Every operation works on the GameEditor's fields under their design names
// (levelPath, objectList, currentSpace, the named cameras, lightQueue,
// paused, playing, ...); GameEditor's members of the same names delegate
// here, and game code keeps calling those (RequestLevelChange, SetPaused,
// GetCurrentLevelName). Nothing here owns an object: the spaces do.
//
// Files: a level, level list or template that is missing or malformed gives
// one console line and the flow goes on as for a missing file (a missing
// level loads as the empty space "Main"); a list or level that failed to load
// is never overwritten; every file is written atomically.
#include <string>

namespace ZEK {

class GameEditor;

namespace Levels {

// Files (LevelFiles.cpp).
void LoadLevelList(GameEditor& editor);
void SaveLevelList(const GameEditor& editor);
// Reads the level at path into the scene (emptied by the caller) and links the cameras.
void LoadLevel(GameEditor& editor, const std::string& path);
// Writes the scene to levelPath; false when nothing was written.
bool SaveLevel(GameEditor& editor, const std::string& listEntry);
// A new level from the template and its default resource list; neither loaded nor listed.
bool CreateLevel(GameEditor& editor, const std::string& path);

// The level change (LevelChange.cpp).
void RequestLevelChange(GameEditor& editor, const std::string& path);
void ChangeLevel(GameEditor& editor, const std::string& path);
// Objects whose lights asked for it move into "Lights"; the queue is emptied.
void MoveQueuedLights(GameEditor& editor);

// Pause and resume (Pause.cpp); nothing without a space "Pause".
void SetPaused(GameEditor& editor, bool pause);

// Cameras (LevelCameras.cpp).
// Every top-level object's camera joins its space's camera list (once), its matrices updated.
void LinkLevelCameras();
// firstCamera: the camera of the first object of objectList that has one.
void FindFirstCamera(GameEditor& editor);
// lightCamera ("LightCam" in "Lights"), gameCamera ("camera1" in the first space) and
// screenQuadCamera ("ScreenQuad Camera" in "ScreenQuad"); none where missing.
void FindNamedCameras(GameEditor& editor);
// The light camera takes the game camera's position, rotation, view and viewport.
void FollowGameCamera(GameEditor& editor);

}  // namespace Levels

// Points the graphics system's current shaders at the built-in pairs and links the
// Line, TextureMap, VertexColor, Color and Font programs from what is loaded.
void LoadDefaultShaders();

// A name typed in the editor that becomes a file name: not empty, no '/', '\' or "..".
bool IsSafeFileName(const std::string& name);

}  // namespace ZEK
