/*
 * Asks the same question twice from the current attempt and a stored preference: awake gets
 * picture 0 painting early, and start marks it seen before opening it.
 */
#include "kickscene/scene/mission/ImageTutoActivator.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/TutoImageView.h"
#include "kickscene/scene/tuto/TutoArt.h"

bool ImageTutoActivator::opensThePicture() const {
    const AttemptSession& s = GameSession::sceneAttempt();
    return !s.isReplay && s.mode == GameMode::CHALLANGE && s.level == LEVEL && !eng::Prefs::hasKey(tuto0);
}

void ImageTutoActivator::awake() {
    if (opensThePicture()) TutoArt::picture(0);  // painting while the scene builds
}

void ImageTutoActivator::start() {
    // A replay turns the whole object off, while any other refusal leaves it active.
    if (GameSession::sceneAttempt().isReplay) {
        object().setActive(false);
        return;
    }
    if (!opensThePicture()) return;
    eng::Prefs::setInt(tuto0, 1);
    TutoImageView::create(0);
}
