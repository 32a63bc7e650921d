#pragma once
// The back key of a scene that has no screen of its own yet (the career scene until its hub is
// built): it leads back to the start page, so no build ever leaves the player on a screen he can
// only leave by killing the game.

#include "engine/core/Component.h"

/** Loads "StartScene" when the back key goes down and nothing on screen takes the key itself. */
class BackToStartPage : public eng::Component {
public:
    void update() override;
};
