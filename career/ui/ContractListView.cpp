/*
 * Keeps the list object alive, but hidden, while a detail view or the club picker is in front, so
 * that their answers can find it again. On start the season's offers are added to the career and
 * refreshView binds them, sorted, to the rows. A tapped row enters through onChooseContract and
 * the wish button through onSet; both ways end in onBack, which either shows the refreshed list or
 * gives way to the hub. closing_ and picking_ keep a second action from starting while one is
 * under way.
 */
#include "career/ui/ContractListView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"
#include "engine/ui/ViewPaths.h"

#include "career/AddTeamInvitationCommand.h"
#include "career/ContractUtil.h"
#include "career/ui/ChooseLeagueAndTeamView.h"
#include "career/ui/ContractDetailView.h"
#include "career/ui/ContractKit.h"
#include "career/ui/LeagueMainView.h"
#include "core/DataProviderUtil.h"
#include "core/DelayCall.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/ListKit.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/TText.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"

using namespace eng;
using namespace eng::ui;

// Returns null both when a list is already open and when the template can't be instantiated.
// instance is set by awake, not here.
ContractListView* ContractListView::create() {
    if (instance) return nullptr;
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<ContractListView>() : nullptr;
}

// A second list destroys itself and leaves own_ false, so its start does nothing and its onDestroy
// doesn't clear the first list's instance.
void ContractListView::awake() {
    if (instance && instance.get() != this) {
        Object::destroy(&object());
        return;
    }
    instance = this;
    own_ = true;
}

void ContractListView::onDestroy() {
    if (own_ && instance.get() == this) instance.reset();
}

void ContractListView::start() {
    if (!own_) return;
    // The null test on the career must stay in front, as the command is given *c. The save happens
    // only when the command returns true, and the refresh follows so that the rows show what it
    // added.
    if (const auto& c = CookieForLeague::currentLeagueData();
        c && AddTeamInvitationCommand().exucte(World::loaded(), *c))
        CookieForLeague::saveCurrentLeague(true);
    refreshView();
}

void ContractListView::refreshView() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return;
    // The wish row is offered only while no club has been wished for; after a wish, the next
    // refresh hides it.
    viewparts::show(object(), "Panel/mask/list/expectTeam", c->expectTeams.empty());
    if (auto* list = viewparts::part<SimpleVList>(object(), "Panel/mask/list"))
        list->setDataProvider(DataProviderUtil::getDataProvier(ContractUtil::getSortedPendingContracts(*c)));
}

// Switches drawing and input together. The object itself stays active, and the ESC handler reads
// the same two flags.
void ContractListView::setShown(bool on) {
    if (auto* canvas = getComponent<Canvas>()) {
        canvas->setEnabled(on);
        canvas->inputEnabled = on;
    }
}

// The offer is captured by value because the call runs later, when the reference handed in may no
// longer hold. The list is held weakly: if it's gone by then, no detail view opens.
void ContractListView::onChooseContract(const PendingContractVO& c) {
    if (closing_ || picking_) return;
    setShown(false);
    Weak<ContractListView> self(this);
    DelayCall::call(
        [self, c] {
            if (!self) return;
            ContractDetailView* d = ContractDetailView::create(c, [self] {
                if (ContractListView* l = self.get()) l->onBack();
            });
            if (d) d->type = ContractDetailViewType::MULTIPLE_CONTRACTS;
        },
        0);
}

// Reached from a closed detail view and from the picker's answer alike. With nextContract set the
// list is destroyed for the hub; otherwise the rows are refreshed before the canvas is switched
// on, and the panel starts at alpha 0 so that it fades in.
void ContractListView::onBack() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (c && c->nextContract) {
        Object::destroy(&object());
        LeagueMainView::create();
        return;
    }
    refreshView();
    setShown(true);
    if (auto* g = viewparts::part<CanvasGroup>(object(), "Panel")) {
        g->alpha = 0;
        UITween::fade(*g, 1, BACK_FADE);
    }
}

