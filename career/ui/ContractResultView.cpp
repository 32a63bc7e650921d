/*
 * Reviews the finished contract target by target and pays the final award. The verdicts are all
 * judged at once in checkIsDone, but delayed calls reveal them row by row, and each miss lowers
 * the coins as its mark appears. After the last row the continue button opens, and onContinue
 * pays, saves and leads to the hub. coins is the amount that will be paid, while shownCoins_ is
 * only the number the label has reached.
 */
#include "career/ui/ContractResultView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "career/FinalAward.h"
#include "career/ui/ContractKit.h"
#include "career/ui/LeagueMainView.h"
#include "core/DelayCall.h"
#include "core/GameConfig.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/ListKit.h"
#include "core/ui/TText.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"

#include <algorithm>
#include <cmath>

using namespace eng;
using namespace eng::ui;
using viewparts::setText;
using viewparts::show;

// Gives null without a career, when the award was already taken, or when the template yields no
// view. The contract and the coins are filled in after instantiation, so start, which reads the
// contract, has to run later than this.
ContractResultView* ContractResultView::create(std::optional<ContractVO> cvo) {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return nullptr;
    if (c->finalAwardGot) {
        Log::warn("You have got final award !");
        return nullptr;
    }
    Object* o = Templates::instantiate(TEMPLATE);
    auto* v = o ? o->getComponent<ContractResultView>() : nullptr;
    if (!v) return nullptr;
    // A contract passed in wins over the career's own; with neither, an empty ContractVO is
    // reviewed.
    v->contract = cvo ? *cvo : c->myContract.value_or(ContractVO{});
    v->coins = v->contract.finalAward;
    return v;
}

// Only the first view gets own_. A duplicate destroys itself, and start and onDestroy then leave
// the first view's instance alone.
void ContractResultView::awake() {
    if (instance && instance.get() != this) {
        Object::destroy(&object());
        return;
    }
    instance = this;
    own_ = true;
}

void ContractResultView::onDestroy() {
    if (own_ && instance.get() == this) instance.reset();
    // A view destroyed before the verdict drops its callback without calling it.
    onBtnEnableCallBack = nullptr;
}

// Writes the five league targets and the full award first. The cup row is left to checkIsDone,
// because the cup's name comes from the judging.
void ContractResultView::start() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!own_ || !c) return;
    setText(object(), "Panel/top/Text", TeamsConfigProxy::instance().nameOf(c->myTeam, c.get()));
    if (Object* targets = object().find("Panel/expection")) ContractKit::writeLeagueTargets(*targets, contract);
    shownCoins_ = contract.finalAward;
    setText(object(), "Panel/expection/award/Panel/coin/Text", std::to_string(shownCoins_));
    checkIsDone();
}

// Counts from the number now on show, not from the full award, so a later miss carries on where
// the label stands. Steps are rounded to whole coins: 949.6 is shown as 950.
void ContractResultView::countTo(int value) {
    Weak<ContractResultView> self(this);
    Tweens::value(LifeRef(this), static_cast<float>(shownCoins_), static_cast<float>(value), COUNT_SECONDS,
                  [self](float x) {
                      if (ContractResultView* v = self.get()) {
                          v->shownCoins_ = static_cast<int>(std::lround(x));
                          setText(v->object(), "Panel/expection/award/Panel/coin/Text", std::to_string(v->shownCoins_));
                      }
                  });
}

// Needs a loaded career, which start has checked. isAllDone is settled here before any mark is
// seen; only the coins change later, in the delayed calls.
void ContractResultView::checkIsDone() {
    const auto& c = CookieForLeague::currentLeagueData();
    show(object(), "Panel/status", false);
    if (auto* b = viewparts::part<Button>(object(), "Panel/bottom/continueBtn")) b->interactable = false;
    std::string cupName;
    const std::array<FinalAward::Check, FinalAward::ROWS> checks =
        FinalAward::judge(World::loaded(), *c, contract, &cupName);
    Object* targets = object().find("Panel/expection");
    if (!targets) return;
    // Index 5 is "cupOrder" in ContractKit::TARGET_ROWS. The checks, the row names and ROW_DELAYS
    // are all read with the same index, so their orders must change together.
    show(*targets, "cupOrder", checks[5].shown);
    if (checks[5].shown) setText(*targets, "cupOrder/Text", ContractKit::cupOrderText(contract, cupName));
    show(*targets, "award/Panel/gem", false);
    Weak<ContractResultView> self(this);
    for (size_t i = 0; i < checks.size(); ++i) {
        // A check that isn't shown gets no mark, costs nothing and doesn't count against
        // isAllDone.
        if (!checks[i].shown) continue;
        const bool met = checks[i].met;
        if (!met) isAllDone = false;
        const std::string row = ContractKit::TARGET_ROWS[i];
        show(*targets, row + "/result/done", met);
        show(*targets, row + "/result/undone", !met);
        Object* mark = targets->find(row + (met ? "/result/done" : "/result/undone"));
        if (!mark) continue;
        // The mark is switched on at once but scaled to nothing, so it stays unseen until its
        // row's delay has passed and the tween lets it grow.
        mark->transform().setLocalScale({0, 0, 1});
        Tweens::scale(mark->transform(), {1, 1, 1}, MARK_SECONDS).setEase(Ease::OutBack).setDelay(ROW_DELAYS[i]);
        Tweens::delayedCall(LifeRef(this), ROW_DELAYS[i], [self, met] {
            ContractResultView* v = self.get();
            if (!v) return;
            if (met) {
                SoundManager::playSound(&SoundManager::dong);
                return;
            }
            SoundManager::playSound(&SoundManager::error, 0, 0.8f);
            // The cut is a share of the full award, not of what is left, so each miss costs the
            // same, with fractions dropped. Were MISS_SHARE 0.2 and the award 1001, a miss would
            // cost 200 and two misses would leave 601. The result never falls below 0.
            const int cut = static_cast<int>(FinalAward::MISS_SHARE * static_cast<float>(v->contract.finalAward));
            v->coins = std::max(0, v->coins - cut);
            v->countTo(v->coins);
        });
    }
    // Relies on the last entry of ROW_DELAYS being the longest. The button must not open while a
    // miss has yet to be taken off the coins, or onContinue would pay too much.
    Tweens::delayedCall(LifeRef(this), ROW_DELAYS.back() + MARK_SECONDS, [self] {
        ContractResultView* v = self.get();
        if (!v) return;
        if (auto* b = viewparts::part<Button>(v->object(), "Panel/bottom/continueBtn")) b->interactable = true;
        SoundManager::playSound(&SoundManager::tab);
        // The verdict line shows once every mark is in.
        show(v->object(), "Panel/status", true);
        if (auto* img = viewparts::part<Image>(v->object(), "Panel/status"))
            img->color = v->isAllDone ? v->doneColor : v->undoneColor;
        setText(v->object(), "Panel/status/Text", LM::getText(v->isAllDone ? "allContractDone" : "allContractUnDone"));
        // Moved out and cleared before the call, so it runs once at most, and the view isn't
        // touched afterwards, even if the callback closes it.
        std::function<void()> cb = std::move(v->onBtnEnableCallBack);
        v->onBtnEnableCallBack = nullptr;
        if (cb) cb();
    });
}

