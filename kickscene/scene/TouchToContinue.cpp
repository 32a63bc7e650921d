/*
 * Decides what follows a finished attempt. The routine begun in start() waits for the session to
 * end, then offers a rewind, ends the run, shows the replay prompt or just waits. The prompt's bar
 * and the plain wait both finish in onLoadingComplete(), while onReplay() cancels them and
 * relaunches the attempt as a replay; _isInReplayProcess keeps the two outcomes apart.
 */
#include "kickscene/scene/TouchToContinue.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITween.h"

#include "core/DelayCall.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/sound/SoundManager.h"
#include "core/ui/StageLoading.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/CheckIsGameOver.h"
#include "kickscene/scene/LevelManager.h"
#include "replay/ui/ReplayManager.h"
#include "services/ui/RewindByAdsView.h"
#include "services/ui/RewindView.h"
#include "services/ui/ShowAwardADCommand.h"

void TouchToContinue::start() {
    if (eng::Object* u = ui.get()) u->setActive(false);
    if (GameSession::sceneAttempt().isReplay) return;
    startRoutine(run());
}

eng::Routine TouchToContinue::run() {
    co_await eng::NextFrame{};
    co_await eng::WaitUntil{[] {
        GameSession* s = GameSession::instance.get();
        return s && s->isEnd;
    }};
    co_await eng::WaitSeconds{START_DELAY};
    // onReplay() measures its guard time from here.
    _startTime = eng::Time::time();
    GameSession* s = GameSession::instance.get();
    if (!s) co_return;
    LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
    // Without level data this is false, and the prompt stays possible.
    const bool passOrDribble = d && d->isPassOrDribble();
    // Out of lives in training: a non-practice run gets the rewind offer, practice gets the ad
    // offer while ads and retries remain, and otherwise the run ends.
    if (GameSession::sceneAttempt().mode == GameMode::ACADEMY && s->life() <= 0) {
        const bool practice = LeagueSession::isPracticeTraining(CookieForLeague::currentLeagueData().get());
        if (!practice) {
            RewindView::create(nullptr);
        } else if (ShowAwardADCommand::haveRewardAds() && GameSession::sceneAttempt().retryTime < MAX_AD_RETRIES) {
            RewindByAdsView::create();
        } else if (CheckIsGameOver* c = CheckIsGameOver::instance.get()) {
            c->quickEnd();
        }
        co_return;
    }
    // A league chance not won gets the rewind offer, later for a dribble level; this path returns
    // without arming the timer below.
    if (GameSession::sceneAttempt().mode == GameMode::LEAGUE && !s->isWin()) {
        if (d && d->isDribble())
            DelayCall::call([] { RewindView::create(nullptr); }, DRIBBLE_OFFER_DELAY);
        else
            RewindView::create(nullptr);
        co_return;
    }
    // Weak, since this component may be gone before the callback runs.
    eng::Weak<TouchToContinue> self(this);
    auto done = [self] {
        if (TouchToContinue* t = self.get()) t->onLoadingComplete();
    };
    const auto& rec = ReplayManager::data;
    if (GameSession::sceneAttempt().mode == GameMode::LEAGUE && s->isWin() && rec &&
        static_cast<int>(rec->frames.size()) > PROMPT_MIN_FRAMES && !passOrDribble) {
        if (eng::Object* u = ui.get()) {
            u->setActive(true);
            if (eng::Object* bar = u->find("Panel/loading"))
                if (auto* img = bar->getComponent<eng::ui::Image>()) {
                    img->fillAmount = 0;
                    _tween = eng::ui::UITween::fillAmount(*img, 1, PROMPT_SECONDS)
                                 .setEase(eng::Ease::Linear)
                                 .onComplete(done);
                    // The bar now drives the ending; a missing ui, bar or image falls through to
                    // the plain wait instead.
                    co_return;
                }
        }
    }
    _tween = eng::Tweens::delayedCall(this, s->isWin() ? WIN_WAIT : LOSE_WAIT, done);
}

void TouchToContinue::onLoadingComplete() {
    if (_isInReplayProcess) return;
    if (eng::Object* u = ui.get()) u->setActive(false);
    if (CheckIsGameOver* c = CheckIsGameOver::instance.get()) c->quickEnd();
}

void TouchToContinue::onReplay() {
    // The first test stops a second tap from starting another replay.
    if (_isInReplayProcess || eng::Time::timeScale() != 1 || eng::Time::time() - _startTime < PROMPT_GUARD) return;
    _isInReplayProcess = true;
    _tween.kill();
    SoundManager::playSound(&SoundManager::btnClickSound);
    // startReplay() loads a scene, which would otherwise destroy this session object.
    if (GameSession* s = GameSession::instance.get()) s->object().dontDestroyOnLoad();
    if (eng::Object* fx = eng::Object::findWithTag("EffectCamera")) fx->setActive(false);
    StageLoading::create("");
    startRoutine(startReplay());
}

eng::Routine TouchToContinue::startReplay() {
    co_await eng::WaitSeconds{0.1f};
    co_await eng::EndOfFrame{};
    // Launched before the load, so that the new scene starts with the replay session as current.
    AttemptSession::launch(AttemptSession::instantReplay(AttemptSession::current()));
    eng::Engine::get().scenes().loadScene("KickScene");
}
