/*
 * Runs programs as child processes and works on them from outside, through shell commands: xdotool
 * for the window, keys and mouse, ImageMagick for the pixels of the screen. Waiting for a window
 * or an exit goes through one polling loop, and what the tools print is captured as text and
 * parsed. A started process has to be reaped, either by the wait that sees its exit or by the
 * kill. Apart from this, a level's JSON is read to work out where an object appears, which needs
 * no running program.
 */
#include "ProgramDriver.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

namespace ZEKTest {

// Gives the raw status of std::system, not the command's exit code, so compare it with 0 only: an
// exit code of 1 arrives as 256 on Linux.
int Shell(const std::string& command) { return std::system(command.c_str()); }

// A command that cannot be started gives an empty string, the same as one that prints nothing; the
// parsers below take both as a failed read.
std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
  }
  return text;
}

// The time is checked only between tries, so a slow condition can overrun the limit. The steady
// clock keeps the wait right when the system time is changed.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// Returns -1 when the fork fails. A program that cannot be executed still yields a pid here and
// shows up later as exit code 127.
pid_t StartProgram(const std::string& program) {
  const pid_t pid = fork();
  if (pid == 0) {
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit skips the exit handlers and buffered output that the
    // child copied from the test process.
    _exit(127);
  }
  return pid;
}

// Seeing the exit also reaps the child, so after a result of 0 or more the pid must not be waited
// for or killed again.
int WaitForExit(pid_t pid, std::chrono::milliseconds limit) {
  int code = -1;
  WaitUntil(
      [&] {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) != pid) return false;
        // A death by signal becomes 128 plus its number, as in a shell: SIGKILL (9) gives 137,
        // which cannot be confused with the -1 of a timeout.
        code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
      },
      limit);
  return code;
}

