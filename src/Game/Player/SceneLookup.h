#pragma once
// Lookups the player's classes make every frame: objects by name in the
// scene's first space or in a named space, their drawables, the current
// level's name, a sound played through an emitter. Objects waiting for
// destruction are out of play and never answered. Nothing is kept or owned;
// every answer is null (or does nothing) when what it names is absent.
#include <string>

namespace ZEK {
class GameObject;
class Renderable;
class Space;
}  // namespace ZEK

class Emitter;

namespace PlayerScene {

// The scene's first space ("Main"), or null.
ZEK::Space* FirstSpace();
// The object registered under name in the first space, or null.
ZEK::GameObject* FindInFirstSpace(const char* name);
// The object registered under name in the space of that name, or null (no space, no object).
ZEK::GameObject* FindInSpace(const char* space, const char* name);
// The object's first drawable: its "Renderable" or any kind of one (text, skeleton).
ZEK::Renderable* DrawableOf(const ZEK::GameObject* object);
// The base name of the level being played ("Gen2", "Forge", ...).
std::string LevelName();
// Plays the sound stored under path through emitter (nothing without an emitter).
void PlaySound(Emitter* emitter, const char* path);

}  // namespace PlayerScene
