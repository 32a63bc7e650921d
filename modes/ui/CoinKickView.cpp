/*
 * Runs the training entry screen. start() fills in the best run and starts countDown(), which with
 * a career refreshes the time and the play button once a second. play() and a confirmed practice()
 * both end in startRun(), while close() leads back; each calls hide() first and takes its next
 * step HIDE_SECONDS later. The _hiding flag set there blocks further presses in between. The
 * leaderboard stands apart: it may hold one sign-in subscription, which is dropped when the screen
 * is destroyed.
 */
#include "modes/ui/CoinKickView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/TimeGate.h"
#include "core/TimeUtil.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/ui/Alert.h"
#include "core/ui/GameHint.h"
#include "core/ui/UISlideEffect.h"
#include "kickscene/scene/GameSession.h"
#include "kickscene/scene/StartAcademyCommand.h"
#include "progression/ui/ActivityView.h"
#include "services/GMTTimer.h"
#include "services/ui/ConnectGPlayAlert.h"
#include "services/ui/GPlayService.h"

#include <algorithm>
#include <cmath>
#include <string>

CoinKickView* CoinKickView::create() {
    eng::Object* o = eng::Templates::instantiate("ui/league/CoinKickView");
    return o ? o->getComponent<CoinKickView>() : nullptr;
}

std::string CoinKickView::leaderboardID() {
    return GPlayService::LEADERBOARD_ID_FOR_COIN_KICK;
}

double CoinKickView::leftSeconds(double lastTrainTime) {
    // With 3600 seconds elapsed 82800 are left; past a full day the result goes negative, which
    // isReady() also takes as due.
    return COOL_DOWN_SECONDS - TimeGate::elapsed(lastTrainTime, GMTTimer::nowServerSeconds());
}

bool CoinKickView::isReady() {
    const auto& r = CookieForLeague::currentLeagueData();
    return !r || leftSeconds(r->lastTrainTime) <= 0;  // without a career: a practice run, any time
}

void CoinKickView::start() {
    const auto& r = CookieForLeague::currentLeagueData();
    const int best = r ? r->bestTrainGoals : 0;
    if (eng::ui::Text* t = bestTxt.get()) {
        t->setText("BEST:" + std::to_string(best));
        // With no best run yet, the label's parent is hidden, and the label with it.
        if (best <= 0)
            if (eng::Transform* p = t->object().transform().parent()) p->object().setActive(false);
    }
    // Without a career every run is a practice run: no count-down to a rewarded one, no second button,
    // and a line that says so.
    for (const char* path : {"Panel/nextTitle", "Panel/timeTxt", "bottom/practiceBtn"})
        if (eng::Object* o = object().find(path)) o->setActive(r != nullptr);
    if (eng::Object* hint = object().find("Panel/noCareerHint")) hint->setActive(r == nullptr);
    startRoutine(countDown());
}

eng::Routine CoinKickView::countDown() {
    // The career the screen opened with, for as long as it is open.
    const std::shared_ptr<LeagueStatusVO> record = CookieForLeague::currentLeagueData();
    if (!record) {
        if (eng::ui::Button* play = playBtn.get()) play->interactable = true;  // a practice run, any time
        co_return;
    }
    for (;;) {
        // Floored at 0 here because leftSeconds() keeps falling once the run is due.
        const double left = std::max(0.0, leftSeconds(record ? record->lastTrainTime : 0));
        eng::ui::Text* t = timeTxt.get();
        eng::ui::Button* play = playBtn.get();
        if (t) {
            t->color = left <= 0 ? eng::ui::Palette::primary : eng::ui::Palette::text;
            // Rounded up, so 0.4 seconds left still shows as one second and zero is not shown
            // before the run is due.
            t->setText(left <= 0 ? LM::getText("ready")
                                 : TimeUtil::GetTimeString(static_cast<int64_t>(std::ceil(left))));
        }
        if (play) play->interactable = left <= 0;
        // The loop does not end when the run becomes due; it goes on until the routine is stopped.
        co_await eng::WaitSeconds{1.0f};
    }
}

void CoinKickView::refreshTime() {
    // The old loop has to stop first, or two of them would write the same label and button.
    stopAllRoutines();
    startRoutine(countDown());
}

