#include "kickscene/scene/mission/ImageTutoActivator.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/scene/TutoImageView.h"

void ImageTutoActivator::start() {
    if (AttemptSession::current().isReplay) {
        object().setActive(false);
        return;
    }
    if (AttemptSession::current().mode != GameMode::CHALLANGE || AttemptSession::current().level != LEVEL ||
        eng::Prefs::hasKey(tuto0))
        return;
    eng::Prefs::setInt(tuto0, 1);
    TutoImageView::create(0);
}
