/*
 * Deleting a Sound gives up its use of the shared samples through the AudioManager.
 */
#include "Engine/Audio/Sound.h"

#include "Engine/Audio/AudioManager.h"

Sound::~Sound() { ZEK::AudioManager::Get()->ForgetSound(path, sound); }
