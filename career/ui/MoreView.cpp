/*
 * Offers the hub's side screens as a column of buttons, each tied to one method of the view. Most
 * exits share one path: leave() slides the menu out through onClose(), then destroys it and opens
 * the target screen. The club editor replaces the menu at once, while the contract, the games
 * profile and the partner's page keep it alive. closing_ is the shared lock: it is set when an
 * exit begins, and the handlers that open screens check it first, so two quick taps can't start
 * two exits. The profile button may also leave a subscription on the service, which has to be
 * removed before the view dies.
 */
#include "career/ui/MoreView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/UITween.h"
#include "engine/ui/ViewPaths.h"

#include "career/ui/ContractDetailView.h"
#include "career/ui/CustomTeamView.h"
#include "career/ui/LeagueHistoryView.h"
#include "career/ui/LeagueMainView.h"
#include "career/ui/WizardKit.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/GameHint.h"
#include "core/ui/QuitLeagueCommand.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/behaviours/Badges.h"
#include "core/ui/start/MenuKit.h"
#include "modes/ui/EventView.h"
#include "progression/ui/SkillView.h"
#include "progression/ui/TopMainView.h"
#include "services/ui/GPlayService.h"
#include "services/ui/SubmitScoreView.h"

using namespace eng;
using namespace eng::ui;

MoreView* MoreView::create() {
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<MoreView>() : nullptr;
}

// The menu brings the top bar with it; onStats() is the exit that hides the bar again.
void MoreView::awake() {
    TopMainView::create();
}

void MoreView::onDestroy() {
    unsubscribe();
    _destroyed = true;
}

// Can be called at any time: a connectId_ of 0 means nothing is subscribed, and a service that is
// gone is skipped.
void MoreView::unsubscribe() {
    if (GPlayService* g = GPlayService::instance.get(); g && connectId_) g->OnConnectSuccessHandler.remove(connectId_);
    connectId_ = 0;
}

// Starts the slide-out but destroys nothing; the caller has to do that or load another scene after
// hideDuration.
void MoreView::onClose() {
    closing_ = true;
    if (auto* c = getComponent<Canvas>()) c->inputEnabled = false;
    for (UISlideEffect* s : object().getComponentsInChildren<UISlideEffect>(true)) s->hide(false);
    if (LeagueSession::hasInstance()) LeagueSession::instance().slidingUI();
}

namespace {

/** Closes the menu and, after its slide-out, destroys it and opens the next screen (the menu again when
 *  that screen opened nothing). */
void leave(MoreView& v, std::function<bool()> open) {
    v.onClose();
    Weak<MoreView> self(&v);
    DelayCall::call(
        [self, open] {
            // The weak handle covers only the menu's own removal: the next screen is opened even
            // if the menu was destroyed during the slide-out.
            if (MoreView* m = self.get()) Object::destroy(&m->object());
            if (!open()) MoreView::create();
        },
        v.hideDuration);
}

}  // namespace

void MoreView::onMainMenu() {
    if (closing_) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    onClose();
    // The career is left at once, while the scene change waits for the slide-out. The delayed step
    // captures nothing of the view.
    QuitLeagueCommand::excute();
    DelayCall::call([] { Engine::get().scenes().loadScene("StartScene"); }, hideDuration);
}

void MoreView::onGPlay() {
    if (closing_) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    GPlayService* g = GPlayService::instance.get();
    if (!g) return;
    // Drops the subscription of an earlier tap, so repeated taps while connecting don't open the
    // boards several times.
    unsubscribe();
    if (g->isReady()) {
        // Signed in: the profile's boards and achievements (asking to sign in again only said so).
        SubmitScoreView::create();
        return;
    }
    Weak<MoreView> self(this);
    // Subscribed before ConnectService() is called, so a connection that succeeds immediately is
    // caught too.
    connectId_ = g->OnConnectSuccessHandler.add(
        [self] {
            if (MoreView* v = self.get()) v->onCoonectGPlay();
        },
        this);
    g->ConnectService();
}

// Works once per request: the subscription goes first, then the boards open, unless the menu is
// already sliding out.
void MoreView::onCoonectGPlay() {
    unsubscribe();
    if (!closing_) SubmitScoreView::create();
}

void MoreView::onStats() {
    if (closing_) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    if (TopMainView* bar = TopMainView::instance.get()) bar->hide();
    leave(*this, [] { return LeagueHistoryView::create() != nullptr; });
}

void MoreView::onSKill() {
    if (closing_) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    leave(*this, [] { return SkillView::create(true) != nullptr; });
}

void MoreView::onKit() {
    if (closing_) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    // There is no slide-out here, so onClose() isn't called and the lock has to be set by hand.
    closing_ = true;
    Object::destroy(&object());
    CustomTeamView::create();
}

