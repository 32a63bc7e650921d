/*
 * Two persistent components watch the app: one switches the target frame rate on pause and resume,
 * the other compares the screen size on each update.
 */
#include "core/AppStatusManager.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"

#include "core/GameConfig.h"

void AppStatusManager::awake() {
    eng::claimPersistentInstance(this, instance);
}

void AppStatusManager::onApplicationPause(bool paused) {
    eng::Time::setTargetFrameRate(paused ? PAUSED_FRAME_RATE : GameConfig::FRAME_RATE);
}

void ListenScreenChange::start() {
    // An instance that loses the claim stops here, and update ignores it too.
    if (!eng::claimPersistentInstance(this, instance)) return;
    w_ = eng::Screen::width();
    h_ = eng::Screen::height();
}

void ListenScreenChange::update() {
    if (instance.get() != this) return;
    int w = eng::Screen::width(), h = eng::Screen::height();
    if (w == w_ && h == h_) return;
    // The new size is stored before portrait is requested, so one change leads to one log line and
    // one request, not one per frame.
    w_ = w;
    h_ = h;
    bool portrait = eng::Screen::portrait();
    eng::Log::info(eng::cat("screen orientation: ", portrait ? "portrait" : "landscape", " ", w, "x", h));
    if (!portrait) eng::Screen::requestPortrait();
}
