/*
 * Plays the "perfect" effect whenever its object becomes enabled.
 */
#include "core/sound/PlaySoundWhenEnable.h"

#include "core/sound/SoundManager.h"

void PlaySoundWhenEnable::onEnable() {
    SoundManager::playSound(&SoundManager::perfect);
}
