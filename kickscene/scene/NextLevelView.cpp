/*
 * Shows how a challenge page ended and leads on from there. On start the lives left are turned
 * into stars and stored, refreshView() sets the text and buttons for success or failure, and a
 * routine counts the stars in. The lives come from the running session, or from the scene attempt
 * when there is no session. A button that leaves the view schedules its follow-up as a delayed
 * call and hides the view, after which _hidden makes further presses do nothing.
 */
#include "kickscene/scene/NextLevelView.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"

#include "core/Cookie.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/GameHint.h"
#include "core/ui/StageLoading.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/LevelManager.h"
#include "kickscene/scene/StartChallengeCommand.h"
#include "services/GAManager.h"

#include <algorithm>
#include <string>

namespace {

void setActive(eng::Object& root, const std::string& path, bool on) {
    if (eng::Object* o = root.find(path)) o->setActive(on);
}

int currentLives() {
    GameSession* s = GameSession::instance.get();
    return s ? s->life() : GameSession::sceneAttempt().life;
}

}  // namespace

// Spare lives beyond three add nothing: 5 lives give 3 stars, 2 give 2, and a negative count gives
// 0.
int NextLevelView::starsForLives(int lives) {
    return std::clamp(lives, 0, 3);
}

NextLevelView* NextLevelView::create() {
    eng::Object* o = eng::Templates::instantiate("ui/NextLevelView");
    return o ? o->getComponent<NextLevelView>() : nullptr;
}

int NextLevelView::page() const {
    // A level without data counts as page 0.
    LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
    return d ? d->page() : 0;
}

bool NextLevelView::failed() const {
    return currentLives() <= 0;
}

void NextLevelView::start() {
    _star = starsForLives(currentLives());
    // Read before setPageStar(), because storing the stars may open the career page. Comparing it
    // with the state afterwards shows the hint only for the result that opened it, not when the
    // page is played again.
    const bool leagueOpenBefore = Cookie::unlocked(LEAGUE_PAGE);
    Cookie::setPageStar(page(), _star);
    for (int i = 1; i <= 3; ++i) setActive(object(), "Panel/stars/star" + std::to_string(i), false);
    refreshView();
    if (!leagueOpenBefore && Cookie::unlocked(LEAGUE_PAGE))
        GameHint::create(LM::getText("leagueUnlocked"), eng::ui::Palette::primary);
}

void NextLevelView::refreshView() {
    const bool fail = failed();
    const int p = page();
    setActive(object(), "Panel/stars", !fail);
    if (eng::Object* t = object().find("Panel/Text"))
        if (auto* txt = t->getComponent<eng::ui::Text>()) {
            txt->setText(LM::getText(fail ? "levelFail" : "levelComplete", std::to_string(p)));
            txt->color = fail ? eng::ui::Palette::danger : eng::ui::Palette::primary;
        }
    setActive(object(), "Panel/btns/nextBtn", !fail);
    setActive(object(), "Panel/btns/shareBtn", !fail);
    // Needs _star set and the star objects switched off, both done in start() before this call.
    // After a failure _star is 0, so the routine ends after its first wait without showing a star.
    startRoutine(showStars());
    GAManager::LogEvent("challenge", fail ? "levelLose" : "levelWin", "", p);
}

eng::Routine NextLevelView::showStars() {
    // With two stars, the first appears after 1 s and the second about 0.3 s later, once the first
    // has landed.
    co_await eng::WaitSeconds{STARS_DELAY};
    for (int i = 1; i <= 3 && _star >= i; ++i) {
        const std::string n = std::to_string(i);
        if (eng::Object* star = object().find("Panel/stars/star" + n)) {
            star->setActive(true);
            star->transform().setLocalScale(eng::Vec3::one() * STAR_START_SCALE);
            eng::Tweens::scale(star->transform(), eng::Vec3::one(), STAR_SECONDS).setEase(eng::Ease::OutBack);
            if (auto* img = star->getComponent<eng::ui::Image>()) {
                img->color = eng::Color(1, 1, 1, 0);
                eng::ui::UITween::color(*img, eng::Color::white(), STAR_SECONDS);
            }
        }
        co_await eng::NextFrame{};
        setActive(object(), "Panel/stars/starParticle" + n, true);
        // The last argument climbs with the star number: 0.8, 0.9, then 1.0.
        SoundManager::playSound(&SoundManager::star, 0, 1, 0.7f + 0.1f * static_cast<float>(i));
        co_await eng::WaitSeconds{STAR_SECONDS};
    }
}

void NextLevelView::onMenu() {
    if (_hidden) return;
    // The delayed call captures nothing of the view, so it does not depend on the view still
    // existing when it runs.
    DelayCall::call([] { eng::Engine::get().scenes().loadScene("StartScene"); }, MENU_DELAY);
    hide();
}

void NextLevelView::onReplay() {
    if (_hidden) return;
    const int p = page();
    DelayCall::call([p] { StartChallengeCommand::excute(p); }, RETRY_DELAY);
    hide();
}

void NextLevelView::onNext() {
    if (_hidden) return;
    // The rating request belongs to the phone builds' store; this build has none to ask for.
    const int next = page() + 1;
    // A following page without levels means this was the last one; the career of pages then ends
    // with an alert instead of another challenge.
    if (!LevelManager::instance().getDataByPage(next).empty()) {
        DelayCall::call([next] { StartChallengeCommand::excute(next); }, NEXT_DELAY);
        hide();
        return;
    }
    // The last page: the view goes once the alert is answered, so the loading overlay does not
    // cover the alert.
    if (auto* c = getComponent<eng::ui::Canvas>()) c->inputEnabled = false;
    // The answer may come after the view is gone, so the callback holds it weakly. The start scene
    // is loaded in either case.
    eng::Weak<NextLevelView> self(this);
    Alert::create(
        LM::getText("allChallengesDone"),
        [self] {
            if (NextLevelView* v = self.get()) v->hide();
            DelayCall::call([] { eng::Engine::get().scenes().loadScene("StartScene"); }, MENU_DELAY);
        },
        {}, false);
}

void NextLevelView::hide() {
    _hidden = true;
    if (auto* c = getComponent<eng::ui::Canvas>()) {
        c->inputEnabled = false;
        c->setEnabled(false);
    }
    // Ends a star count still in progress, so no star or sound follows once the view is hidden.
    stopAllRoutines();
    StageLoading::create("");
    for (const char* tag : {"ParticleCamera", "EffectCamera"})
        if (eng::Object* o = eng::Object::findWithTag(tag)) o->setActive(false);
}
