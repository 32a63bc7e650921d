/*
 * Handles the start page's side buttons, with the sound choice kept in the preferences and shown
 * by a pair of on/off objects. Buttons that open another screen hide the page, zoom these buttons
 * out and open the screen after a delay. The shared _isHide flag, set by hideNow(), makes later
 * presses of those buttons do nothing.
 */
#include "core/ui/start/OtherBtns.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Device.h"

#include "core/DelayCall.h"
#include "core/sound/SoundManager.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/start/ChooseLangView.h"
#include "core/ui/start/StartPageView.h"

namespace {
bool storedSoundOff() {
    // A missing key counts as sound on, so the first toggle stores 0; a stored value other than 1
    // counts as off.
    return eng::Prefs::hasKey("soundOn") && eng::Prefs::getInt("soundOn") != 1;
}
}  // namespace

void OtherBtns::start() {
    refreshView();
}

void OtherBtns::refreshView() {
    bool off = storedSoundOff();
    if (eng::Object* b = object().find("soundBtnOff")) b->setActive(off);
    if (eng::Object* b = object().find("soundBtnOn")) b->setActive(!off);
}

void OtherBtns::toggleSound() {
    eng::Prefs::setInt("soundOn", storedSoundOff() ? 1 : 0);
    if (SoundManager* s = SoundManager::instance.get()) s->refresh();
    refreshView();
}

void OtherBtns::like() {
    eng::Device::openURL(SOCIAL_PAGE_URL);
}

void OtherBtns::leaveStartPageFor(void (*open)()) {
    if (StartPageView* page = StartPageView::instance.get()) {
        page->hide();
        // Held weakly because the page may be gone before the delay ends; open() runs either way.
        eng::Weak<StartPageView> wp(page);
        DelayCall::call(
            [wp, open] {
                open();
                if (StartPageView* p = wp.get()) eng::Object::destroy(&p->object());
            },
            OPEN_DELAY);
    }
    hideNow();
}

void OtherBtns::goChooseLang() {
    if (_isHide) return;
    leaveStartPageFor([] { ChooseLangView::create(); });
}

void OtherBtns::onReplay() {
    screenLinks().clearGamesAccount();
    if (_isHide) return;
    leaveStartPageFor([] { screenLinks().replayLibrary(false); });
}

void OtherBtns::onGPlay() {
    screenLinks().connectGamesService();
}

void OtherBtns::onRemoveAds() {
    if (!_isHide) hideNow();
}

void OtherBtns::hideNow() {
    if (_isHide) return;
    _isHide = true;
    for (UIZoomEffect* z : object().getComponentsInChildren<UIZoomEffect>(true)) {
        // Set before hide(), since the ratio multiplies the zoom's durations.
        z->spdRatio = HIDE_SPEED_RATIO;
        z->hide(false);
    }
}
