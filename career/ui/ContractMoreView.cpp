/*
 * Pages through the season's pending offers by closing one ContractDetailView and opening the next
 * while the strip itself stays up. awake fetches the sorted offers, start finds the page of the
 * view handed to create, and both arrows go through turn, which moves the index, redraws the strip
 * and calls switchContract. currentView links the strip to the open offer and is empty during the
 * short wait between two offers. The close handler is passed on from view to view, so the offer
 * open at the end still has it.
 */
#include "career/ui/ContractMoreView.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "career/ContractUtil.h"
#include "career/ui/ContractDetailView.h"
#include "career/ui/ContractKit.h"
#include "core/DelayCall.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/ui/BaseCanvas.h"
#include "core/ui/ListKit.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"

using namespace eng;
using namespace eng::ui;

namespace {
// Child paths as built in registerTemplate. setPulse and refreshMoreView skip a path that finds
// nothing, so a renamed arrow would quietly stop pulsing and locking.
const char* const ARROWS[] = {"Panel/preBtn", "Panel/nextBtn"};
}

// The view is stored after the template has been instantiated, so the search for its page waits
// for start instead of running in awake.
ContractMoreView* ContractMoreView::create(ContractDetailView* cv) {
    Object* o = Templates::instantiate(TEMPLATE);
    auto* v = o ? o->getComponent<ContractMoreView>() : nullptr;
    if (v) v->currentView = cv;
    return v;
}

void ContractMoreView::awake() {
    // A second strip destroys itself with own_ still false, which makes its start do nothing and
    // keeps its onDestroy from clearing the first strip's instance.
    if (instance && instance.get() != this) {
        Object::destroy(&object());
        return;
    }
    instance = this;
    own_ = true;
    if (const auto& c = CookieForLeague::currentLeagueData())
        enableContracts = ContractUtil::getSortedPendingContracts(*c);
}

void ContractMoreView::onDestroy() {
    if (own_ && instance.get() == this) instance.reset();
}

void ContractMoreView::start() {
    if (!own_) return;
    // Offers are matched by club; without a match the index stays 0, the first page.
    if (ContractDetailView* cv = currentView.get())
        for (size_t i = 0; i < enableContracts.size(); ++i)
            if (enableContracts[i].team == cv->pvo.team) currentContractIndex = static_cast<int>(i);
    refreshMoreView();
}

void ContractMoreView::setPulse(bool on) {
    for (Tween& t : pulses_) t.kill();
    pulses_.clear();
    for (const char* path : ARROWS) {
        Object* a = object().find(path);
        if (!a) continue;
        // A pulse killed in mid-swing leaves the arrow enlarged, so the scale returns to 1 before
        // the arrow rests or pulses again.
        a->transform().setLocalScale({1, 1, 1});
        if (on) pulses_.push_back(Tweens::scale(a->transform(), {1.18f, 1.18f, 1}, 0.5f).setLoops(-1, true));
    }
}

void ContractMoreView::refreshMoreView() {
    const int n = static_cast<int>(enableContracts.size());
    viewparts::setText(object(), "Panel/Text", std::to_string(currentContractIndex + 1) + "/" + std::to_string(n));
    const auto& c = CookieForLeague::currentLeagueData();
    // Paging stops once a next contract is signed, and a single offer has no other page to turn
    // to.
    const bool locked = (c && c->nextContract) || n <= 1;
    for (const char* path : ARROWS)
        if (auto* b = viewparts::part<Button>(object(), path)) b->interactable = !locked;
    setPulse(n >= 2 && !Prefs::hasKey(hintCookieName));
}

void ContractMoreView::onNext() {
    turn(1);
}
void ContractMoreView::onPrev() {
    turn(-1);
}

void ContractMoreView::turn(int by) {
    const float now = Time::realtimeSinceStartup();
    const int n = static_cast<int>(enableContracts.size());
    // lastTime starts at -1000, so the first tap passes. The 0.8 s gap is also longer than the 0.1
    // s wait in which currentView is empty and switchContract would return early.
    if (closing_ || n == 0 || now - lastTime < TURN_GAP) return;
    lastTime = now;
    // Stored before refreshMoreView, whose check for this key then ends the pulse on the same
    // turn.
    Prefs::setInt(hintCookieName, 1);
    // Wraps at both ends; adding n keeps the remainder from going negative. With 7 offers, back
    // from 0 gives (-1 + 7) % 7 = 6, and forward from 6 gives 7 % 7 = 0.
    currentContractIndex = ((currentContractIndex + by) % n + n) % n;
    refreshMoreView();
    switchContract(by < 0);
}

