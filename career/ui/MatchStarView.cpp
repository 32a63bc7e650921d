/*
 * Shows a popup after a match in which the newest record marks the user's player as its star, and
 * otherwise passes straight to the next step. create() copies the record into the view, start()
 * turns it into texts, and close() queues the next step and the experience award. Cup and league
 * matches differ in where the record and the title come from, decided by the session's current
 * fixture.
 */
#include "career/ui/MatchStarView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "career/MatchStarAward.h"
#include "career/ui/LeagueNewsView.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/CupVO.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/PopupKit.h"
#include "services/ui/AdPacing.h"
#include "simulation/CupSimulator.h"

using namespace eng;
using namespace eng::ui;

namespace {

/** The newest record of the session's fixture's competition, or none. */
const RoundRecords* newestRecord(const LeagueStatusVO& c) {
    // The fixture decides which list is read. A cup without a status or records gives none and
    // doesn't fall back to the league's list; without a session or fixture, the league's list is
    // used.
    const auto& evo = LeagueSession::hasInstance() ? LeagueSession::instance().evo() : nullptr;
    if (evo && evo->isCup()) {
        const CupStatusVO* cup = CupSimulator::getCupStatusVO(evo->cupID, c);
        return cup && !cup->records.empty() ? &cup->records.back() : nullptr;
    }
    return c.records.empty() ? nullptr : &c.records.back();
}

}  // namespace

// A null return can mean that the flow has already moved on, so a caller must not call nextStep()
// again for it.
MatchStarView* MatchStarView::create() {
    const auto& c = CookieForLeague::currentLeagueData();
    const RoundRecords* r = c ? newestRecord(*c) : nullptr;
    if (!r || !r->isStarMan) {
        nextStep();  // no star this time: straight on
        return nullptr;
    }
    Object* o = Templates::instantiate(TEMPLATE);
    auto* v = o ? o->getComponent<MatchStarView>() : nullptr;
    // The record is copied for start() to read, so the view doesn't depend on a pointer into the
    // career's list.
    if (v) v->lastRecord = *r;
    return v;
}

void MatchStarView::nextStep() {
    LeagueNewsView::nextStep();
}

// Keeps one popup at a time. A second one destroys itself with own_ still false, which makes its
// start() and onDestroy() leave the first alone.
void MatchStarView::awake() {
    if (instance && instance.get() != this) {
        Object::destroy(&object());
        return;
    }
    instance = this;
    own_ = true;
}

void MatchStarView::onDestroy() {
    if (own_ && instance.get() == this) instance.reset();
}

void MatchStarView::start() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!own_ || !c) return;
    const auto& evo = LeagueSession::hasInstance() ? LeagueSession::instance().evo() : nullptr;
    std::string match;
    if (evo && evo->isCup()) {
        const CupStatusVO* cup = CupSimulator::getCupStatusVO(evo->cupID, *c);
        const World world = World::loaded();
        CupVOPtr info = cup ? cup->info(world) : nullptr;
        // The title names the round before the cup's counter, as the league branch does: a counter
        // of 8 gives round 7. A missing cup leaves the texts empty.
        match = (info ? info->name : std::string()) + "  " +
                (cup ? CupSimulator::getRoundName(world, cup, cup->round - 1, false) : std::string());
    } else {
        LeagueVOPtr l = LeagueConfProxy::instance().getLeagueVOByIndex(c->myLeagueIndex);
        match = (l ? l->name : std::string()) + "  " + LM::getText("round_", c->round - 1);
    }
    if (Text* t = matchTxt.get()) t->setText(match);
    // The left side (t1, s1) belongs to the home club. For an away win by 2 to 1, isHome is false,
    // so the user's club and its 2 go right and the opponent's 1 goes left, reading 1 - 2.
    Text* mineName = lastRecord.isHome ? t1Txt.get() : t2Txt.get();
    Text* mineScore = lastRecord.isHome ? s1Txt.get() : s2Txt.get();
    Text* otherName = lastRecord.isHome ? t2Txt.get() : t1Txt.get();
    Text* otherScore = lastRecord.isHome ? s2Txt.get() : s1Txt.get();
    if (mineName) mineName->setText(TeamsConfigProxy::instance().nameOf(lastRecord.myTeam, c.get()));
    if (mineScore) mineScore->setText(std::to_string(lastRecord.myTeamGoals));
    if (otherName) otherName->setText(TeamsConfigProxy::instance().nameOf(lastRecord.opponentTeam, c.get()));
    if (otherScore) otherScore->setText(std::to_string(lastRecord.opponentGoals));
    if (Text* t = starTxt.get()) t->setText(LM::getText("manOfMatch") + " - " + c->myPlayerName);
}

