/*
 * Plays the shared click sound without delay, at normal pitch.
 */
#include "core/sound/BtnSound.h"

#include "core/sound/SoundManager.h"

void BtnSound::onBtnClick() {
    SoundManager::playSound(&SoundManager::btnClickSound, 0, 1, 1);
}
