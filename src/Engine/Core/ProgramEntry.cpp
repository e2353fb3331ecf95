/*
 * Brackets one blocking call to the engine's run loop with start-up and shutdown. The instance
 * lock comes first, so a refused start has nothing to undo. The window icon is set between
 * Initialize and Run, and a missing or undecodable image does not stop the start.
 */
#include "Engine/Core/ProgramEntry.h"

#include <stb/stb_image.h>

#include <string>

#include "Engine/Core/MainEngine.h"
#include "Engine/Editor/EditorLevel.h"
#include "Engine/SingletonRegistry.h"
#include "Platform/Files.h"
#include "Platform/GLWindow.h"
#include "Platform/InstanceLock.h"
#include "Platform/Random.h"
#include "Platform/SdlInit.h"

namespace ZEK {
namespace {

const char* const kWindowIcon = "data/Images/WindowIcon.png";

void GiveWindowIcon() {
  std::string bytes;
  if (!ReadTextFile(kWindowIcon, bytes)) return;  // a missing icon leaves the desktop's default
  int width = 0, height = 0, channels = 0;
  // The last argument asks stb_image for four channels whatever the file holds, so SetWindowIcon
  // gets four bytes per pixel.
  unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!pixels) return;
  SetWindowIcon(pixels, width, height);
  stbi_image_free(pixels);
}

}  // namespace

int RunProgram(bool startPlaying) {
  if (!AcquireInstanceLock("Evrin Of Karvos")) return 1;
  StartSDL();  // a failure shows up as the window's own failure below
  MainEngine* engine = MainEngine::Get();
  if (engine->Initialize()) {
    GiveWindowIcon();
    engine->Run(new EditorLevel(), startPlaying);
  }
  // A failed Initialize skips the run but still comes through here and returns 0.
  SingletonRegistry::DestroyAll();
  StopSDL();
  return 0;
}

}  // namespace ZEK