// The pid must be that of a live or unreaped child: kill with -1 would signal every process the
// user may signal. The blocking wait leaves no zombie behind.
void KillProgram(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

bool WaitForWindow(std::chrono::milliseconds limit) {
  return WaitUntil([] { return Shell("xdotool search --name '^Evrin Of Karvos$' > /dev/null 2>&1") == 0; }, limit);
}

namespace {

void FocusWindow() { Shell("xdotool search --name '^Evrin Of Karvos$' windowfocus --sync > /dev/null 2>&1"); }

}  // namespace

void HoldKeys(const std::string& keys, std::chrono::milliseconds duration) {
  FocusWindow();
  std::istringstream split(keys);
  // Builds the release order by putting each key in front, so the last key pressed is let go
  // first: "alt F4" is released as "F4 alt".
  std::string up, key;
  while (split >> key) up = key + " " + up;
  Shell("xdotool keydown " + keys + " && sleep " + std::to_string(duration.count() / 1000.0) + " && xdotool keyup " +
        up);
}

void PressKeys(const std::string& keys) { HoldKeys(keys, std::chrono::milliseconds(300)); }

// Waits up to five seconds after each of three presses. On -1 the process is still unreaped and
// the caller has to kill it.
int QuitWithAltF4(pid_t pid) {
  int code = -1;
  for (int attempt = 0; attempt < 3 && code < 0; ++attempt) {
    PressKeys("alt F4");
    code = WaitForExit(pid, std::chrono::seconds(5));
  }
  return code;
}

int ScreenRed(int x, int y) {
  const std::string text = Output("import -window root -crop 1x1+" + std::to_string(x) + "+" + std::to_string(y) +
                                  " -depth 8 txt:- 2>/dev/null");
  // The first line is a header, so the search starts at its end: in "0,0: (12,34,56)" the number
  // after the bracket is 12. With empty output both searches find nothing and the result is -1.
  const std::size_t open = text.find('(', text.find('\n'));
  return open == std::string::npos ? -1 : std::atoi(text.c_str() + open + 1);
}

int ScreenMeanRed(int x, int y, int width, int height) {
  const std::string crop =
      std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(x) + "+" + std::to_string(y);
  // import crops the grab; convert averages it into one pixel.
  const std::string text = Output("import -window root -crop " + crop +
                                  " -depth 8 miff:- 2>/dev/null | convert - -scale '1x1!' -depth 8 txt:- 2>/dev/null");
  const std::size_t open = text.find('(', text.find('\n'));
  return open == std::string::npos ? -1 : std::atoi(text.c_str() + open + 1);
}

std::vector<int> ScreenThumbnail(int x, int y, int width, int height) {
  const std::string crop =
      std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(x) + "+" + std::to_string(y);
  // A plain-text grey map: "P2", its width, height and maximum, then the pixels.
  std::istringstream text(Output("import -window root -crop " + crop +
                                 " -depth 8 miff:- 2>/dev/null | convert - -scale '32x18!' -colorspace Gray"
                                 " -depth 8 -compress none pgm:- 2>/dev/null"));
  std::string magic;
  int columns = 0, rows = 0, maximum = 0;
  // A failed grab leaves no text, so the first extraction already fails. The size check ties the
  // result to 576 pixels, which keeps thumbnails comparable with each other.
  if (!(text >> magic >> columns >> rows >> maximum) || magic != "P2" || columns * rows != 32 * 18) return {};
  std::vector<int> pixels(static_cast<std::size_t>(columns * rows));
  for (int& pixel : pixels)
    if (!(text >> pixel)) return {};
  return pixels;
}

double ThumbnailDifference(const std::vector<int>& a, const std::vector<int>& b) {
  // A negative result cannot be taken for 0, which means two equal pictures. For {10, 20} and {13,
  // 20} the sum is 3 and the mean 1.5.
  if (a.empty() || a.size() != b.size()) return -1.0;
  double sum = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
  return sum / static_cast<double>(a.size());
}

bool WindowSize(int& width, int& height) {
  const std::string text = Output("xdotool search --name '^Evrin Of Karvos$' getwindowgeometry --shell 2>/dev/null");
  const std::size_t w = text.find("WIDTH="), h = text.find("HEIGHT=");
  if (w == std::string::npos || h == std::string::npos) return false;
  width = std::atoi(text.c_str() + w + 6);
  height = std::atoi(text.c_str() + h + 7);
  return width > 0 && height > 0;
}

void MoveMouseInWindow(int x, int y) {
  const std::string window = "$(xdotool search --name '^Evrin Of Karvos$' | head -1)";
  // Goes one pixel to the right of the target first, so the pointer moves even when it already
  // stands on (x, y).
  for (int dx : {1, 0}) {
    Shell("xdotool mousemove --window " + window + " " + std::to_string(x + dx) + " " + std::to_string(y) +
          " > /dev/null 2>&1");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
}

void ClickMouse() { Shell("xdotool mousedown 1 && sleep 0.25 && xdotool mouseup 1"); }

namespace {

using nlohmann::json;

// The world position (x, y) of an object's "TransformComp" (a top-level object's local values are its world's).
bool PositionOf(const json& object, float& x, float& y) {
  for (const json& component : object.value("components", json::array()))
    if (component.value("_type", "") == "TransformComp") {
      x = component.value("WorldPosX", 0.0f);
      y = component.value("WorldPosY", 0.0f);
      return true;
    }
  return false;
}

const json* FindNamed(const json& objects, const std::string& name) {
  for (const json& object : objects) {
    if (object.value("name", "") == name) return &object;
    if (const json* found = FindNamed(object.value("children", json::array()), name)) return found;
  }
  return nullptr;
}

// Looks at the given objects only, not at their children. The pointer leads into the array passed
// in, which must outlive it.
const json* FirstCamera(const json& objects) {
  for (const json& object : objects)
    for (const json& component : object.value("components", json::array()))
      if (component.value("_type", "") == "Camera") return &object;
  return nullptr;
}

}  // namespace

bool ObjectOnScreen(const std::string& levelFile, const std::string& objectName, int screenWidth, int screenHeight,
                    int& x, int& y) {
  std::ifstream in(levelFile);
  // With exceptions off, a missing or malformed file gives a discarded value, which the object
  // check below turns into false.
  const json level = json::parse(in, nullptr, false);
  if (!level.is_object()) return false;
  for (const json& space : level.value("Spaces", json::array())) {
    const json children = space.value("children", json::array());
    const json* object = FindNamed(children, objectName);
    const json* eye = FirstCamera(children);
    // A space lacking the object or a camera is passed over, since a later one may have both. Once
    // both are found, missing positions or view sizes end the search.
    if (!object || !eye) continue;
    float ox = 0, oy = 0, cx = 0, cy = 0;
    if (!PositionOf(*object, ox, oy) || !PositionOf(*eye, cx, cy)) return false;
    float viewX = 0, viewY = 0;
    for (const json& component : eye->value("components", json::array()))
      if (component.value("_type", "") == "Camera") {
        viewX = component.value("viewrectX", 0.0f);
        viewY = component.value("viewrectY", 0.0f);
      }
    if (viewX <= 0 || viewY <= 0) return false;
    // Scales the offset from the camera by pixels per world unit. With a 1920 wide window, a view
    // 960 wide and an object 100 right of the camera, x is 960 + 100 * 1920 / 960 = 1160. World y
    // grows upwards and pixel y downwards, hence the minus in the next line.
    x = static_cast<int>(static_cast<float>(screenWidth) / 2 + (ox - cx) * static_cast<float>(screenWidth) / viewX);
    y = static_cast<int>(static_cast<float>(screenHeight) / 2 - (oy - cy) * static_cast<float>(screenHeight) / viewY);
    return true;
  }
  return false;
}

}  // namespace ZEKTest
