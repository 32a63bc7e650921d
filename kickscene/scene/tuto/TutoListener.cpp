#include "kickscene/scene/tuto/TutoListener.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/TutoImageView.h"
#include "kickscene/scene/tuto/TutoArt.h"
#include "kickscene/scene/tuto/TutoLevel.h"

namespace {
bool opensThePicture() {
    return !GameSession::sceneAttempt().isReplay && tuto::current() == 1;
}
}  // namespace

void TutoListener::awake() {
    // Made with the scene: the picture paints while the scene builds, off the main thread, and is
    // ready (or nearly) when it first shows.
    if (opensThePicture()) TutoArt::picture(0);
}

void TutoListener::start() {
    if (opensThePicture()) TutoImageView::create(0);
}
