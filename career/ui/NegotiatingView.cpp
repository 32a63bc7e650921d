/*
 * Carries one negotiation from the sliders to the club's answer. The offer in pvo sets the slider
 * ranges in start, and slider moves pass through onSliderChange, which refreshes the labels and
 * decides whether the ask button works. confirmNegotiate settles the outcome at once and keeps it
 * in res; the showAnswer routine only delays its display behind the suspense bar. The methods find
 * their widgets by path in the tree that registerTemplate builds, so renaming an element there
 * means changing the lookups too. The close callback runs from onDestroy, not from onClose.
 */
#include "career/ui/NegotiatingView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "career/NegotiateUtil.h"
#include "career/ui/ContractDetailView.h"
#include "career/ui/ContractKit.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/ListKit.h"
#include "core/ui/PopupKit.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "core/ui/start/MenuKit.h"

#include <cmath>

using namespace eng;
using namespace eng::ui;
using viewparts::show;

// Returns null when the template yields no object or the object has no NegotiatingView; the
// callback is then dropped without being called. The offer is copied into the view, so the
// caller's own object need not outlive this call.
NegotiatingView* NegotiatingView::create(const PendingContractVO& pvo, Action onCloseHandle) {
    Object* o = Templates::instantiate(TEMPLATE);
    auto* v = o ? o->getComponent<NegotiatingView>() : nullptr;
    if (!v) return nullptr;
    v->pvo = pvo;
    v->onCloseHandle = std::move(onCloseHandle);
    return v;
}

// Needs pvo to be in place, because both slider maxima are worked out from the offer. The labels
// are filled by calling updateFeeTxt directly: going through onSliderChange would also play the
// slider sound on opening.
void NegotiatingView::start() {
    if (Slider* s = salarySlider.get()) {
        s->maxValue = static_cast<float>(NegotiateUtil::salarySliderMax(pvo));
        s->setValue(0, false);
    }
    if (Slider* s = transerFeeSlider.get()) {
        s->maxValue = static_cast<float>(NegotiateUtil::feeSliderMax(pvo));
        s->setValue(0, false);
    }
    // With both sliders at 0 there is nothing to ask for, so the button stays off until
    // onSliderChange sees a non-zero value.
    if (auto* b = viewparts::part<Button>(object(), "Panel/btns/negoBtn")) b->interactable = false;
    updateFeeTxt(0, 0);
}

// The callback is moved to a local and the member cleared before the call, so code that comes back
// to this view from inside the callback finds it empty. The explicit nullptr matters because a
// moved-from std::function has no guaranteed state.
void NegotiatingView::onDestroy() {
    Action handle = std::move(onCloseHandle);
    onCloseHandle = nullptr;
    if (handle) handle();
}

// Takes the fee first and the salary second. Both are ints, so the compiler won't notice swapped
// arguments. The extras go to feeText beside the original and the offered amounts; pvo itself is
// left unchanged.
void NegotiatingView::updateFeeTxt(int exTranserFee, int exSalary) {
    const ContractVO& k = pvo.contract;
    if (Text* t = transferFeeTxt.get())
        t->setText(ContractDetailView::feeText("transferFee", pvo.orgTransferFee, k.transterFee, exTranserFee));
    if (Text* t = salaryTxt.get()) t->setText(ContractDetailView::feeText("salary", pvo.orgSalary, k.salary, exSalary));
}

// Shared by both sliders, so it reads both values whichever one moved. A salary of 3 with a fee of
// 0 enables the button; dragging the salary back to 0 disables it again. A slider that is gone
// counts as 0.
void NegotiatingView::onSliderChange() {
    const int salary = salarySlider ? static_cast<int>(salarySlider->value()) : 0;
    const int fee = transerFeeSlider ? static_cast<int>(transerFeeSlider->value()) : 0;
    if (auto* b = viewparts::part<Button>(object(), "Panel/btns/negoBtn")) b->interactable = salary != 0 || fee != 0;
    updateFeeTxt(fee, salary);
    SoundManager::playSound(&SoundManager::btnLight);
}

