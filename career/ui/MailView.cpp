/*
 * Shows the current career's mails as a list and leads from there to a contract, back to the hub,
 * or to the screen a mail asked for. The list is rebuilt from the career whenever _needUpdate is
 * set, which update() turns into one refreshView() per frame at most. Opening a contract only
 * switches the inbox's canvas off, and the detail view's callback switches it on again. Leaving
 * goes through close(): the parts slide out, then a delayed step destroys the view and picks the
 * next screen from the go... flags. A save the session still owes is written when the view is
 * destroyed.
 */
#include "career/ui/MailView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"
#include "engine/ui/ViewPaths.h"

#include "career/MailBoxUtil.h"
#include "career/ui/ContractKit.h"
#include "career/ui/ContractListView.h"
#include "career/ui/LeagueMainView.h"
#include "career/ui/MailRender.h"
#include "core/DataProviderUtil.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/ui/Alert.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/ListKit.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/TText.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "progression/ui/ItemView.h"

using namespace eng;
using namespace eng::ui;
using viewparts::show;

MailView* MailView::create() {
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<MailView>() : nullptr;
}

// Keeps one inbox at a time. A second one destroys itself and leaves own_ false, so its update()
// and onDestroy() return early and never touch the first one's instance or the session's save
// flag.
void MailView::awake() {
    if (instance && instance.get() != this) {
        Object::destroy(&object());
        return;
    }
    instance = this;
    own_ = true;
    _needUpdate = true;
}

void MailView::start() {
    _startTime = Time::time();
    show(object(), "Panel/mask/noMailHint", false);
}

// Several forceRefresh() calls within one frame end in a single rebuild. The flag is cleared
// before refreshView(), so a request made during the rebuild is kept for the next frame.
void MailView::update() {
    if (!own_ || !_needUpdate) return;
    _needUpdate = false;
    refreshView();
}

void MailView::onDestroy() {
    if (!own_) return;
    if (instance.get() == this) instance.reset();
    // Changes that only raised the session's save flag are written here in one go. The flag is
    // dropped first, so the same request isn't saved again by whoever checks it next.
    if (LeagueSession::hasInstance() && LeagueSession::instance().needSave()) {
        LeagueSession::instance().setNeedSave(false);
        CookieForLeague::saveCurrentLeague();
    }
}

void MailView::refreshView() {
    // Works on a sorted copy, so the rows don't point into the career's own mails. Without a
    // career the copy is empty, which clears the list and shows the hint.
    const auto& c = CookieForLeague::currentLeagueData();
    const std::vector<MailVO> mails = c ? MailBoxUtil::getSortedMails(*c) : std::vector<MailVO>{};
    if (auto* list = viewparts::part<SimpleVList>(object(), "Panel/mask/list"))
        list->setDataProvider(DataProviderUtil::getDataProvier(mails));
    show(object(), "Panel/mask/noMailHint", mails.empty());
}

void MailView::addMail(const MailVO& mail) {
    auto* list = viewparts::part<SimpleVList>(object(), "Panel/mask/list");
    if (!list) return;
    list->addData(mail, false);
    // The scroll to the top waits 0.05 s after the row is added. By then the view may be gone or
    // replaced, hence the weak handle and the check against instance.
    Weak<MailView> self(this);
    Tweens::delayedCall(LifeRef(this), 0.05f, [self] {
        if (MailView* v = self.get(); v && instance.get() == v)
            if (ScrollRect* s = ListKit::scrollOf(v->object(), "Panel/mask")) s->setVerticalNormalizedPosition(1);
    });
}

void MailView::close() {
    // The guard counts from start(): with _startTime at 10.0, a back at 10.5 is ignored and one at
    // 10.9 goes through. _hiding then makes every later call return, so the delayed step below is
    // queued only once.
    if (_hiding || Time::time() - _startTime < BACK_GUARD) return;
    _hiding = true;
    show(object(), "Panel/mask/noMailHint", false);
    if (auto* canvas = getComponent<Canvas>()) canvas->inputEnabled = false;
    for (UISlideEffect* s : object().getComponentsInChildren<UISlideEffect>(true)) s->hide(false);
    for (MailRender* r : object().getComponentsInChildren<MailRender>(true)) r->hide();
    if (ScrollRect* s = ListKit::scrollOf(object(), "Panel/mask")) s->setVerticalNormalizedPosition(1);
    if (LeagueSession::hasInstance()) LeagueSession::instance().slidingUI();
    Weak<MailView> self(this);
    DelayCall::call(
        [self] {
            MailView* v = self.get();
            if (!v) return;
            // The flags are copied out because the view is destroyed before the next screen is
            // created. They are read here, after the slide-out, so a flag set while the inbox is
            // already sliding still counts. If several are set, the order of the branches below
            // decides: goItemView, goGtView, goExpView, then goContractList, and the hub when none
            // is.
            const bool item = v->goItemView, gt = v->goGtView, exp = v->goExpView, agent = v->agentFirst;
            const bool list = v->goContractList;
            Object::destroy(&v->object());
            if (item)
                ItemView::create(0, false, true);
            else if (gt)
                ItemView::create(1, false, true);
            else if (exp)
                ItemView::create(1, false, agent);
            else if (list)
                ContractListView::create();
            else
                LeagueMainView::create();
        },
        HIDE_SECONDS);
}

