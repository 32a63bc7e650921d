/*
 * Freezes the kick scene on a pause press and carries out the player's choice. The button sets the
 * time scale to 0, then opens an alert in academy mode or the pause view otherwise. Resuming
 * destroys the view, while the menu and retry paths hide it under the loading overlay and schedule
 * the next step. _left is set by each path that leaves the attempt, so a second press cannot start
 * another one.
 */
#include "kickscene/scene/PauseView.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/StageLoading.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/LevelManager.h"
#include "kickscene/scene/StartAcademyCommand.h"
#include "kickscene/scene/StartChallengeCommand.h"
#include "kickscene/scene/TutoFinishedView.h"
#include "services/AM.h"

namespace {

void unfreeze() {
    eng::Time::setTimeScale(1);
}

}  // namespace

// ---------------------------------------------------------------- the button

void PauseBtn::start() {
    // The button is available only outside league matches and replays; the mode is read once, when
    // the button starts.
    object().setActive(GameSession::sceneAttempt().mode != GameMode::LEAGUE && !GameSession::sceneAttempt().isReplay);
}

void PauseBtn::update() {
    GameSession* s = GameSession::instance.get();
    if (s && (s->isWin() || s->isEnd)) object().setActive(false);
}

void PauseBtn::onPause() {
    GameSession* s = GameSession::instance.get();
    // The time scale doubles as the paused flag: a value of 0 means an alert or view may already
    // be open, so a second press must not stack another.
    if ((s && s->isEnd) || eng::Time::timeScale() == 0) return;
    eng::Time::setTimeScale(0);
    if (GameSession::sceneAttempt().mode == GameMode::ACADEMY) {
        const bool practice = LeagueSession::isPracticeTraining(CookieForLeague::currentLeagueData().get());
        // Both answers restore the time scale. Leaving does so before handing over to the academy
        // command, and declining just lets the attempt run on.
        Alert::create(
            LM::getText(practice ? "quitConfirmAlert" : "leaveTrainAlert"),
            [] {
                unfreeze();
                StartAcademyCommand::leave();
            },
            [] { unfreeze(); }, true);
        return;
    }
    PauseView::create();
}

// ---------------------------------------------------------------- the view

PauseView* PauseView::create() {
    eng::Object* o = eng::Templates::instantiate("ui/PauseView");
    return o ? o->getComponent<PauseView>() : nullptr;
}

void PauseView::start() {
    const bool challenge = GameSession::sceneAttempt().mode == GameMode::CHALLANGE;
    if (eng::Object* b = object().find("Panel/btns/skipBtn")) b->setActive(challenge);
    if (eng::Object* b = object().find("Panel/btns/replayBtn")) b->setActive(!challenge);
}

void PauseView::onResume() {
    if (_left) return;
    unfreeze();
    eng::Object::destroy(&object());
}

void PauseView::onMainMenu() {
    if (_left) return;
    // Must come before the wait for the next step: a delayed call on game time would not elapse at
    // scale 0.
    unfreeze();
    DelayCall::call([] { eng::Engine::get().scenes().loadScene("StartScene"); }, MENU_DELAY);
    hide();
}

void PauseView::onSkipTuto() {
    // This path sets _left itself and destroys the view instead of calling hide(), so it raises no
    // loading overlay here.
    if (_hiding || _left) return;
    _hiding = true;
    _left = true;
    unfreeze();
    AM::logEvent("skip_tuto", "no_set_action");
    SoundManager::playSound(&SoundManager::btnClickSound);
    TutoFinishedView::leaveToCareer();
    eng::Object::destroy(&object());
}

void PauseView::onRetry() {
    if (_left) return;
    unfreeze();
    hide();
    if (GameSession::sceneAttempt().mode == GameMode::CHALLANGE) {
        LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
        // The page is worked out now and captured by value, so the delayed call needs neither the
        // view nor the level lookup. A level without data restarts page 1.
        const int page = d ? d->page() : 1;
        DelayCall::call([page] { StartChallengeCommand::excute(page); }, RETRY_DELAY);
    } else {
        DelayCall::call([] { StartAcademyCommand::excute(); }, RETRY_DELAY);
    }
}

void PauseView::hide() {
    _left = true;
    if (auto* c = getComponent<eng::ui::Canvas>()) {
        c->inputEnabled = false;
        c->setEnabled(false);
    }
    stopAllRoutines();
    StageLoading::create("");
}
