/*
 * Turns asset paths into objects wrapped as named resources. An importer creates its object, fills
 * it by loading, compiling, linking or generating, and passes it to Wrap. Textures can split this
 * in two, with Prepare decoding the file and ImportPrepared building the texture from the result.
 * Program imports depend on state held by Graphics, so the wanted shader pair must be current
 * before the import runs.
 */
#include "Engine/Graphics/Importers/GraphicsImporters.h"

#include <string>

#include "Engine/Graphics/Anim.h"
#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Model.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/ShaderProgram.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/ResourceManager/ResourceManager.h"

namespace ZEK {

namespace {

// Names the object and wraps it under the same name.
template <class T>
IResource* Wrap(T* object, const std::string& name) {
  object->SetName(name.c_str());
  auto* wrapper = new TResource<T>(object);
  wrapper->SetName(name.c_str());
  return wrapper;
}

std::string ExtensionOf(const char* path) { return FilePath(path).extension; }

// Puts the current shader of one stage into the program's slot for that stage.
void TakeCurrentShader(ShaderProgram& program, TResource<Shader>* resource) {
  Shader* shader = resource ? resource->Get() : nullptr;
  // The stage indexes the program's shaders array, so a value outside the two known stages must
  // not get through.
  if (!shader || shader->stage < Shader::kVertex || shader->stage > Shader::kFragment) return;
  // Detach runs while the slot still holds the old shader; after the assignment it would find the
  // new one there.
  program.Detach(shader->stage);
  program.shaders[shader->stage] = shader;
}

}  // namespace

// The folder is dropped, so files with the same name in different folders give the same resource
// name.
std::string ResourceFileName(const char* path) {
  FilePath split(path);
  return split.name + split.extension;
}

TextureImporter* TextureImporter::Get() {
  static TextureImporter* importer = new TextureImporter();
  return importer;
}

namespace {

// Carries the decoded pixels from Prepare to ImportPrepared, which recognises them by this type.
struct PreparedImage : PreparedFile {
  DecodedImage image;
};

}  // namespace

// A null prepared file makes ImportPrepared read the path itself, so both routes share one body.
IResource* TextureImporter::Import(const char* path) { return ImportPrepared(path, nullptr); }

bool TextureImporter::WantsPrepare(const char* path) { return path != nullptr; }

// The result is non-null whatever the decode gave, so ImportPrepared then takes the LoadDecoded
// branch and does not go back to the file.
std::unique_ptr<PreparedFile> TextureImporter::Prepare(const char* path) {
  auto prepared = std::make_unique<PreparedImage>();
  prepared->image = DecodeImageFile(path);
  return prepared;
}

IResource* TextureImporter::ImportPrepared(const char* path, std::unique_ptr<PreparedFile> prepared) {
  auto* texture = new Texture();
  // Wrap sets the same name, but only after loading; set here, it is already in place while the
  // loader runs.
  texture->SetName(ResourceFileName(path).c_str());
  // The cast gives null both for a missing prepared file and for one of another type, and either
  // falls back to loading from the path.
  if (auto* image = dynamic_cast<PreparedImage*>(prepared.get()))
    texture->LoadDecoded(std::move(image->image));
  else
    texture->LoadFromFile(path);
  return Wrap(texture, ResourceFileName(path));
}

const char* TextureImporter::GetResourceTypeName() { return GetTypeName<Texture>().c_str(); }

ShaderImporter* ShaderImporter::Get() {
  static ShaderImporter* importer = new ShaderImporter();
  return importer;
}

IResource* ShaderImporter::Import(const char* path) {
  if (!path) return nullptr;
  auto* shader = new Shader();
  shader->SetName(ResourceFileName(path).c_str());
  // Only an exact ".frag" selects the fragment stage; every other extension compiles as a vertex
  // shader.
  shader->SetStage(ExtensionOf(path) == ".frag" ? Shader::kFragment : Shader::kVertex);
  shader->Compile(path);
  return Wrap(shader, ResourceFileName(path));
}

const char* ShaderImporter::GetResourceTypeName() { return GetTypeName<Shader>().c_str(); }

ShaderProgramImporter* ShaderProgramImporter::Get() {
  static ShaderProgramImporter* importer = new ShaderProgramImporter();
  return importer;
}

// The path supplies only the name. Linking hangs on the vertex shader alone: without one the
// program comes back wrapped but unlinked, while a missing fragment shader does not stop Link.
IResource* ShaderProgramImporter::Import(const char* path) {
  auto* program = new ShaderProgram();
  Graphics* graphics = Graphics::Get();
  TakeCurrentShader(*program, graphics->currentFragmentShader);
  if (graphics->currentVertexShader && graphics->currentVertexShader->Peek()) {
    TakeCurrentShader(*program, graphics->currentVertexShader);
    program->Link();
  }
  return Wrap(program, ResourceFileName(path));
}

const char* ShaderProgramImporter::GetResourceTypeName() { return GetTypeName<ShaderProgram>().c_str(); }

ModelImporter* ModelImporter::Get() {
  static ModelImporter* importer = new ModelImporter();
  return importer;
}

IResource* ModelImporter::Import(const char* path) {
  auto* model = new Model();
  AppendUnitQuad(*model);
  // AppendUnitQuad fills only CPU memory, so Upload has to follow it.
  model->Upload();
  return Wrap(model, ResourceFileName(path));
}

const char* ModelImporter::GetResourceTypeName() { return GetTypeName<Model>().c_str(); }

AnimImporter* AnimImporter::Get() {
  static AnimImporter* importer = new AnimImporter();
  return importer;
}

IResource* AnimImporter::Import(const char* path) {
  auto* anim = new Anim();
  anim->SetName(ResourceFileName(path).c_str());
  anim->LoadFromFile(path);
  // Runs after loading, so the hook sees the filled object, and before the wrapper exists; an
  // unset hook is skipped.
  if (const AnimLoadHook& hook = GetAnimLoadHook()) hook(*anim);
  return Wrap(anim, ResourceFileName(path));
}

void RegisterAssetImporters() {
  ResourceManager* manager = ResourceManager::Get();
  manager->RegisterImporter(".png", TextureImporter::Get());
  manager->RegisterImporter(".jpg", TextureImporter::Get());
  manager->RegisterImporter(".model", ModelImporter::Get());
  manager->RegisterImporter(".anim", AnimImporter::Get());
}

}  // namespace ZEK
