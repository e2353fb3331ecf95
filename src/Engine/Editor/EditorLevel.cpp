/*
 * Passes each phase of the editor state on to the single GameEditor, after Load has registered the
 * importers. Rendering goes from editor to overlay to leftover debug lines, with the buffer swap
 * last.
 */
#include "Engine/Editor/EditorLevel.h"

#include "Engine/Audio/AudioImporter.h"
#include "Engine/Editor/GUI.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/DebugLines.h"
#include "Engine/Graphics/GraphicsOps.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/SpineComponents/SpineAsset.h"
#include "Platform/GLWindow.h"

void EditorLevel::Load() {
  ZEK::AudioImporter::Register();  // ".mp3", ".wav"
  ZEK::RegisterAssetImporters();   // ".png", ".jpg", ".model", ".anim"
  ZEK::InstallSpineAnimHook();     // ".anim" descriptors share their parsed skeletons
}

void EditorLevel::Initialize() { ZEK::GameEditor::Get()->Initialize(); }

void EditorLevel::Update() { ZEK::GameEditor::Get()->Update(); }

void EditorLevel::Render() {
  ZEK::GameEditor::Get()->Render();
  ZEK::GUI::Get()->RenderDrawData();
  // Clears depth left by earlier drawing, so it cannot hide the lines flushed next.
  ZEK::ClearDepth();
  ZEK::FlushDebugLines(nullptr);
  ZEK::SwapGLWindow();
}

void EditorLevel::Free() { ZEK::GameEditor::Get()->Free(); }
