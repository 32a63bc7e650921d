#include "kickscene/mission/ImageTutoActivator.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"

#include "kickscene/GameSession.h"
#include "kickscene/TutoImageView.h"

void ImageTutoActivator::start() {
    if (GameSession::isReplay) {
        object().setActive(false);
        return;
    }
    if (GameSession::mode != GameMode::CHALLANGE || GameSession::level() != LEVEL || eng::Prefs::hasKey(tuto0)) return;
    eng::Prefs::setInt(tuto0, 1);
    TutoImageView::create(0);
}
