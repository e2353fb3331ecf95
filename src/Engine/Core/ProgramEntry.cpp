#include "Engine/Core/ProgramEntry.h"

#include "Engine/Core/BareGameState.h"
#include "Engine/Core/MainEngine.h"
#include "Engine/SingletonRegistry.h"
#include "Platform/InstanceLock.h"
#include "Platform/Random.h"
#include "Platform/SdlInit.h"

namespace ZEK {
namespace {

IGameState* CreateGameState() { return new BareGameState(); }  // new EditorLevel

}  // namespace

int RunProgram(bool startPlaying) {
  if (!AcquireInstanceLock("Evrin Of Karvos")) return 1;
  StartSDL();  // a failure shows up as the window's own failure below
  MainEngine* engine = MainEngine::Get();
  if (engine->Initialize()) engine->Run(CreateGameState(), startPlaying);
  SingletonRegistry::DestroyAll();
  StopSDL();
  return 0;
}

}  // namespace ZEK
