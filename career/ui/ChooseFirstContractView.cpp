/*
 * Draws one weaker club per eligible league, turns each into a contract offer and lists the
 * offers; a chosen one leads to ContractDetailView, back leads to ChooseNationView. The drawn
 * clubs are kept in the shared wizard session, so leaving and returning shows the same clubs,
 * while the contracts are generated again at each refresh. A choice arrives as an onChooseContract
 * message. After either exit hiding_ blocks further choices, and the next screen opens from a
 * DelayCall that holds its own copy of the session pointer.
 */
#include "career/ui/ChooseFirstContractView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ViewPaths.h"

#include "career/ContractGenerator.h"
#include "career/ui/ChooseNationView.h"
#include "career/ui/ContractDetailView.h"
#include "career/ui/ContractRender.h"
#include "career/ui/WizardKit.h"
#include "core/DataProviderUtil.h"
#include "core/DelayCall.h"
#include "core/behaviours/MessageTable.h"
#include "core/career/CookieForLeague.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/UISlideEffect.h"
#include "services/AM.h"

#include <algorithm>

using namespace eng;

ChooseFirstContractView* ChooseFirstContractView::create(InitLeagueSessionPtr wizard) {
    Object* o = Templates::instantiate(TEMPLATE);
    ChooseFirstContractView* v = o ? o->getComponent<ChooseFirstContractView>() : nullptr;
    if (v) v->wizard = wizard ? std::move(wizard) : std::make_shared<InitLeagueSession>();
    return v;
}

std::vector<TeamVOPtr> ChooseFirstContractView::drawClubs(int nationID) {
    const LeagueConfProxy& leagues = LeagueConfProxy::instance();
    std::vector<TeamVOPtr> drawn;
    for (const std::string& index : leagues.getLeagueIndexList()) {
        LeagueVOPtr l = leagues.getLeagueVOByIndex(index);
        // A league takes part at difficulty 1, or when its up and down links are equal. One with
        // difficulty 2 and two different links is skipped, as is an index with no league behind
        // it.
        if (!l || !(l->difficulty == 1 || l->upLeagueIndex == l->downLeagueIndex)) continue;
        std::vector<TeamVOPtr> pool;
        // teamNum / 2 is an integer division: in a league of 20 a club needs an abilityOrder of 10
        // or more, in a league of 15 one of 7 or more.
        for (const TeamVOPtr& t : TeamsConfigProxy::instance().getTeamList())
            if (t->initLeagueIndex == index && t->abilityOrder >= l->teamNum / 2) pool.push_back(t);
        if (pool.empty()) {
            Log::warn("no club in the weaker half of league " + index + " to offer a first contract");
            continue;
        }
        drawn.push_back(pool[static_cast<size_t>(Random::range(0, static_cast<int>(pool.size())))]);
    }
    std::stable_partition(drawn.begin(), drawn.end(),
                          [nationID](const TeamVOPtr& t) { return t->nationID == nationID; });
    return drawn;
}

PendingContractVO ChooseFirstContractView::offerOf(const TeamVO& team) {
    PendingContractVO p;
    p.team = team.id;
    // Judged against the career in memory while the wizard runs (the new one does not exist yet).
    p.contract = ContractGenerator(World::loaded(), CookieForLeague::currentLeagueData().get())
                     .generate(team.id, team.initLeagueIndex);
    return p;
}

void ChooseFirstContractView::awake() {
    Weak<ChooseFirstContractView> self(this);
    // Listening starts in awake, before start fills the list, so the listener is there before the
    // first row can be chosen. The weak handle covers a message that comes after the view is gone.
    MessageTable::listenFor<PendingContractVO>(*this, "onChooseContract", [self](const PendingContractVO& c) {
        if (ChooseFirstContractView* v = self.get()) v->onChooseContract(c);
    });
}

void ChooseFirstContractView::start() {
    refreshList();
}

