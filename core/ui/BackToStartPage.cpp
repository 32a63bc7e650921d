#include "core/ui/BackToStartPage.h"

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"

#include "core/career/CookieForLeague.h"
#include "core/ui/BackKey.h"

void BackToStartPage::update() {
    // An alert or a view on screen with a back action of its own (a picker, a pop-up) takes the key.
    if (!eng::Input::getKeyDown(eng::Key::Escape) || BackKey::takenThisFrame()) return;
    // Once the wizard has made a career, the way out of it is the hub's Quit.
    if (CookieForLeague::currentLeagueData()) return;
    eng::Engine::get().scenes().loadScene("StartScene");
}