// The detail view takes a PendingContractVO, so the running contract is copied into one with
// negotiation off. Without a contract the tap does nothing, whereas onNextContract() answers with
// an alert.
void MailView::onMyContract() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c || !c->myContract) return;
    PendingContractVO p;
    p.contract = *c->myContract;
    p.canNegotiate = false;
    p.isCurrentSeaonContract = true;
    p.team = c->myTeam;
    onCheckContract(p, ContractDetailViewType::SIGLE_CONTRACT);
}

void MailView::onNextContract() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return;
    if (!c->nextContract) {
        Alert::create(LM::getText("noNextContract"), nullptr, nullptr, false);
        return;
    }
    PendingContractVO p = *c->nextContract;
    p.canNegotiate = false;
    p.isCurrentSeaonContract = true;
    onCheckContract(p, ContractDetailViewType::SIGLE_CONTRACT);
}

void MailView::onCheckContract(const std::optional<PendingContractVO>& c, ContractDetailViewType type) {
    if (!c || _hiding) return;
    Weak<MailView> self(this);
    // The callback brings the inbox back: it needs both the canvas and its input on, then fades
    // the panel in from alpha 0. It does nothing if this inbox is no longer the current one.
    ContractDetailView* d = ContractDetailView::create(*c, [self] {
        MailView* v = self.get();
        if (!v || instance.get() != v) return;
        if (auto* canvas = v->getComponent<Canvas>()) {
            canvas->setEnabled(true);
            canvas->inputEnabled = true;
        }
        if (auto* g = viewparts::part<CanvasGroup>(v->object(), "Panel")) {
            g->alpha = 0;
            UITween::fade(*g, 1, BACK_FADE);
        }
    });
    // The canvas is switched off only once the detail view exists, so a failed create leaves the
    // inbox visible and usable.
    if (!d) return;
    d->type = type;
    if (auto* canvas = getComponent<Canvas>()) canvas->setEnabled(false);
}

void MailView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Object* root = ContractKit::fullView(parent, "MailView", 30);
        Object* panel = root->find("Panel");
        auto* v = root->addComponent<MailView>();
        Image* bg = Style::panel(panel, "bg", Palette::panel);
        bg->getComponent<RectTransform>()->stretch(20, 20, 20, 20);
        Text* title = Style::text(panel, "title", "", TypeSize::title, Palette::text, TextAnchor::MiddleCenter, true);
        title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -80}, {520, 70}, {0.5f, 0.5f});
        title->object().addComponent<TText>("inbox");
        Object* contracts = Style::element("contracts", panel);
        contracts->getComponent<RectTransform>()->place({0.5f, 1}, {0, -170}, {640, 84}, {0.5f, 0.5f});
        auto* row = contracts->addComponent<HorizontalLayoutGroup>();
        row->spacing = 20;
        row->childAlignment = TextAnchor::MiddleCenter;
        Button* mine = ListKit::keyedButton(contracts, "myContractBtn", "myContract", false, {300, 80});
        Button* next = ListKit::keyedButton(contracts, "nextContractBtn", "myNextContract", false, {300, 80});
        core::wire(mine, v, &MailView::onMyContract);
        core::wire(next, v, &MailView::onNextContract);
        // Built before the hint, which is placed under the list's mask and found there by name.
        ListKit::list(panel, MailRender::TEMPLATE, 36, 170, 36, 230);
        Text* none = Style::text(panel->find("mask"), "noMailHint", "", TypeSize::heading, Palette::textMuted,
                                 TextAnchor::MiddleCenter);
        none->getComponent<RectTransform>()->place({0.5f, 1}, {0, -200}, {600, 80}, {0.5f, 0.5f});
        none->object().addComponent<TText>("noMail");
        Button* back = ListKit::keyedButton(panel, "backBtn", "back", true, {320, 92});
        back->getComponent<RectTransform>()->place({0.5f, 0}, {0, 90}, {320, 92}, {0.5f, 0.5f});
        core::wire(back, v, &MailView::close);
        Weak<MailView> w(v);
        auto* esc = root->addComponent<BackWhenClickESC>();
        esc->disableWhenESC = false;
        esc->callBack = [w] {
            MailView* x = w.get();
            auto* canvas = x ? x->getComponent<Canvas>() : nullptr;
            // While a contract is open the canvas is off, and an alert may lie on top; in both
            // cases the back key must not close the inbox underneath.
            if (canvas && canvas->enabled() && !Alert::instance) x->close();
        };
        return root;
    });
    ViewPaths::declare(TEMPLATE, {"Panel", "Panel/mask/list", "Panel/mask/noMailHint", "Panel/contracts/myContractBtn",
                                  "Panel/contracts/nextContractBtn", "Panel/backBtn"});
}
