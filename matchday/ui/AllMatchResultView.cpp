/*
 * Shows the results of the round just played in the user's league or cup, then passes on to the
 * next screen. start takes the competition from the session's fixture, fills the list and, when
 * there is a single result, goes straight on. Otherwise the OK button calls close, which plays the
 * leaving effects and, after hideDuration, calls createNextView and destroys the object.
 * createNextView reads the career and the fixture again, so both must still describe the played
 * match at that time.
 */
#include "matchday/ui/AllMatchResultView.h"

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
#include "engine/ui/ViewPaths.h"

#include "core/DataProviderUtil.h"
#include "core/DelayCall.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/ui/ListKit.h"
#include "core/ui/RowEffects.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/ViewKit.h"
#include "matchday/ui/AllMatchResultRender.h"
#include "matchday/ui/MatchNames.h"
#include "matchday/ui/SimpleLeaderboardView.h"
#include "matchday/ui/StandingsKit.h"
#include "simulation/CupSimulator.h"
#include "simulation/WorldSimulator.h"

using namespace eng;
using namespace eng::ui;

AllMatchResultView* AllMatchResultView::create() {
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<AllMatchResultView>() : nullptr;
}

void AllMatchResultView::awake() {
    instance = this;
}

void AllMatchResultView::onDestroy() {
    // A newer view may already have put itself into instance in its awake; the test leaves that
    // one in place and clears the handle when it points to this view or to nothing.
    if (instance.get() == this || !instance) instance = nullptr;
}

void AllMatchResultView::start() {
    const auto& vo = CookieForLeague::currentLeagueData();
    const std::shared_ptr<EncounterVO> evo = LeagueSession::hasInstance() ? LeagueSession::instance().evo() : nullptr;
    if (!vo || !evo) {
        Log::warn("round results without a career or a fixture");
        screenLinks().careerHub();
        Object::destroy(&object());
        return;
    }
    int r = 0;
    if (evo->isLeague()) {
        // The career's round is taken to have moved on already, so the results are those of the
        // round before it: with vo->round at 8, round 7 is listed.
        r = vo->round - 1;
        const TeamStatusVO* mine = vo->myTeamStatus();
        // The league comes from the status of the user's team; the career's own league index
        // stands in when there is no such status.
        results = WorldSimulator::getMatchResults(*vo, r, mine ? mine->leagueIndex : vo->myLeagueIndex);
    } else {
        const CupStatusVO* s = CupSimulator::getCupStatusVO(evo->cupID, *vo);
        // The cup counts its own rounds, apart from the career's: a cup status at round 3 lists
        // round 2. Without a status the round is 0.
        r = s ? s->round - 1 : 0;
        results = CupSimulator::getMatchResults(World::loaded(), r, s);
    }
    if (Object* t = object().find("top/Text"))
        if (Text* txt = t->getComponent<Text>()) txt->setText(MatchNames::fixtureName(*evo, r));
    // Exactly one result skips the list. An empty set does not: the view then stays up with no
    // rows and waits for OK.
    if (results.size() == 1) {
        createNextView();
        Object::destroy(&object());
        return;
    }
    if (Object* l = object().find("mask/list"))
        if (auto* list = l->getComponent<SimpleVList>())
            list->setDataProvider(DataProviderUtil::getDataProvier(results));
}

void AllMatchResultView::close() {
    // A second tap on OK during the leaving effects would otherwise schedule a second next screen.
    if (closing_) return;
    closing_ = true;
    if (Canvas* c = getComponent<Canvas>()) c->inputEnabled = false;
    for (UISlideEffect* s : object().getComponentsInChildren<UISlideEffect>()) s->hide(false);
    for (FBSocreRenderEffect* e : object().getComponentsInChildren<FBSocreRenderEffect>()) e->hide();
    for (ScrollRect* s : object().getComponentsInChildren<ScrollRect>()) s->setVerticalNormalizedPosition(1);
    // The delayed call holds a weak handle because the view can be destroyed before hideDuration
    // is over. In that case the call does nothing, and no next screen opens from here.
    Weak<AllMatchResultView> self(this);
    DelayCall::call(
        [self] {
            AllMatchResultView* v = self.get();
            if (!v) return;
            v->createNextView();
            Object::destroy(&v->object());
        },
        hideDuration);
}