void CoinKickView::play() {
    // Readiness is checked again at the press, since the button's state is refreshed only once a
    // second.
    if (_hiding || !isReady()) return;
    startRun(false);
}

void CoinKickView::practice() {
    if (_hiding) return;
    // The alert's callback may run after this screen has gone, so it holds a weak handle and then
    // does nothing.
    eng::Weak<CoinKickView> self(this);
    Alert::create(
        LM::getText("noSPointAlert"),
        [self] {
            if (CoinKickView* v = self.get()) v->confirmPractice();
        },
        nullptr, true);
}

void CoinKickView::confirmPractice() {
    // The screen may have started to leave while the alert was open.
    if (_hiding) return;
    startRun(true);
}

void CoinKickView::startRun(bool practiceRun) {
    // Hiding comes first: it sets _hiding, so a second press cannot queue another run.
    hide(false);
    DelayCall::call(
        [practiceRun] {
            // The callback captures only the flag, so the run starts even if the view is gone by
            // then. Both session flags are set before the command is executed.
            LeagueSession::instance().isPracticeForCoinKick = practiceRun;
            GameSession::trainingFromStartPage = false;
            StartAcademyCommand::excute();
        },
        HIDE_SECONDS);
}

void CoinKickView::hide(bool isBack) {
    // Set before anything else, as play(), practice(), confirmPractice() and close() all test it.
    // It is not reset, so a hidden screen cannot be used again.
    _hiding = true;
    if (auto* c = getComponent<eng::ui::Canvas>()) c->inputEnabled = false;
    if (eng::Object* b = object().find("bottom"))
        if (auto* s = b->getComponent<UISlideEffect>()) s->hide(false);
    // The panel slides right to left when going back and left to right when a run starts.
    if (eng::Object* p = object().find("Panel"))
        if (auto* s = p->getComponent<UISlideEffect>())
            s->hide(isBack ? SlideDirection::rightToLeft : SlideDirection::leftToRight, false);
    LeagueSession::instance().slidingUI();
}

void CoinKickView::close() {
    if (_hiding) return;
    hide(true);
    eng::Weak<eng::Object> self(&object());
    DelayCall::call(
        [self] {
            // Without a career the run came from the start page: back there, not to the career's hub.
            if (CookieForLeague::currentLeagueData())
                ActivityView::create();
            else
                eng::Engine::get().scenes().loadScene("StartScene");
            // Removed only after the next screen has been requested; the weak handle covers an
            // object that was destroyed during the delay.
            if (eng::Object* o = self.get()) eng::Object::destroy(o);
        },
        HIDE_SECONDS);
}

GPlayService* CoinKickView::openLeaderboard() {
    GPlayService* gp = GPlayService::instance.get();
    if (!gp) {
        eng::Log::warn("Google play service is not exists");
        return nullptr;
    }
    // The service is returned in both cases, so leaderboard() can tell from isReady() whether a
    // sign-in is still pending.
    if (gp->isReady())
        gp->ShowLeaderBoard(leaderboardID());
    else
        ConnectGPlayAlert::create();
    return gp;
}

void CoinKickView::leaderboard() {
    GPlayService* gp = openLeaderboard();
    if (!gp || gp->isReady()) return;
    // Thanked once signed in; held once: an earlier subscription is dropped first.
    unsubscribeGPlay();
    // The service may outlive this screen, so its handler holds only a weak handle.
    eng::Weak<CoinKickView> self(this);
    _gpHandler = gp->OnConnectSuccessHandler.add([self] {
        if (CoinKickView* v = self.get()) v->OnGPlayConnected();
    });
}

void CoinKickView::OnGPlayConnected() {
    // Dropped on the first success, so a later reconnection does not show the hint again.
    unsubscribeGPlay();
    GameHint::create(LM::getText("connectGPSuccess"), eng::ui::Palette::primary);
}

void CoinKickView::unsubscribeGPlay() {
    // A handler id of 0 means no subscription, so repeated calls are harmless. If the service is
    // already gone, only the id is cleared.
    if (!_gpHandler) return;
    if (GPlayService* gp = GPlayService::instance.get()) gp->OnConnectSuccessHandler.remove(_gpHandler);
    _gpHandler = 0;
}

void CoinKickView::onDestroy() {
    unsubscribeGPlay();
}
