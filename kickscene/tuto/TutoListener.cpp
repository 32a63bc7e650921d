#include "kickscene/tuto/TutoListener.h"

#include "kickscene/TutoImageView.h"
#include "kickscene/tuto/TutoLevel.h"

void TutoListener::start() {
    if (GameSession::isReplay) return;
    if (tuto::current() == 1) TutoImageView::create(0);
}
