/*
 * Looks objects up by tag on first use and keeps weak handles in static state that all callers
 * share. An empty handle leads to a new search, except for a keeper already found missing.
 */
#include "kickscene/KickSceneObjects.h"

#include "engine/core/Object.h"

AttemptSession* KickSceneObjects::loadedAttempt() {
    KickSceneObjects* scene = loaded_.get();
    return scene ? scene->attempt_ : nullptr;
}

void KickSceneObjects::awake() {
    if (attempt_) loaded_ = this;
}

void KickSceneObjects::onDestroy() {
    clear();
    // Another component may have published itself since, and its entry must stay.
    if (loaded_.get() == this) loaded_.reset();
}

eng::Object* KickSceneObjects::ball() {
    if (!_ball) _ball = eng::Object::findWithTag("ball");
    return _ball.get();
}

eng::Object* KickSceneObjects::door() {
    if (!_door) _door = eng::Object::findWithTag("door");
    return _door.get();
}

eng::Object* KickSceneObjects::keeper() {
    if (noKeepr) return nullptr;
    if (!_keeper) {
        _keeper = eng::Object::findWithTag("keeper");
        noKeepr = !_keeper;
    }
    return _keeper.get();
}

void KickSceneObjects::clear() {
    _ball.reset();
    _door.reset();
    _keeper.reset();
    noKeepr = false;
}
