#include "kickscene/scene/mission/ImageTutoActivator.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"

#include "kickscene/scene/GameSession.h"
#include "kickscene/scene/TutoImageView.h"

void ImageTutoActivator::start() {
    if (GameSession::isReplay) {
        object().setActive(false);
        return;
    }
    if (GameSession::mode != GameMode::CHALLANGE || GameSession::level() != LEVEL || eng::Prefs::hasKey(tuto0)) return;
    eng::Prefs::setInt(tuto0, 1);
    TutoImageView::create(0);
}
