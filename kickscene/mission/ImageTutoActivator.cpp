/*
 * Shows a tutorial picture once, on a single level of one mode and outside replays; awake asks for
 * picture 0 early, and start records the key and creates the view.
 */
#include "kickscene/mission/ImageTutoActivator.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"

#include "kickscene/GameSession.h"
#include "kickscene/TutoImageView.h"
#include "kickscene/tuto/TutoArt.h"

bool ImageTutoActivator::opensThePicture() const {
    return !GameSession::isReplay && GameSession::mode == GameMode::CHALLANGE && GameSession::level() == LEVEL &&
           !eng::Prefs::hasKey(tuto0);
}

void ImageTutoActivator::awake() {
    if (opensThePicture()) TutoArt::picture(0);  // painting while the scene builds
}

void ImageTutoActivator::start() {
    if (GameSession::isReplay) {
        object().setActive(false);
        return;
    }
    if (!opensThePicture()) return;
    // The key is stored before the view is created, so opensThePicture is false from here on.
    eng::Prefs::setInt(tuto0, 1);
    TutoImageView::create(0);
}
