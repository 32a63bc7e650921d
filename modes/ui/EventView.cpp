/*
 * Builds the event screen, fills its rows and moves the player on to a match, the shop or the
 * activity hub. create() needs the network clock; the template builder at the end lays out the
 * objects and wires the buttons, and start() subscribes to the shop's opening and closing before
 * the first fill. refreshView() alone decides which rows and notes show, so retry answers, ended
 * events and the shop's closing lead back to it. hide() sets _hiding for good, and the view lives
 * on through its slide-out, so the handlers test that flag first.
 */
#include "modes/ui/EventView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"
#include "engine/ui/ViewPaths.h"

#include "core/DataProviderUtil.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/EncounterVO.h"
#include "core/career/ItemViewWatch.h"
#include "core/career/LeagueSession.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/ListKit.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/RowEffects.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/ViewKit.h"
#include "core/ui/start/MenuKit.h"
#include "core/ui/start/StartArt.h"
#include "matchday/ui/ConfirmNextMatchView.h"
#include "modes/EventConfProxy.h"
#include "modes/EventLoader.h"
#include "modes/EventUtil.h"
#include "modes/ui/EventRender.h"
#include "progression/ui/ActivityView.h"
#include "progression/ui/ItemView.h"
#include "services/GMTTimer.h"
#include "services/GemsUtil.h"
#include "services/ui/ConnectInternetView.h"

#include <any>
#include <vector>

using eng::Color;
using eng::Object;

EventView* EventView::create() {
    if (!GMTTimer::isReady()) {
        // The callback tests the clock itself, so the nested create() passes the gate. Its result
        // is dropped: a caller that got null finds the later view through the instance handle.
        ConnectInternetView::create([] {
            if (GMTTimer::isReady())
                EventView::create();
            else
                screenLinks().careerHub();
        });
        return nullptr;
    }
    Object* o = eng::Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<EventView>() : nullptr;
}

bool EventView::isOutDate(const EventVO& e) {
    return EventUtil::isOutDate(e);
}

void EventView::awake() {
    instance = this;
}

void EventView::start() {
    LeagueSession::clearKits();
    // The watch callbacks hold a weak handle, so a shop that opens or closes after this view has
    // gone finds null and does nothing.
    eng::Weak<EventView> self(this);
    ItemViewWatch::watch(
        *this,
        [self] {
            if (EventView* v = self.get()) v->onItemViewShow();
        },
        [self] {
            if (EventView* v = self.get()) v->onItemViewHide();
        });
    if (eng::ui::Text* t = timeTxt.get()) t->setText(LM::getText("events"));
    refreshView();
}

void EventView::onDestroy() {
    _destroyed = true;
    // Only the view's own registration is cleared. If a newer list has already taken the handle in
    // awake(), it stays registered when the older one ends.
    if (instance.get() == this || !instance) instance.reset();
}

void EventView::refreshView() {
    const EventConfProxy& proxy = EventConfProxy::instance();
    // The rows are rebuilt from the whole list on each call, and the end date is the only filter,
    // so a won event keeps its row until it ends.
    std::vector<EventVOPtr> rows;
    for (const EventVOPtr& e : proxy.eventList())
        if (!isOutDate(*e)) rows.push_back(e);
    // The two areas exclude each other: not inited shows retry alone, inited with 0 rows shows the
    // note alone, inited with 1 or more rows shows neither.
    if (Object* o = noEventObj.get()) o->setActive(proxy.inited() && rows.empty());
    if (Object* o = retryObj.get()) o->setActive(!proxy.inited());
    // Also puts back the message that onRetry() replaced with "loading", so a failed download
    // doesn't leave the area claiming to be busy.
    if (eng::ui::Text* t = loadingTxt.get()) t->setText(LM::getText("noEvent2"));
    if (SimpleVList* l = list.get()) l->setDataProvider(DataProviderUtil::getDataProvier(rows));
}

void EventView::onEventOutOfDate() {
    // Rows ending close together share one refresh: with ends at 0 s and 0.3 s the first wait is
    // dropped and the list refreshes at 0.8 s.
    stopRoutine(pendingRefresh_);
    pendingRefresh_ = startRoutine(refreshLater());
}

eng::Routine EventView::refreshLater() {
    co_await eng::WaitSeconds{OUT_OF_DATE_REFRESH};
    // Tested after the wait, because hide() may have begun during that half second and the rows
    // shouldn't be rebuilt while they slide out.
    if (!_destroyed && !_hiding) refreshView();
}