// The button's interactable flag doubles as the lock for one request per opening: it is off while
// nothing is asked, and is switched off again below once the request is made. closing_ covers
// clicks that arrive while the pop-up is going away.
void NegotiatingView::confirmNegotiate() {
    auto* nego = viewparts::part<Button>(object(), "Panel/btns/negoBtn");
    if (closing_ || !nego || !nego->interactable) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    const int salary = salarySlider ? static_cast<int>(salarySlider->value()) : 0;
    const int fee = transerFeeSlider ? static_cast<int>(transerFeeSlider->value()) : 0;
    const auto& career = CookieForLeague::currentLeagueData();
    // Without a career in memory nothing is negotiated and a default Reply supplies the answer, so
    // the pop-up still runs through to its result.
    const NegotiateUtil::Reply reply =
        career ? NegotiateUtil::negotiate(*career, pvo.team, salary, fee) : NegotiateUtil::Reply{};
    // The save comes before the suspense bar starts, so a reached agreement doesn't depend on the
    // player waiting for the answer to appear.
    if (reply.reached) CookieForLeague::saveCurrentLeague(true);
    res = reply.answer;
    // Locking the sliders also protects the one-request rule: a further move would call
    // onSliderChange, which turns negoBtn back on for any non-zero value.
    if (auto* g = viewparts::part<CanvasGroup>(object(), "Panel/fee")) {
        g->interactable = false;
        g->blocksRaycasts = false;
    }
    show(object(), "Panel/nego/loading", true);
    nego->interactable = false;
    // The back key callback in registerTemplate tests whether this button is active, so hiding it
    // blocks the key as well as the click until showAnswer brings up the other close button.
    show(object(), "Panel/closeBtn", false);
    startRoutine(showAnswer());
}

// Waits frame by frame and reads res only afterwards, so confirmNegotiate must set res before
// starting it. At 1.25 s the bar stands at 1.25 / 2.5 = 0.5; it is full at 2.5 s, and min holds it
// at 1 for the last 0.05 s before the answer replaces it.
Routine NegotiatingView::showAnswer() {
    Object* bar = object().find("Panel/nego/loading/bar");
    if (bar) bar->transform().setLocalScale({0, 1, 1});
    const float begin = Time::time();
    while (Time::time() - begin < ANSWER_SECONDS) {
        if (bar) bar->transform().setLocalScale({std::min(1.0f, (Time::time() - begin) / BAR_SECONDS), 1, 1});
        co_await NextFrame{};
    }
    show(object(), "Panel/nego/loading", false);
    show(object(), "Panel/nego/result", true);
    // The starting colours serve the light backgrounds, where black text is kept. CLOSED switches
    // to white text, and an answer outside the three cases keeps the black background with white
    // text and plays no sound.
    Color bg = Color::black(), fg = Color::black();
    switch (res) {
        case NegotiateUtil::ACCEPTED:
            bg = acceptedColor;
            SoundManager::playSound(&SoundManager::right);
            break;
        case NegotiateUtil::COUNTER:
            bg = newContractColor;
            SoundManager::playSound(&SoundManager::right);
            break;
        case NegotiateUtil::CLOSED:
            bg = closedColor;
            fg = Color::white();
            SoundManager::playSound(&SoundManager::error);
            break;
        default:
            fg = Color::white();
            break;
    }
    if (auto* img = viewparts::part<Image>(object(), "Panel/nego/result")) img->color = bg;
    if (auto* t = viewparts::part<Text>(object(), "Panel/nego/result/Text")) {
        t->color = fg;
        // The text key is built from the numeric answer, so a res of 2 looks up "nego_res_2".
        // Renumbering the answers in NegotiateUtil means renaming these texts too.
        t->setText(LM::getText("nego_res_" + std::to_string(res)));
    }
    // This is the button in the bottom row, not "Panel/closeBtn", which stays hidden from here on.
    // Once it is active the back key works again.
    show(object(), "Panel/btns/closeBtn", true);
    show(object(), "Panel/btns/negoBtn", false);
}

// Reached from both close buttons and the back key; closing_ is set before the close begins, so a
// second press neither repeats the sound nor closes twice.
void NegotiatingView::onClose() {
    if (closing_) return;
    closing_ = true;
    SoundManager::playSound(&SoundManager::btnClickSound);
    PopupKit::close(object());
}

namespace {

/** A labelled slider row "name" at a top offset: the term label "Text" and the whole-number slider. */
Slider* sliderRow(Object* parent, const std::string& name, float top, Text*& label) {
    // top counts downwards from the parent's upper edge, hence the minus sign. A row is 130 high,
    // so the tops 10 and 150 used below leave a gap of 10 between the two rows (10 + 130 = 140).
    Object* row = Style::element(name, parent);
    row->getComponent<RectTransform>()->place({0.5f, 1}, {0, -top}, {560, 130}, {0.5f, 1});
    label = Style::text(row, "Text", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft);
    label->getComponent<RectTransform>()->place({0.5f, 1}, {0, -24}, {560, 48}, {0.5f, 0.5f});
    label->bestFit = true;
    label->minFontSize = 16;
    // The range 0 to 1 only holds until start sets the real maximum. Whole-number steps let the
    // casts to int elsewhere read the value without cutting off a fraction.
    Slider* s = Style::slider(row, "Slider", 0, 1);
    s->getComponent<RectTransform>()->place({0.5f, 1}, {0, -90}, {540, 50}, {0.5f, 0.5f});
    s->wholeNumbers = true;
    return s;
}

}  // namespace