void MatchStarView::close() {
    // Without this guard a second tap while the popup leaves would queue the next step and the
    // experience twice.
    if (_hiding) return;
    _hiding = true;
    PopupKit::close(object());
    // Both delayed calls capture nothing from the view, so they still run after the popup has
    // gone.
    DelayCall::call([] { nextStep(); }, NEXT_DELAY);
    DelayCall::call(
        [] {
            // The career is looked up again when the call fires. It is saved only if addExp()
            // reports true, while the session is notified either way.
            if (const auto& c = CookieForLeague::currentLeagueData();
                c && ExpUtil::addExp(*c, MatchStarAward::getExpByMan(World::loaded(), *c)))
                CookieForLeague::saveCurrentLeague();
            if (LeagueSession::hasInstance()) LeagueSession::instance().onExpChange();
        },
        EXP_DELAY);
    AdPacing::onRoundScreenClosed();
    if (LeagueSession::hasInstance()) LeagueSession::instance().slidingUI();
}

void MatchStarView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        PopupKit::Message p = PopupKit::message(parent, "MatchStarView", "matchStarTitle", "continue", {620, 640});
        auto* v = p.root->addComponent<MatchStarView>();
        // The kit's own message text is hidden, because this view places its own texts in the
        // panel.
        p.body->object().setActive(false);
        auto text = [&](const std::string& name, float x, float y, float w, int size, Color c) {
            Text* t = Style::text(p.panel, name, "", size, c, TextAnchor::MiddleCenter, true);
            // The helper takes y as a distance down from the panel's top edge, hence the minus
            // sign. The scores at 300 line up with the star, which sits between them.
            t->getComponent<RectTransform>()->place({0.5f, 1}, {x, -y}, {w, 60}, {0.5f, 0.5f});
            t->bestFit = true;
            return t;
        };
        v->matchTxt = text("matchTxt", 0, 130, 560, TypeSize::body, Palette::textMuted);
        v->t1Txt = text("t1Txt", -150, 220, 250, TypeSize::heading, Palette::text);
        v->t2Txt = text("t2Txt", 150, 220, 250, TypeSize::heading, Palette::text);
        v->s1Txt = text("s1Txt", -150, 300, 120, TypeSize::display, Palette::accent);
        v->s2Txt = text("s2Txt", 150, 300, 120, TypeSize::display, Palette::accent);
        Image* star = Style::image(p.panel, "star", Color::white(), MatchDayArt::starFull());
        star->getComponent<RectTransform>()->place({0.5f, 1}, {0, -300}, {80, 80}, {0.5f, 0.5f});
        v->starTxt = text("starTxt", 0, 400, 560, TypeSize::heading, Palette::accent);
        // The close handler holds the view weakly, so a late call finds nothing to close instead
        // of a dead pointer.
        Weak<MatchStarView> w(v);
        PopupKit::onCloseAll(p, v, [w] {
            if (MatchStarView* x = w.get()) x->close();
        });
        return p.root;
    });
    ViewPaths::declare(TEMPLATE, {"Panel", "Panel/matchTxt", "Panel/t1Txt", "Panel/t2Txt", "Panel/s1Txt", "Panel/s2Txt",
                                  "Panel/starTxt", "Panel/okBtn"});
}