void EventView::onRetry() {
    if (_hiding) return;
    if (eng::ui::Text* t = loadingTxt.get()) t->setText(LM::getText("loading"));
    // Blocks a second download while one is under way; answered() opens the button again.
    if (eng::ui::Button* b = retryBtn.get()) b->interactable = false;
    eng::Weak<EventView> self(this);
    // The answer carries no success flag: refreshView() reads the outcome from the proxy, and
    // after a failure the retry area simply stays. A view that has gone or is leaving ignores the
    // answer.
    auto answered = [self] {
        EventView* v = self.get();
        if (!v || v->_destroyed || v->_hiding) return;
        if (eng::ui::Button* b = v->retryBtn.get()) b->interactable = true;
        v->refreshView();
    };
    EventLoader* loader = EventLoader::instance.get();
    if (!loader) {
        eng::Log::warn("no event loader to download the event list");
        // Without a loader nobody would call back, so the answer is given here, or the button
        // would stay disabled.
        answered();
        return;
    }
    loader->retry(answered);
}

void EventView::startEventMatch(std::shared_ptr<EncounterVO> evo, const EventVO& e) {
    // The end is tested again because a row can outlive its event until the delayed refresh
    // removes it.
    if (_hiding || !evo || isOutDate(e)) return;
    // The pop-up below receives only the price, so the encounter goes through the session. It is
    // set before the gem test and therefore stays set when the shop opens instead.
    LeagueSession::instance().setEvo(evo);
    const int cost = e.costGems;
    const auto& career = CookieForLeague::currentLeagueData();
    // No career counts as 0 gems, and a free event passes regardless. With 3 gems a price of 5
    // opens the shop, while a price of 3 goes on to the pop-up. Nothing is charged here.
    if ((career ? GemsUtil::gems(*career) : 0) < cost && cost > 0) {
        if (ItemView* shop = ItemView::create(ItemView::COINS_TAB, true, true)) shop->isBackToEventView = true;
        if (auto* c = getComponent<eng::ui::Canvas>()) c->setEnabled(false);
        return;
    }
    hide();
    // Captures the price alone, since the view is due to be destroyed at the same one-second mark
    // and must not be touched from here.
    DelayCall::call([cost] { ConfirmNextMatchView::create(cost); }, CONFIRM_DELAY);
}

void EventView::onItemViewShow() {
    if (auto* c = getComponent<eng::ui::Canvas>()) c->setEnabled(false);
    if (ItemView* shop = ItemView::instance.get()) shop->isBackToEventView = true;
}

void EventView::onItemViewHide() {
    // A shop closing during the slide-out must not switch the leaving list back on.
    if (_hiding) return;
    if (auto* c = getComponent<eng::ui::Canvas>()) c->setEnabled(true);
    if (auto* g = getComponent<eng::ui::CanvasGroup>()) {
        // Starts from transparent so the list fades in instead of popping up. The refresh below
        // drops events that ended while the shop was open.
        g->alpha = 0;
        eng::ui::UITween::fade(*g, 1, SHOW_AGAIN_FADE);
    }
    refreshView();
}

void EventView::hide() {
    if (_hiding) return;
    _hiding = true;
    // Only input goes off; the canvas stays enabled so the slide-out can be seen.
    if (auto* c = getComponent<eng::ui::Canvas>()) c->inputEnabled = false;
    for (UISlideEffect* s : object().getComponentsInChildren<UISlideEffect>(true)) s->hide(false);
    for (FBSocreRenderEffect* e : object().getComponentsInChildren<FBSocreRenderEffect>()) e->hide();
    for (eng::ui::ScrollRect* s : object().getComponentsInChildren<eng::ui::ScrollRect>())
        s->setVerticalNormalizedPosition(1);
    for (const eng::Weak<Object>& w : {retryObj, noEventObj})
        if (Object* o = w.get())
            if (auto* g = o->getComponent<eng::ui::CanvasGroup>()) eng::ui::UITween::fade(*g, 0, AREA_FADE);
    LeagueSession::instance().slidingUI();
    // The delay gives the slides and fades their time. The _hiding guard above keeps a second call
    // from scheduling this twice.
    Object::destroy(&object(), HIDE_DURATION);
}

void EventView::onClose() {
    // The close button and the Escape handler both come here; the guard keeps a second press from
    // opening the hub twice.
    if (_hiding) return;
    hide();
    // The activity hub; a build without one (it answers none although the clock is there) sends the
    // player to the career hub instead of leaving him on an empty scene.
    DelayCall::call(
        [] {
            if (!ActivityView::create() && GMTTimer::isReady()) screenLinks().careerHub();
        },
        HIDE_DURATION);
}