void MoreView::showContract() {
    if (closing_) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c || !c->myContract) return;
    // The detail view gets a copy of the running contract, with negotiation off. closing_ stays
    // false because the menu comes back: its canvas is only switched off, and the callback turns
    // it on and fades it in over 0.6 s.
    PendingContractVO p;
    p.contract = *c->myContract;
    p.team = c->myTeam;
    p.canNegotiate = false;
    p.isCurrentSeaonContract = true;
    auto* canvas = getComponent<Canvas>();
    if (canvas) canvas->setEnabled(false);
    Weak<MoreView> self(this);
    ContractDetailView* d = ContractDetailView::create(p, [self] {
        MoreView* v = self.get();
        if (!v) return;
        if (auto* cv = v->getComponent<Canvas>()) cv->setEnabled(true);
        if (auto* g = v->object().getOrAddComponent<CanvasGroup>()) {
            g->alpha = 0;
            UITween::fade(*g, 1.0f, 0.6f);
        }
    });
    if (d) d->type = ContractDetailViewType::SIGLE_CONTRACT;
}

void MoreView::onEvent() {
    if (closing_) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    const auto& career = CookieForLeague::currentLeagueData();
    // Without a career the level counts as 1. Level 9 gets the hint and the menu stays open; level
    // 10 goes on to the events.
    if ((career ? ExpUtil::currentLevel(*career) : 1) < EVENT_LEVEL) {
        GameHint::create(LM::getText("eventLevelNeed", EVENT_LEVEL), Palette::danger);
        return;
    }
    leave(*this, [] { return EventView::create() != nullptr; });
}

void MoreView::onBack() {
    if (closing_) return;
    leave(*this, [] { return LeagueMainView::create() != nullptr; });
}

void MoreView::visitPolish() {
    const std::string url = Prefs::getString(PARTNER_URL_PREF);
    if (url.rfind("https://", 0) != 0) {
        Log::warn("no partner page set");
        return;
    }
    Device::openURL(url);
}

void MoreView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        WizardKit::Screen s = WizardKit::screen(parent, "MoreView", "hubMore", 900);
        auto* v = s.root->addComponent<MoreView>();
        Weak<MoreView> w(v);
        struct Entry {
            const char* name;
            const char* key;
            void (MoreView::*fn)();
        };
        // The order here is the order on screen, and the loop relies on it: its bound of 8 is the
        // number of entries, and index 6, the main menu, gets the danger style. Adding or moving
        // an entry means changing those too.
        const Entry entries[] = {
            {"statsBtn", "moreHistory", &MoreView::onStats},
            {"skillBtn", "moreSkills", &MoreView::onSKill},
            {"kitBtn", "moreClub", &MoreView::onKit},
            {"contractBtn", "moreContract", &MoreView::showContract},
            {"eventBtn", "events", &MoreView::onEvent},
            {"gplayBtn", "gamesProfileTitle", &MoreView::onGPlay},
            {"mainMenuBtn", "mainMenu", &MoreView::onMainMenu},
            {"polishBtn", "morePartner", &MoreView::visitPolish},
        };
        for (int i = 0; i < 8; ++i) {
            Button* b = MenuKit::keyedButton(s.panel, entries[i].name, entries[i].key,
                                             i == 6 ? ButtonKind::Danger : ButtonKind::Secondary, {560, 80});
            // Rows are 90 apart and 80 high, which leaves gaps of 10: the first button sits at
            // -180, the last (i = 7) at -810.
            b->getComponent<RectTransform>()->place({0.5f, 1}, {0, -180.0f - 90.0f * i}, {560, 80}, {0.5f, 0.5f});
            // Copied because the table is local to this builder and gone by the time a button is
            // tapped.
            auto fn = entries[i].fn;
            b->onClick.add(
                [w, fn] {
                    if (MoreView* x = w.get()) (x->*fn)();
                },
                LifeRef(v));
        }
        // The partner's page: only on a Polish device, and only when its address is set.
        Object* polish = s.panel->find("polishBtn");
        polish->addComponent<ShowWhenPolish>()->needShowWHenPolish = true;
        // The setting is read when the menu is built, so an address stored later shows up the next
        // time the menu is opened.
        if (Prefs::getString(PARTNER_URL_PREF).empty()) polish->setActive(false);
        s.backBtn->onClick.add(
            [w] {
                if (MoreView* x = w.get()) x->onBack();
            },
            LifeRef(v));
        s.root->addComponent<BackWhenClickESC>()->callBack = [w] {
            if (MoreView* x = w.get()) x->onBack();
        };
        return s.root;
    });
    ViewPaths::declare(TEMPLATE,
                       {"Panel", "backBtn", "Panel/statsBtn", "Panel/skillBtn", "Panel/kitBtn", "Panel/contractBtn",
                        "Panel/eventBtn", "Panel/gplayBtn", "Panel/mainMenuBtn", "Panel/polishBtn"});
}
