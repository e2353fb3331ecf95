/*
 * Connects a game object to the AudioManager: it finds the sound resource for a file name, plays
 * it from the object's position and keeps track of the voices it started. A voice record can be
 * handed to another sound at any time, so each one is remembered together with the channel it had,
 * and is only touched while the two still match. The fields hold the settings for the next play,
 * while a current voice holds the live values, which saving and the inspector prefer.
 */
#include "Engine/Audio/Emitter.h"

#include <imgui.h>

#include <algorithm>

#include "Engine/Audio/AudioManager.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Core/Diagnostics.h"
#include "Engine/Editor/OpenFileDialog.h"
#include "Engine/Json.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"

using namespace ZEK;

namespace {

struct Point {
  float x = 0.0f, y = 0.0f;
};

Point WorldXY(const TransformComp* transform) {
  return transform ? Point{transform->world.position.x, transform->world.position.y} : Point{};
}

std::string FileNameOf(const std::string& path) {
  const FilePath split(path.c_str());
  return split.name + split.extension;
}

}  // namespace

Emitter::Emitter() = default;

Emitter::~Emitter() { StopLoopingVoices(); }

// Folders in the given name are ignored: "C:\music\a.mp3" becomes ".\data\Sounds\a.mp3".
std::string Emitter::SoundPathFor(const std::string& filename) { return ".\\data\\Sounds\\" + FileNameOf(filename); }

AudioVoice* Emitter::GetCurrentVoice() const {
  // The record's channel changes when it is played again, which ends the match. After a sound has
  // merely finished, the record is still returned until that reuse.
  return currentVoice && currentVoice->channel == currentChannel ? currentVoice : nullptr;
}

AudioVoice* Emitter::Play() {
  Sound* held = sound ? sound->Get() : nullptr;
  if (!held) return nullptr;
  // An emitter made during play has had no level start to find its transform.
  if (!ownTransform && owner) ownTransform = dynamic_cast<TransformComp*>(owner->FindComponent("TransformComp"));
  const Point source = WorldXY(ownTransform);
  // Stays at the origin for an effect that has no listener transform.
  Point listener;
  if (listenerTransform)
    listener = WorldXY(listenerTransform);
  else if (IsMusic && ownTransform)
    listener = source;  // music is never panned
  AudioManager& manager = *AudioManager::Get();
  // A refusal leaves currentVoice null, but earlier plays remain in the started list, so their
  // loops can still be stopped.
  currentVoice = manager.Play(held, source.x, source.y, listener.x, listener.y);
  if (!currentVoice) return nullptr;
  currentChannel = currentVoice->channel;
  // The level comes from the manager's volume for music or effects, not from the Volume field.
  if (currentVoice->HasChannel()) currentVoice->SetVolume(IsMusic ? manager.musicVolume : manager.effectsVolume);
  manager.ListVoice(currentVoice, IsMusic);
  if (currentVoice->HasChannel()) {
    currentVoice->SetPaused(Paused);
    // Needed even when Looped is false, because the manager starts every voice as an endless loop.
    currentVoice->SetLooping(Looped);
  }
  // Drops plays whose record has since been reused, including an older play on the record just
  // taken. Other entries stay, as several sounds of one emitter can overlap.
  std::erase_if(started, [](const auto& entry) { return entry.first->channel != entry.second; });
  started.emplace_back(currentVoice, currentChannel);
  return currentVoice;
}

void Emitter::SetLooping(bool loop) {
  AudioVoice* voice = GetCurrentVoice();
  if (voice && voice->HasChannel())
    voice->SetLooping(loop);
  else
    Looped = loop;
}

void Emitter::StopLoopingVoices() {
  for (const auto& [voice, channel] : started)
    if (voice->channel == channel && voice->looping) voice->Stop();
  started.clear();
}

// A loop must not outlive its object; a one-shot plays out and is recycled as usual
// (pausing it would keep its voice busy for the rest of the level).
void Emitter::Shutdown() {
  StopLoopingVoices();
  if (!currentVoice) Paused = true;
}

void Emitter::OnLevelStart() {
  ownTransform = owner ? dynamic_cast<TransformComp*>(owner->FindComponent("TransformComp")) : nullptr;
  if (PlayOnInit) Play();
}

void Emitter::ChangeAudio(const std::string& path) {
  Filename = path;
  sound = ResourceManager::Get()->GetResource<Sound>(SoundPathFor(path));
}

void Emitter::ToJson(json& out) const {
  // While this voice is ours, its live volume, pause and loop state are written in place of the
  // fields.
  const AudioVoice* voice = GetCurrentVoice();
  out["Name"] = "Emitter";
  out["Filename"] = Filename;
  out["Volume"] = voice ? voice->volume : Volume;
  out["Paused"] = voice ? voice->paused : Paused;
  out["Looped"] = voice ? voice->looping : Looped;
  out["Play on init"] = PlayOnInit;
  out["Is music"] = IsMusic;
}

void Emitter::FromJson(const json& in) {
  // Each read gets the field's current value as its fallback.
  SetName(ReadString(in, "Name", GetName()).c_str());
  Filename = ReadString(in, "Filename", Filename);
  // An emitter without a file gets its sound from game code.
  sound = Filename.empty() ? nullptr : ResourceManager::Get()->GetResource<Sound>(SoundPathFor(Filename));
  Volume = ReadFloat(in, "Volume", Volume);
  Paused = ReadBool(in, "Paused", Paused);
  Looped = ReadBool(in, "Looped", Looped);
  PlayOnInit = ReadBool(in, "Play on init", PlayOnInit);
  IsMusic = ReadBool(in, "Is music", IsMusic);
}

void Emitter::Inspect() {
  AudioVoice* voice = GetCurrentVoice();
  // Shown in percent: a stored 0.5 appears as 50, and a slider at 30 is stored as 0.3.
  float volume = (voice ? voice->volume : Volume) * 100.0f;
  bool paused = voice ? voice->paused : Paused;
  bool looped = voice ? voice->looping : Looped;
  const ImVec4 cyan(0.0f, 1.0f, 1.0f, 1.0f);
  ImGui::TextColored(cyan, "AudioFile:");
  if (sound) {
    ImGui::SameLine();
    const Sound* held = sound->Peek();
    ImGui::TextColored(cyan, "%s", held ? FileNameOf(held->path).c_str() : "no files loaded");
  }
  ImGui::SameLine();
  if (ImGui::Button("Change Audio")) {
    FileDialogResult chosen;
    if (OpenFileDialog(chosen, "Select Audio file", "*.mp3; *.wav") && chosen.HasPath()) ChangeAudio(chosen.Take());
  }
  ImGui::SliderFloat("Volume", &volume, 0.0f, 100.0f, "%.3f");
  ImGui::Checkbox("Paused", &paused);
  ImGui::Checkbox("Looped", &looped);
  ImGui::Checkbox("Play on init", &PlayOnInit);
  ImGui::Checkbox("Is music", &IsMusic);
  // Written back on every call, so inspecting an emitter copies the live voice's state into its
  // fields.
  Paused = paused;
  Looped = looped;
  Volume = volume / 100.0f;
  if (voice && voice->HasChannel()) {
    voice->SetVolume(Volume);
    voice->SetPaused(paused);
    voice->SetLooping(looped);
  }
  // Stays the last step, because no member may be touched once the component is gone.
  if (ImGui::Button("Remove component") && owner)
    owner->RemoveComponent(owner->FindComponent("Emitter"));  // deletes this
}