void ContractResultView::onContinue() {
    if (hiding) return;
    auto* b = viewparts::part<Button>(object(), "Panel/bottom/continueBtn");
    // Checks the button's state itself, so a call that doesn't come from a tap can't pay before
    // the verdict either.
    if (b && !b->interactable) return;
    hiding = true;
    SoundManager::playSound(&SoundManager::btnClickSound);
    const auto& c = CookieForLeague::currentLeagueData();
    if (c) {
        // Pays coins, not the number on the label, so a count still running doesn't alter the sum.
        // The save comes after the payment so that it's stored with the career.
        FinalAward::pay(*c, coins, isAllDone);
        CookieForLeague::saveCurrentLeague();
    }
    if (auto* canvas = getComponent<Canvas>()) canvas->inputEnabled = false;
    if (auto* slide = viewparts::part<UISlideEffect>(object(), "Panel")) slide->hide(SlideDirection::rightToLeft, true);
    Object::destroy(&object(), HUB_DELAY);
    // Due after the same HUB_DELAY as the destruction, and free of captures, so it works without
    // the view. No hub is made when one is already open or in auto play.
    DelayCall::call(
        [] {
            if (!LeagueMainView::instance && !GameConfig::AUTO_PLAY()) LeagueMainView::create();
        },
        HUB_DELAY);
}

void ContractResultView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Object* root = ContractKit::fullView(parent, "ContractResultView", 35);
        Object* panel = root->find("Panel");
        auto* v = root->addComponent<ContractResultView>();
        v->doneColor = ContractKit::ACCEPTED;
        v->undoneColor = ContractKit::CLOSED;
        Image* bg = Style::panel(panel, "bg", Palette::panel);
        // Hung from its top edge, the background spans 60 to 1220 units below the panel's top. The
        // parts below are placed from the same edge: the button row ends at 1100 + 50 = 1150,
        // which leaves 70 units under it.
        bg->getComponent<RectTransform>()->place({0.5f, 1}, {0, -60}, {680, 1160}, {0.5f, 1});
        Text* title = Style::text(panel, "title", "", TypeSize::title, Palette::accent, TextAnchor::MiddleCenter, true);
        title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -120}, {620, 64}, {0.5f, 0.5f});
        title->object().addComponent<TText>("contractReview");
        Object* top = Style::element("top", panel);
        top->getComponent<RectTransform>()->place({0.5f, 1}, {0, -190}, {620, 60}, {0.5f, 0.5f});
        Text* club = Style::text(top, "Text", "", TypeSize::heading, Palette::text, TextAnchor::MiddleCenter, true);
        club->getComponent<RectTransform>()->stretch();
        club->bestFit = true;
        // Builds the "expection" card with its rows and award label. The lookups in this class use
        // that exact spelling, so a rename has to reach the card's builder, these lookups and the
        // declared paths together.
        ContractKit::targetsCard(panel, 250, 640);
        Image* status = ContractKit::badge(panel, "status", {560, 70}, TypeSize::heading);
        status->getComponent<RectTransform>()->place({0.5f, 1}, {0, -860}, {560, 70}, {0.5f, 0.5f});
        Object* bottom = Style::element("bottom", panel);
        bottom->getComponent<RectTransform>()->place({0.5f, 1}, {0, -1100}, {400, 100}, {0.5f, 0.5f});
        Button* cont = ListKit::keyedButton(bottom, "continueBtn", "continue", true, {380, 96});
        cont->getComponent<RectTransform>()->stretch();
        core::wire(cont, v, &ContractResultView::onContinue);
        return root;
    });
    ViewPaths::declare(TEMPLATE, {"Panel", "Panel/top/Text", "Panel/expection", "Panel/expection/cupOrder",
                                  "Panel/expection/teamOrder/result/done", "Panel/expection/teamOrder/result/undone",
                                  "Panel/expection/award/Panel/coin/Text", "Panel/expection/award/Panel/gem",
                                  "Panel/status", "Panel/status/Text", "Panel/bottom/continueBtn"});
}