void ContractMoreView::switchContract(bool left2Right) {
    ContractDetailView* old = currentView.get();
    if (!old) return;
    // The handler leads back to the list, so it is taken off the old view before onClose and given
    // to the next one.
    std::function<void()> handler = std::move(old->onCloseHandler);
    old->onCloseHandler = nullptr;
    // Unlinked before onClose, because a detail view that still knows its strip closes the strip
    // too.
    old->moreView.reset();
    if (auto* slide = viewparts::part<UISlideEffect>(old->object(), "Panel")) {
        slide->duration = SWITCH_SLIDE;
        slide->hideEase = Ease::Linear;
        // The old view gets the opposite direction to the new one: for onNext, left2Right is
        // false, so the old has leftToRight and the new rightToLeft.
        slide->showEffect = left2Right ? SlideDirection::rightToLeft : SlideDirection::leftToRight;
    }
    old->onClose();
    currentView.reset();
    // A copy, since the call below runs later and must not depend on the strip's list still being
    // there.
    const PendingContractVO next = enableContracts[static_cast<size_t>(currentContractIndex)];
    Weak<ContractMoreView> self(this);
    DelayCall::call(
        [self, next, handler, left2Right] {
            ContractMoreView* m = self.get();
            // The strip may have been destroyed or told to close during the wait; then no further
            // offer opens.
            if (!m || m->closing_) return;
            ContractDetailView* v = ContractDetailView::create(next, handler);
            if (!v) return;
            v->type = ContractDetailViewType::MULTIPLE_CONTRACTS;
            v->moreView = m;
            if (auto* slide = viewparts::part<UISlideEffect>(v->object(), "Panel")) {
                slide->duration = SWITCH_SLIDE;
                slide->showEase = Ease::Linear;
                slide->showEffect = left2Right ? SlideDirection::leftToRight : SlideDirection::rightToLeft;
            }
            m->currentView = v;
        },
        SWITCH_DELAY);
}

void ContractMoreView::onClickBack() {
    if (closing_) return;
    // Between two offers there is no detail view to close, so the strip closes itself.
    if (ContractDetailView* cv = currentView.get())
        cv->onClose();  // closes the strip too
    else
        onClose();
}

void ContractMoreView::onClose() {
    if (closing_) return;
    // Blocks a second close, further turns and an offer still waiting to open, while the object
    // lives on for a second so the slide can play.
    closing_ = true;
    if (auto* slide = viewparts::part<UISlideEffect>(object(), "Panel")) slide->hide(true);
    Object::destroy(&object(), 1.0f);
}

void ContractMoreView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Canvas* canvas = Style::canvas("ContractMoreView", 45);
        if (parent) canvas->object().transform().setParent(&parent->transform(), false);
        Object* root = &canvas->object();
        root->addComponent<BaseCanvas>();
        auto* v = root->addComponent<ContractMoreView>();
        Image* panel = Style::panel(root, "Panel", Palette::surface);
        // Under the offer's card, clear of its title and buttons.
        panel->getComponent<RectTransform>()->place({0.5f, 0}, {0, 16}, {680, 100}, {0.5f, 0});
        panel->object().addComponent<UISlideEffect>()->showEffect = SlideDirection::bottomToTop;
        Text* count = Style::text(&panel->object(), "Text", "1/1", TypeSize::heading, Palette::text,
                                  TextAnchor::MiddleCenter, true);
        // The count sits in the gap between the arrows: prev covers -198 to -38, the count -2 to
        // 64 and next 102 to 262.
        count->getComponent<RectTransform>()->place({0.5f, 0.5f}, {31, 0}, {66, 60}, {0.5f, 0.5f});
        count->bestFit = true;
        Button* prev = ListKit::keyedButton(&panel->object(), "preBtn", "prevOffer", false, {160, 76});
        prev->getComponent<RectTransform>()->place({0.5f, 0.5f}, {-118, 0}, {160, 76}, {0.5f, 0.5f});
        Button* next = ListKit::keyedButton(&panel->object(), "nextBtn", "nextOffer", false, {160, 76});
        next->getComponent<RectTransform>()->place({0.5f, 0.5f}, {182, 0}, {160, 76}, {0.5f, 0.5f});
        Button* back = ListKit::keyedButton(&panel->object(), "backBtn", "back", true, {100, 76});
        back->getComponent<RectTransform>()->place({0.5f, 0.5f}, {-285, 0}, {100, 76}, {0.5f, 0.5f});
        // Long labels shrink to one line rather than wrap.
        for (Button* b : {prev, next, back})
            if (auto* label = viewparts::part<Text>(b->object(), "Text"))
                label->horizontalOverflow = HorizontalWrap::Overflow;
        core::wire(prev, v, &ContractMoreView::onPrev);
        core::wire(next, v, &ContractMoreView::onNext);
        core::wire(back, v, &ContractMoreView::onClickBack);
        return root;
    });
    ViewPaths::declare(TEMPLATE, {"Panel", "Panel/Text", "Panel/preBtn", "Panel/nextBtn", "Panel/backBtn"});
}