void ChooseFirstContractView::refreshList() {
    if (res.empty()) {
        // This is a reference, so a first draw is stored in the wizard itself. res is a copy, and
        // only the copy is reordered below: with clubs of nations 1, 2, 1 in the wizard and nation
        // 2 chosen, the list shows 2, 1, 1 and the wizard's order stays.
        std::vector<TeamVOPtr>& drawn = wizard->firstContractClubs;
        if (drawn.empty()) drawn = drawClubs(wizard->myNation);
        res = drawn;
        // Drawn for the wizard; a nation chosen anew only brings its own clubs to the front.
        const int nation = wizard->myNation;
        std::stable_partition(res.begin(), res.end(), [nation](const TeamVOPtr& t) { return t->nationID == nation; });
    }
    std::vector<PendingContractVO> offers;
    for (const TeamVOPtr& t : res) offers.push_back(offerOf(*t));
    if (Object* l = object().find("Panel/mask/list"))
        if (auto* list = l->getComponent<SimpleVList>())
            list->setDataProvider(DataProviderUtil::getDataProvier(offers));
}

void ChooseFirstContractView::hide(int direction) {
    hiding_ = true;
    if (auto* c = getComponent<ui::Canvas>()) c->inputEnabled = false;
    for (UISlideEffect* s : object().getComponentsInChildren<UISlideEffect>(true))
        s->hide(static_cast<SlideDirection>(direction), false);
    Object::destroy(&object(), hideDuration);
}

void ChooseFirstContractView::onChooseContract(const PendingContractVO& c) {
    if (hiding_) return;
    SoundManager::playSound(&SoundManager::selectSomething);
    // The club goes into the shared session, where ChooseDataSlotView::onSave later reads it to
    // make the career. Choosing another offer after coming back overwrites it.
    wizard->teamID = c.team;
    // The look-up serves the event log alone; for an unknown club nothing is logged and the
    // contract still opens.
    if (TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(c.team, CookieForLeague::currentLeagueData().get()))
        AM::logEvent("firstContract", t->initLeagueIndex, t->name, 0);
    hide(static_cast<int>(SlideDirection::leftToRight));
    DelayCall::call(
        [c, w = wizard] {
            if (ContractDetailView* d = ContractDetailView::create(c, nullptr)) {
                // type and wizard are set only after create has returned, so ContractDetailView
                // cannot rely on them while it is being instantiated.
                d->type = ContractDetailViewType::FIRST_CONTRACT;
                d->wizard = w;
            }
        },
        hideDuration);
}

void ChooseFirstContractView::onCancel() {
    if (hiding_) return;
    hide(static_cast<int>(SlideDirection::rightToLeft));
    DelayCall::call(
        [w = wizard] {
            if (ChooseNationView* n = ChooseNationView::create(w))
                if (auto* s = n->object().find("Panel")->getComponent<UISlideEffect>())
                    s->showEffect = SlideDirection::leftToRight;
        },
        hideDuration);
}

void ChooseFirstContractView::registerTemplate() {
    // The list below names its rows by ContractRender::TEMPLATE, so the row template is registered
    // together with the screen; CareerScreens does not register it itself.
    ContractRender::registerTemplate();
    Templates::add(TEMPLATE, [](Object* parent) {
        WizardKit::Screen s = WizardKit::screen(parent, "ChooseFirstContractView", "chooseFirstContract", 940);
        WizardKit::list(s.panel, ContractRender::TEMPLATE, 140, 30);
        auto* v = s.root->addComponent<ChooseFirstContractView>();
        Weak<ChooseFirstContractView> w(v);
        auto back = [w] {
            if (ChooseFirstContractView* x = w.get()) x->onCancel();
        };
        s.backBtn->onClick.add(back, LifeRef(v));
        s.root->addComponent<BackWhenClickESC>()->callBack = back;
        return s.root;
    });
    ui::ViewPaths::declare(TEMPLATE, {"Panel", "Panel/top/Text", "Panel/mask/list", "backBtn"});
}
