#include "kickscene/scene/tuto/TutoListener.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/scene/TutoImageView.h"
#include "kickscene/scene/tuto/TutoLevel.h"

void TutoListener::start() {
    if (AttemptSession::current().isReplay) return;
    if (tuto::current() == 1) TutoImageView::create(0);
}
