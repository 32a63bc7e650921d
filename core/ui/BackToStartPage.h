#pragma once
// The back key of a scene that shows no screen of its own (the career scene without a career): it
// leads back to the start page, so the player is never left on a screen he can only leave by
// killing the game.

#include "engine/core/Component.h"

/** Loads "StartScene" when the back key goes down, nothing on screen takes the key itself and no career
 *  is loaded (once the wizard has made one, it does nothing). */
class BackToStartPage : public eng::Component {
public:
    void update() override;
};