void ContractListView::onSet() {
    if (closing_ || picking_) return;
    setShown(false);
    // Set before the picker is created, since the fallback below calls onExpectTeamChosen at once,
    // and that clears the flag again.
    picking_ = true;
    Weak<ContractListView> self(this);
    // The picker always answers: a club's id, or nothing when closed without a choice.
    if (!ChooseLeagueAndTeamView::create([self](const std::optional<std::string>& answer) {
            if (ContractListView* l = self.get()) l->onExpectTeamChosen(answer ? *answer : std::string());
        }))
        onExpectTeamChosen("");
}

// An answer that yields no club changes and saves nothing, but onBack still runs, as it's what
// brings the hidden list back.
void ContractListView::onExpectTeamChosen(const std::string& answer) {
    picking_ = false;
    const auto& c = CookieForLeague::currentLeagueData();
    if (const std::optional<int> team = ContractUtil::teamOfAnswer(World::loaded(), &answer); team && c) {
        AddTeamInvitationCommand::addExpectTeam(World::loaded(), *c, *team);
        CookieForLeague::saveCurrentLeague(true);
    }
    onBack();
}

// closing_ is never reset, so further taps and ESC have no effect during the slide. The list's
// destruction and the hub's opening both wait hideDuration (1 second by default); the delayed call
// captures nothing and so doesn't depend on the list still existing.
void ContractListView::close() {
    if (closing_) return;
    closing_ = true;
    if (auto* canvas = getComponent<Canvas>()) canvas->inputEnabled = false;
    for (UISlideEffect* s : object().getComponentsInChildren<UISlideEffect>(true)) s->hide(false);
    if (LeagueSession::hasInstance()) LeagueSession::instance().slidingUI();
    Object::destroy(&object(), hideDuration);
    DelayCall::call([] { LeagueMainView::create(); }, hideDuration);
}

void ContractListView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Object* root = ContractKit::fullView(parent, "ContractListView", 30);
        Object* panel = root->find("Panel");
        auto* v = root->addComponent<ContractListView>();
        Image* bg = Style::panel(panel, "bg", Palette::panel);
        bg->getComponent<RectTransform>()->stretch(20, 20, 20, 20);
        Text* title = Style::text(panel, "title", "", TypeSize::title, Palette::text, TextAnchor::MiddleCenter, true);
        title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -80}, {600, 70}, {0.5f, 0.5f});
        title->bestFit = true;  // "Propostas de transferência"
        title->minFontSize = 30;
        title->object().addComponent<TText>("transferList");
        SimpleVList* list = ListKit::list(panel, "ui/league/ContractRenderWithOrder", 36, 150, 36, 140);
        // The wish button closes the list, after the offers.
        Object* wishRow = Style::element("expectTeam", &list->object());
        wishRow->addComponent<LayoutElement>()->preferredHeight = 110;
        wishRow->addComponent<KeepRenderSibling>()->keepInFirst = false;
        Button* wish = ListKit::keyedButton(wishRow, "btn", "expectTeam", false, {460, 88});
        wish->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {460, 88}, {0.5f, 0.5f});
        core::wire(wish, v, &ContractListView::onSet);
        Button* back = ListKit::keyedButton(panel, "backBtn", "back", true, {320, 92});
        back->getComponent<RectTransform>()->place({0.5f, 0}, {0, 86}, {320, 92}, {0.5f, 0.5f});
        core::wire(back, v, &ContractListView::close);
        Weak<ContractListView> w(v);
        auto* esc = root->addComponent<BackWhenClickESC>();
        esc->disableWhenESC = false;
        // ESC counts only while the canvas is enabled and takes input. A list hidden behind a
        // detail view or the picker therefore stays open, and so does one already closing.
        esc->callBack = [w] {
            ContractListView* x = w.get();
            auto* canvas = x ? x->getComponent<Canvas>() : nullptr;
            if (canvas && canvas->enabled() && canvas->inputEnabled) x->close();
        };
        return root;
    });
    ViewPaths::declare(TEMPLATE, {"Panel", "Panel/title", "Panel/mask/list", "Panel/mask/list/expectTeam",
                                  "Panel/mask/list/expectTeam/btn", "Panel/backBtn"});
}
