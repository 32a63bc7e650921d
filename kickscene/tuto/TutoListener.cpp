#include "kickscene/tuto/TutoListener.h"

#include "kickscene/TutoImageView.h"
#include "kickscene/tuto/TutoArt.h"
#include "kickscene/tuto/TutoLevel.h"

namespace {
bool opensThePicture() {
    return !GameSession::isReplay && tuto::current() == 1;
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
