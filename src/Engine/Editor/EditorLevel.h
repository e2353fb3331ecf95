#pragma once
// The game's one state: it registers the asset importers and hands start-up,
// every frame and shutdown to the GameEditor, then closes each frame (ImGui
// overlay, a last pass of debug lines in window pixels, the buffer swap).
// MainEngine::Run owns and deletes it. It has no type record of its own.
#include "Engine/Core/IGameState.h"

class EditorLevel : public ZEK::IGameState {
 public:
  void Load() override;
  void Initialize() override;
  void Update() override;
  void Render() override;
  void Free() override;
  void Unload() override {}
};
