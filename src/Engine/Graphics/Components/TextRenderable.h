#pragma once
// A drawable string in the baked game font (HUD and menu texts). The font is
// not owned: FromJson takes the game font registered with SetGameFont (the
// editor's baked ZKGfxFont); code that builds a text sets `font` before Start.
// The component owns its text model and the holder the inherited model field
// points at: Start makes them once (a later Start reuses them), SetText
// rebuilds the mesh, and both are freed with the component. The atlas
// texture and the Font program belong to the ResourceManager. Without a font
// the mesh stays empty (and ComputeTextMesh reports it); an empty font draws
// nothing.
#include <memory>
#include <string>

#include "Engine/Graphics/Components/Renderable.h"

namespace ZEK {

struct ZKGfxFont;

class TextRenderable : public Renderable {
  ZEK_TYPE(TextRenderable, Renderable)

 public:
  static constexpr const char* kFontProgram = ".\\data\\Shaders\\Font.shader";
  static constexpr const char* kDefaultImage = ".\\data\\Images\\Default.png";

  // The game font FromJson hands every text; null until the editor has baked it.
  static void SetGameFont(ZKGfxFont* font);
  static ZKGfxFont* GetGameFont();

  TextRenderable();
  ~TextRenderable() override;

  void ToJson(json& out) const override;
  void FromJson(const json& in) override;
  void Start() override;
  void Inspect() override;
  void Render(Camera* camera) override;

  // Rebuilds the mesh when the text changes; the same text touches nothing.
  void SetText(const std::string& newText);
  const std::string& GetText() const { return text; }
  Model* GetTextModel() const { return textModel.get(); }

  ZKGfxFont* font = nullptr;
  int minFilter;
  int magFilter;

 private:
  void RebuildMesh();

  std::unique_ptr<Model> textModel;
  std::unique_ptr<TResource<Model>> textModelHolder;
  std::string text;
};

}  // namespace ZEK
