/*
 * Sets up the title page, matches its buttons to the saved career and tutorial flag, and takes the
 * player on to the next screen. New, Continue and Load share one way out: the handler checks
 * hiding, leaveThen() starts the outro through hide(), and LEAVE_DELAY later the next screen is
 * opened and this page destroyed. Since hide() sets hiding at once, a second press during that
 * second does nothing. Escape is polled every frame and opens the quit question.
 */
#include "core/ui/start/StartPageView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include "core/Cookie.h"
#include "core/DelayCall.h"
#include "core/GameConfig.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/start/StartPageTweenEffect.h"
#include "kickscene/AttemptSession.h"
#include "services/ADManager.h"
#include "services/AM.h"
#include "simulation/QuickSimulateMatchUtil.h"

using namespace eng;
using namespace eng::ui;

StartPageView* StartPageView::create() {
    Object* o = Templates::instantiate("ui/StartPageView");
    return o ? o->getComponent<StartPageView>() : nullptr;
}

void StartPageView::start() {
    Time::setTargetFrameRate(GameConfig::FRAME_RATE);
    Screen::setKeepAwake(true);
    instance = this;
    AttemptSession::current().mode = GameMode::CHALLANGE;
    SoundManager::playSound(&SoundManager::slide);
    QuickSimulateMatchUtil::initRandom();
    if (Object* v = object().find("Panel/verTxt"))
        if (Text* t = v->getComponent<Text>()) t->setText("v " + GameConfig::ver);
    refreshView();
    if (!Cookie::gameFirstStart()) {
        AM::logEvent("game_first_start", "no_set_action");
        Cookie::setGameFirstStart(true);
    }
}

void StartPageView::onDestroy() {
    // Another start page may already have registered itself, so only the page that instance still
    // points to clears it.
    if (instance.get() == this) instance = {};
}

void StartPageView::refreshView() {
    // A saved career means the tutorial was finished or skipped (before the flag existed, too).
    if (!Cookie::tutoFinished() && !CookieForLeague::lastUsedLeagueName().empty()) Cookie::setTutoFinished(true);
    // Reads the flag after the line above may have set it, so a player with a saved career but no
    // flag sees the modes row on this same refresh.
    if (Object* modes = object().find("Panel/btns/modes")) modes->setActive(Cookie::tutoFinished());
    Button* cont = continueBtn.get();
    Object* label = cont ? cont->object().find("Text") : nullptr;
    Object* panel = cont ? cont->object().find("Panel") : nullptr;
    // The plain label and the summary panel are alternatives: exactly one of them is switched on.
    auto showSummary = [&](bool on) {
        if (label) label->setActive(!on);
        if (panel) panel->setActive(on);
    };
    const std::string last = CookieForLeague::lastUsedLeagueName();
    if (last.empty()) {
        for (Button* b : {cont, loadBtn.get()})
            if (b) {
                b->interactable = false;
                b->object().getOrAddComponent<CanvasGroup>()->alpha = GREYED_ALPHA;
            }
        showSummary(false);
        return;
    }
    auto record = CookieForLeague::getLeagueData(last);
    if (!record) return;  // an unreadable career leaves the button as the template shows it
    // A career whose team cannot be found keeps the plain label, and Continue is not greyed.
    if (!TeamsConfigProxy::instance().getTeamVOByID(record->myTeam, record.get())) {
        showSummary(false);
        return;
    }
    showSummary(true);
    if (Object* info = cont->object().find("Panel/infoTxt"))
        if (Text* t = info->getComponent<Text>())
            t->setText(record->myPlayerName + "  " + LM::getText("roundAndSeasonInfo", record->season, record->round));
}

void StartPageView::hide() {
    if (Canvas* c = getComponent<Canvas>()) c->inputEnabled = false;
    if (StartPageTweenEffect* e = getComponent<StartPageTweenEffect>()) e->hide();
    hiding = true;
}

// Has no check of its own, so callers must test hiding first or next would be scheduled twice. It
// takes a plain function pointer, so the lambdas passed in cannot capture and must look up what
// they need when they run.
void StartPageView::leaveThen(void (*next)()) {
    hide();
    Weak<StartPageView> self(this);
    DelayCall::call(
        [self, next] {
            // Runs even if the page has been destroyed during the delay; only the clean-up below
            // needs the page.
            next();
            if (StartPageView* p = self.get()) Object::destroy(&p->object());
        },
        LEAVE_DELAY);
}

void StartPageView::leaveFor(void (*next)()) {
    if (hiding) return;
    leaveThen(next);
}

void StartPageView::onNew() {
    // Must come before the clearing: New pressed during another button's outro would otherwise
    // drop the career in memory.
    if (hiding) return;
    CookieForLeague::clearCurrentLeagueData();
    leaveThen([] { screenLinks().startChallenge(TUTORIAL_PAGE); });
}

void StartPageView::onContinue() {
    if (hiding || CookieForLeague::lastUsedLeagueName().empty()) return;
    leaveThen([] {
        CookieForLeague::setCurrentLeauge(CookieForLeague::lastUsedLeagueName());
        Engine::get().scenes().loadScene("LeagueScene");
    });
}

void StartPageView::onLoad() {
    if (hiding) return;
    leaveThen([] { screenLinks().careerSlots(true); });
}

void StartPageView::clearCache() {
    Prefs::deleteAll();
    screenLinks().clearAchievements();
}

void StartPageView::showAD() {
    if (ADManager* a = ADManager::instance.get()) a->showFullAD();
}

void StartPageView::update() {
    // Without the back-key test, the Escape press that closes an alert could open the quit
    // question again in the same frame.
    if (_haveAlert || Alert::backKeyUsedThisFrame() || !Input::getKeyDown(Key::Escape)) return;
    Weak<StartPageView> self(this);
    Alert::create(
        LM::getText("quitGameAlert"), [] { Device::quit(); },
        [self] {
            // Lets Escape ask again after the question is dismissed; the weak handle covers a page
            // destroyed while the alert is open.
            if (StartPageView* p = self.get()) p->_haveAlert = false;
        },
        true);
    _haveAlert = true;
}
