#pragma once
// A sound each time an object is shown.

#include "engine/core/Component.h"

/** Plays SoundManager::perfect every time its object is enabled. */
class PlaySoundWhenEnable : public eng::Component {
public:
    void onEnable() override;
};