void NegotiatingView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        MenuKit::Popup p = MenuKit::popup(parent, "NegotiatingView", "negotiateTitle", {640, 780});
        if (auto* c = p.root->getComponent<Canvas>()) c->sortingOrder = 60;
        auto* v = p.root->addComponent<NegotiatingView>();
        v->acceptedColor = ContractKit::ACCEPTED;
        v->newContractColor = ContractKit::NEGOTIATED;
        v->closedColor = ContractKit::CLOSED;
        Object* fee = Style::element("fee", p.panel);
        fee->getComponent<RectTransform>()->place({0.5f, 1}, {0, -130}, {600, 300}, {0.5f, 1});
        fee->addComponent<CanvasGroup>();
        Text* salaryLabel = nullptr;
        Text* feeLabel = nullptr;
        v->salarySlider = sliderRow(fee, "salary", 10, salaryLabel);
        v->transerFeeSlider = sliderRow(fee, "transterFee", 150, feeLabel);
        v->salaryTxt = salaryLabel;
        v->transferFeeTxt = feeLabel;
        // The callbacks hold a weak handle instead of the raw pointer, so one that fires after the
        // view is destroyed finds null and does nothing.
        Weak<NegotiatingView> w(v);
        auto changed = [w](float) {
            if (NegotiatingView* x = w.get()) x->onSliderChange();
        };
        v->salarySlider->onValueChanged.add(changed, LifeRef(v));
        v->transerFeeSlider->onValueChanged.add(changed, LifeRef(v));
        // The suspense bar and the answer.
        Object* nego = Style::element("nego", p.panel);
        nego->getComponent<RectTransform>()->place({0.5f, 1}, {0, -460}, {560, 120}, {0.5f, 1});
        Image* loading = Style::image(nego, "loading", Palette::surface, Style::roundedSmall());
        loading->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {540, 36}, {0.5f, 0.5f});
        Image* bar = Style::image(&loading->object(), "bar", Palette::accent, Style::roundedSmall());
        auto* brt = bar->getComponent<RectTransform>();
        brt->stretch();
        // A pivot on the left edge makes the x scale set in showAnswer grow the bar from left to
        // right; a centred pivot would spread it both ways.
        brt->pivot = {0, 0.5f};
        loading->object().setActive(false);
        Image* result = Style::image(nego, "result", Color::black(), Style::roundedSmall());
        result->getComponent<RectTransform>()->stretch();
        Text* answer = Style::text(&result->object(), "Text", "", TypeSize::heading, Color::black(),
                                   TextAnchor::MiddleCenter, true);
        answer->getComponent<RectTransform>()->stretch(16, 8, 16, 8);
        answer->bestFit = true;
        result->object().setActive(false);
        Object* btns = Style::element("btns", p.panel);
        btns->getComponent<RectTransform>()->place({0.5f, 0}, {0, 80}, {560, 96}, {0.5f, 0.5f});
        btns->addComponent<HorizontalLayoutGroup>()->childAlignment = TextAnchor::MiddleCenter;
        Button* ask = ListKit::keyedButton(btns, "negoBtn", "negotiate", true, {300, 88});
        Button* done = ListKit::keyedButton(btns, "closeBtn", "alertOk", true, {300, 88});
        done->object().setActive(false);
        core::wire(ask, v, &NegotiatingView::confirmNegotiate);
        core::wire(done, v, &NegotiatingView::onClose);
        core::wire(p.closeBtn, v, &NegotiatingView::onClose);
        auto* esc = p.root->addComponent<BackWhenClickESC>();
        esc->disableWhenESC = false;
        esc->callBack = [w] {
            NegotiatingView* x = w.get();
            // Not while the club is thinking: the answer is already on its way.
            if (x && x->object().find("Panel/closeBtn")->activeSelf())
                x->onClose();
            else if (x && x->object().find("Panel/btns/closeBtn")->activeSelf())
                x->onClose();
        };
        return p.root;
    });
    ViewPaths::declare(TEMPLATE,
                       {"Panel", "Panel/fee", "Panel/fee/salary/Slider", "Panel/fee/transterFee/Slider",
                        "Panel/nego/loading", "Panel/nego/loading/bar", "Panel/nego/result", "Panel/nego/result/Text",
                        "Panel/btns/negoBtn", "Panel/btns/closeBtn", "Panel/closeBtn"});
}