// ---------------------------------------------------------------- template

namespace {

Object* buildEventView(Object* parent) {
    using namespace eng::ui;
    Object* root = core::viewRoot("EventView", EventView::SORTING_ORDER, parent);
    // onItemViewHide() fades the screen through this group and skips the fade if it is missing.
    root->addComponent<CanvasGroup>();
    auto* view = root->addComponent<EventView>();
    // Below the career's top bar, which stays in sight with the player's gems.
    const float barH = EventView::TOP_BAR_SPACE;
    Image* bg = Style::image(root, "bg", Palette::background.withAlpha(0.96f));
    bg->getComponent<RectTransform>()->stretch(0, 0, 0, barH);

    Image* top = Style::image(root, "top", Palette::surface, Style::roundedPanel());
    top->getComponent<RectTransform>()->place({0.5f, 1}, {0, -barH - 16}, {696, 104}, {0.5f, 1});
    top->raycastTarget = false;
    top->object().addComponent<UISlideEffect>()->showEffect = SlideDirection::topToBottom;
    Text* title =
        Style::text(&top->object(), "timeTxt", "", TypeSize::title, Palette::text, eng::TextAnchor::MiddleCenter, true);
    // The 110-unit side insets keep the centred title clear of the close button, which takes 20 +
    // 76 = 96 units on the right.
    title->getComponent<RectTransform>()->stretch(110, 8, 110, 8);
    title->raycastTarget = false;
    title->bestFit = true;
    Button* close = MenuKit::iconButton(&top->object(), "closeBtn", MenuIcon::Close, 76, Palette::panel);
    close->getComponent<RectTransform>()->place({1, 0.5f}, {-20, 0}, {76, 76}, {1, 0.5f});
    view->timeTxt = title;

    // The title strip ends 116 + 16 + 104 = 236 units down; barH + 136 = 252 leaves a gap of 16.
    // Change these numbers together.
    view->list = ListKit::list(root, EventRender::TEMPLATE, 12, 40, 12, barH + 136);

    // Centred notes over the empty list: no event open, or no list downloaded (with its retry).
    auto area = [root](const std::string& name) {
        Image* a = Style::panel(root, name, Palette::panel);
        a->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 60}, {600, 330});
        // hide() fades the area through this group.
        a->object().addComponent<CanvasGroup>();
        return &a->object();
    };
    Object* none = area("noEventObj");
    Image* noneIcon = Style::image(none, "icon", Color::white(), MatchDayArt::ball());
    noneIcon->getComponent<RectTransform>()->place({0.5f, 1}, {0, -90}, {110, 110});
    noneIcon->raycastTarget = false;
    Text* noneTxt = MenuKit::keyedText(none, "Text", "noEvent", TypeSize::body, Palette::textMuted);
    noneTxt->getComponent<RectTransform>()->place({0.5f, 0}, {0, 80}, {540, 110});
    noneTxt->bestFit = true;
    view->noEventObj = none;

    Object* retry = area("retryObj");
    Text* loading = Style::text(retry, "loadingTxt", "", TypeSize::body, Palette::textMuted);
    // The message over the retry button, clear of it (the note is 330 units high).
    loading->getComponent<RectTransform>()->place({0.5f, 1}, {0, -30}, {540, 140});
    loading->bestFit = true;
    loading->minFontSize = 20;
    Button* again =
        MenuKit::keyedButton(retry, "retryBtn", "retryBtn", ButtonKind::Primary, {300, Metrics::buttonHeight});
    again->getComponent<RectTransform>()->place({0.5f, 0}, {0, 40}, {300, Metrics::buttonHeight});
    view->retryObj = retry;
    view->loadingTxt = loading;
    view->retryBtn = again;

    core::wire(again, view, &EventView::onRetry);
    core::wire(close, view, &EventView::onClose);
    eng::Weak<EventView> w(view);
    root->addComponent<BackWhenClickESC>()->callBack = [w] {
        if (EventView* v = w.get()) v->onClose();
    };
    return root;
}

}  // namespace

void EventView::registerTemplate() {
    // The list makes its rows from this template, so it is registered along with the screen.
    EventRender::registerTemplate();
    eng::Templates::add(TEMPLATE, buildEventView);
    // These paths repeat the object names given in buildEventView(); rename both together.
    eng::ui::ViewPaths::declare(TEMPLATE, {"top/timeTxt", "top/closeBtn", "mask/list", "noEventObj", "retryObj",
                                           "retryObj/loadingTxt", "retryObj/retryBtn"});
}