void AllMatchResultView::createNextView() {
    const auto& vo = CookieForLeague::currentLeagueData();
    const std::shared_ptr<EncounterVO> evo = LeagueSession::hasInstance() ? LeagueSession::instance().evo() : nullptr;
    // Checked again although start did so, since a call from close comes hideDuration later and
    // the session may have changed in between.
    if (!vo || !evo) {
        screenLinks().careerHub();
        return;
    }
    const World world = World::loaded();
    // Stays false for a cup without a status, which therefore leads to the mini standings.
    bool over = false;
    if (evo->isLeague()) {
        const TeamStatusVO* mine = vo->myTeamStatus();
        // Uses the career's round as it stands, not the round before it that start lists.
        over = WorldSimulator::isSeasonEnd(world, vo->round, mine ? mine->leagueIndex : vo->myLeagueIndex);
    } else if (const CupStatusVO* s = CupSimulator::getCupStatusVO(evo->cupID, *vo)) {
        // Asks about the user's side, not the whole cup: once the cup is over for his team the end
        // card comes, even if other teams play on.
        over = CupSimulator::isCupEndForTeam(world, *vo, CupSimulator::getMyTeamByCup(world, *s, *vo), s->cupID);
    }
    if (over)
        screenLinks().seasonEnd();
    else
        SimpleLeaderboardView::create();
}

void AllMatchResultView::registerTemplate() {
    // The row template is registered along with the view because the list built below names it.
    AllMatchResultRender::registerTemplate();
    Templates::add(TEMPLATE, [](Object* parent) {
        using K = StandingsKit;
        Object* root = core::viewRoot("AllMatchResultView", K::SCREEN_ORDER, parent);
        Image* bg = Style::image(root, "bg", Palette::background.withAlpha(0.96f));
        bg->getComponent<RectTransform>()->stretch();
        Image* top = Style::image(root, "top", Palette::surface, Style::roundedPanel());
        top->getComponent<RectTransform>()->place({0.5f, 1}, {0, -40}, {720 - 2 * K::SIDE, 110}, {0.5f, 1});
        top->raycastTarget = false;
        Text* title =
            Style::text(&top->object(), "Text", "", TypeSize::heading, Palette::text, TextAnchor::MiddleCenter, true);
        title->getComponent<RectTransform>()->stretch(24, 8, 24, 8);
        // A long fixture name shrinks to fit the bar, down to size 20.
        title->bestFit = true;
        title->minFontSize = 20;
        auto* slide = top->object().addComponent<UISlideEffect>();
        slide->showEffect = SlideDirection::topToBottom;
        // The insets of 170 clear both bars: the top one covers 40 to 150 units from the upper
        // edge, the bottom one 40 to 140 from the lower edge.
        ListKit::list(root, "ui/league/AllMatchResultRender", K::SIDE, 170, K::SIDE, 170);
        Object* bottom = Style::element("bottom", root);
        bottom->getComponent<RectTransform>()->place({0.5f, 0}, {0, 40}, {400, 100}, {0.5f, 0});
        Button* ok = ListKit::keyedButton(bottom, "okBtn", "alertOk", true, {320, 96});
        ok->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {320, 96});
        auto* bslide = bottom->addComponent<UISlideEffect>();
        bslide->showEffect = SlideDirection::bottomToTop;
        auto* view = root->addComponent<AllMatchResultView>();
        Weak<AllMatchResultView> wv(view);
        // The handler reaches the view through a weak handle, so a click after its destruction
        // finds null and does nothing.
        ok->onClick.add(
            [wv] {
                if (AllMatchResultView* v = wv.get()) v->close();
            },
            LifeRef(view));
        return root;
    });
    // start looks up "top/Text" and "mask/list" by these same paths, so renaming an element means
    // changing the builder, this list and the look-ups together.
    ViewPaths::declare(TEMPLATE, {"top/Text", "mask", "mask/list", "bottom/okBtn"});
}
