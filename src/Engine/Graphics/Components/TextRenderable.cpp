#include "Engine/Graphics/Components/TextRenderable.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>

#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Model.h"
#include "Engine/Graphics/ShaderProgram.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Json.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Platform/MessageBox.h"

namespace ZEK {
namespace {

ZKGfxFont* gameFont = nullptr;
constexpr std::size_t kEditBufferSize = 150;

}  // namespace

void TextRenderable::SetGameFont(ZKGfxFont* font) { gameFont = font; }
ZKGfxFont* TextRenderable::GetGameFont() { return gameFont; }

TextRenderable::TextRenderable() : minFilter(GL_LINEAR), magFilter(GL_LINEAR) {}

// The holder only refers to the model; the unique pointers free both, and the base leaves the lists.
TextRenderable::~TextRenderable() { model = nullptr; }

void TextRenderable::ToJson(json& out) const {
  out["Name"] = "TextRenderable";
  out["Texture Name"] = textureName;
  out["Text"] = text;
  out["ObjectColorR"] = tint[0];
  out["ObjectColorG"] = tint[1];
  out["ObjectColorB"] = tint[2];
  out["ObjectColorA"] = tint[3];
  out["IsInverted"] = IsInverted;
}

void TextRenderable::FromJson(const json& in) {
  name = ReadString(in, "Name", name);
  text = ReadString(in, "Text", text);
  const char* keys[4] = {"ObjectColorR", "ObjectColorG", "ObjectColorB", "ObjectColorA"};
  for (int i = 0; i < 4; ++i) tint[i] = ReadFloat(in, keys[i], tint[i]);
  IsInverted = ReadBool(in, "IsInverted", IsInverted);
  font = gameFont;
  textureName = ReadString(in, "Texture Name", textureName);
  ResourceManager* manager = ResourceManager::Get();
  texture = manager->GetResource<Texture>(textureName);
  if (!texture || texture->IsEmpty()) {
    ShowMessageBox("Loading Error!", "Image with name: " + textureName + " is not loaded", MessageBoxButtons::Ok);
    texture = manager->GetResource<Texture>(kDefaultImage);
  }
  minFilter = magFilter = GL_LINEAR;
}

void TextRenderable::Start() {
  if (owner && owner->space) {
    Graphics::RenderList& list = Graphics::Get()->GetRenderList(owner->space);
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  }
  // One model for the component's life: a restarted text reuses it instead of leaking one.
  if (!textModel) {
    textModel = std::make_unique<Model>();
    textModelHolder = std::make_unique<TResource<Model>>(textModel.get());
  }
  model = textModelHolder.get();
  shaderProgram = ResourceManager::Get()->GetResource<ShaderProgram>(kFontProgram);
  RebuildMesh();
}

void TextRenderable::SetText(const std::string& newText) {
  if (newText == text) return;
  text = newText;
  if (textModel) RebuildMesh();
}

void TextRenderable::RebuildMesh() {
  textModel->vertices.clear();
  ComputeTextMesh(text.c_str(), font, textModel.get());
  textModel->Upload();
}

void TextRenderable::Render(Camera* camera) {
  if (!Visible || !GLReady()) return;
  // The filters belong to the atlas, so bind it before setting them.
  Texture* atlas = texture ? texture->Peek() : nullptr;
  if (atlas && atlas->glTexture != 0) {
    glBindTexture(GL_TEXTURE_2D, atlas->glTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
  }
  if (textModel) textModel->polygonMode = Model::kFilled;
  Renderable::Render(camera);
  // A core context accepts only both faces here.
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void TextRenderable::Inspect() {
  char buffer[kEditBufferSize] = {};
  std::strncpy(buffer, text.c_str(), kEditBufferSize - 1);
  ImGui::PushItemWidth(150);
  // Only an edit replaces the text: a longer text must not be cut to the buffer by being shown.
  const bool edited = ImGui::InputTextMultiline(" Text", buffer, kEditBufferSize);
  ImGui::PopItemWidth();
  if (edited) SetText(buffer);
  ImGui::NewLine();
  ImGui::ColorEdit4("Sprite Color", tint);
  ImGui::Checkbox("Inverse", &IsInverted);
  if (ImGui::Button("Remove Component")) {
    GameObject* object = owner;
    if (!object) return;
    Space* first = Scene::Get()->spaces.empty() ? nullptr : Scene::Get()->spaces.front();
    Graphics::Get()->RemoveObject(object, first);
    // Deletes this component: nothing of it may be touched afterwards.
    object->RemoveComponent(object->FindComponent("TextRenderable"));
  }
}

}  // namespace ZEK
