#pragma once
// Drives the real programs under the X server: start one, wait for its window
// and its exit, send keys and clicks with xdotool, read screen pixels with
// ImageMagick, and find where a level's object is on the window.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace ZEKTest {

inline const std::string kGameProgram = std::string(ZEK_BINARY_DIR) + "/EvrinOfKarvos";
inline const std::string kEditorProgram = std::string(ZEK_BINARY_DIR) + "/ZEKEditor";

int Shell(const std::string& command);
std::string Output(const std::string& command);

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);
pid_t StartProgram(const std::string& program);
// The exit code, or -1 when the process has not ended within the time.
int WaitForExit(pid_t pid, std::chrono::milliseconds limit);
void KillProgram(pid_t pid);

// Both programs title their window "Evrin Of Karvos".
bool WaitForWindow(std::chrono::milliseconds limit);
// Focuses the window and holds the keys (xdotool names, "ctrl+n" or "alt F4") long enough for one update.
void PressKeys(const std::string& keys);
// Alt+F4 until the program ends (a slow start-up may still be loading at the first press).
int QuitWithAltF4(pid_t pid);

// Focuses the window, holds the keys (xdotool names) for that long, and lets them go.
void HoldKeys(const std::string& keys, std::chrono::milliseconds duration);

// The red channel of a screen pixel, -1 when the screen could not be read.
int ScreenRed(int x, int y);
// The mean red channel of a screen rectangle, -1 when the screen could not be read.
int ScreenMeanRed(int x, int y, int width, int height);

// The screen rectangle scaled down to 32 by 18 grey pixels, row by row; empty when it could not be read.
std::vector<int> ScreenThumbnail(int x, int y, int width, int height);
// The mean absolute difference of two thumbnails (0 to 255); -1 when either is empty or they differ in size.
double ThumbnailDifference(const std::vector<int>& a, const std::vector<int>& b);

// The game window's client size; false when there is no window.
bool WindowSize(int& width, int& height);
// The pointer to (x, y) of the window (pixels from its top-left corner), moved so the window
// sees motion; then, for a click, the left button held long enough for one update.
void MoveMouseInWindow(int x, int y);
void ClickMouse();

// Where the object of that name (in any space of the level file) is drawn in a window of that
// size, through the first camera of its space (a level's cameras cover the whole window).
// False when the file, the object or the camera is missing.
bool ObjectOnScreen(const std::string& levelFile, const std::string& object, int screenWidth, int screenHeight, int& x,
                    int& y);

}  // namespace ZEKTest
