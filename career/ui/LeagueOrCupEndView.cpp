/*
 * Builds and drives the card that sums up a finished league season or cup run. At start it takes
 * the session's fixture to choose between a league and a cup refresh. The refresh fills the texts
 * and marks and stores the place and the two award flags. Sharing and closing read those stored
 * results later, so they depend on the refresh having run. Closing disables the card, then loads
 * the career scene after a short delay.
 */
#include "career/ui/LeagueOrCupEndView.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/CupVO.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/PopupKit.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/start/MenuKit.h"
#include "services/AM.h"
#include "services/ui/AchievementTriggers.h"
#include "services/ui/GPlayService.h"
#include "simulation/CupSimulator.h"
#include "simulation/StatisticsUtil.h"

using namespace eng;
using namespace eng::ui;

namespace {

// An id without a team gives an empty name, so callers can put the result straight into a text.
std::string clubNameOf(int id, const LeagueStatusVO& career) {
    TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(id, &career);
    return t ? t->name : std::string();
}

void put(const Weak<Text>& t, const std::string& s) {
    if (Text* x = t.get()) x->setText(s);
}

}  // namespace

LeagueOrCupEndView* LeagueOrCupEndView::create() {
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<LeagueOrCupEndView>() : nullptr;
}

void LeagueOrCupEndView::start() {
    evo = LeagueSession::hasInstance() ? LeagueSession::instance().evo() : nullptr;
    // With no session or no fixture the card falls back to the league result. The cup refresh
    // therefore runs only with a fixture set, and can read evo->cupID without a check.
    if (!evo || evo->isLeague())
        refreshViewForLeague();
    else
        refreshViewForCup();
}

namespace {

/** One mark shown stands in the middle; two stand side by side. */
void placeMarks(Object* a, Object* b) {
    // Reads the marks' own active flags, so it must run after setActive. With both shown, the
    // 260-wide marks sit at -140 and 140, spanning -270 to -10 and 10 to 270: a gap of 20 inside
    // the 560-wide row. One alone goes to 0.
    const bool both = a && b && a->activeSelf() && b->activeSelf();
    if (a) a->getComponent<RectTransform>()->setAnchoredPosition({both ? -140.0f : 0.0f, 0});
    if (b) b->getComponent<RectTransform>()->setAnchoredPosition({both ? 140.0f : 0.0f, 0});
}

}  // namespace

void LeagueOrCupEndView::refreshViewForLeague() {
    const auto& c = CookieForLeague::currentLeagueData();
    // Without a career the texts stay empty, the marks stay hidden as the template left them, and
    // place stays 0.
    if (!c) return;
    LeagueVOPtr l = LeagueConfProxy::instance().getLeagueVOByIndex(c->myLeagueIndex);
    put(nameTxt, l ? l->name : std::string());
    AM::logEvent("seasonEnd", std::to_string(c->season), c->myLeagueIndex, 0);
    place = StatisticsUtil::teamOrder(*c);
    // The title follows from the place alone, while the top-scorer award is judged separately, so
    // a season can bring both, one or neither.
    champion = place == 1;
    topScorer = StatisticsUtil::isTopScorer(World::loaded(), *c);
    if (Object* o = championObj.get()) o->setActive(champion);
    if (Object* o = topScorerObj.get()) o->setActive(topScorer);
    placeMarks(championObj.get(), topScorerObj.get());
    AchievementTriggers::onSeasonEndCard(champion, topScorer);
    if (champion || topScorer) SoundManager::playSound(&SoundManager::cheerSound);
    put(orderTxt, LM::getText("order") + ": " + std::to_string(place));
    put(goalTxt, LM::getText("goal") + ": " + std::to_string(c->playerGoals()));
    put(assitTxt, LM::getText("assist") + ": " + std::to_string(c->playerAssists()));
}

void LeagueOrCupEndView::refreshViewForCup() {
    const auto& c = CookieForLeague::currentLeagueData();
    // A null here covers both a missing career and a cup the career has no status for, so c is
    // safe to dereference past the next check.
    const CupStatusVO* cup = c ? CupSimulator::getCupStatusVO(evo->cupID, *c) : nullptr;
    if (!cup) return;
    const World world = World::loaded();
    // The user's side is looked up for this cup instead of taking c->myTeam as the league does;
    // shareText() asks the same way so that the name fits the place.
    const int side = CupSimulator::getMyTeamByCup(world, *cup, *c);
    place = CupSimulator::getOrder(world, side, cup);
    CupVOPtr info = cup->info(world);
    put(nameTxt, info ? info->name : std::string());
    AM::logEvent("cupEnd", std::to_string(evo->cupID), std::to_string(place), 0);
    champion = place == 1;
    // The user's run can end while the cup goes on and others can still score, so leading the
    // scorers counts only once the cup itself is over.
    topScorer = CupSimulator::isTopScorer(world, *c, evo->cupID) && cup->isCupEnd(world);
    if (Object* o = championObj.get()) o->setActive(champion);
    if (Object* o = topScorerObj.get()) o->setActive(topScorer);
    placeMarks(championObj.get(), topScorerObj.get());
    AchievementTriggers::onCupEndCard(champion, topScorer);
    if (champion || topScorer) SoundManager::playSound(&SoundManager::cheerSound);
    // A cup placing is shown by its name, where the league card prints the plain number.
    put(orderTxt, LM::getText("order") + ": " + CupSimulator::getOrderName(place));
    put(goalTxt, LM::getText("goal") + ": " + std::to_string(cup->playerGoals()));
    put(assitTxt, LM::getText("assist") + ": " + std::to_string(cup->playerAssists()));
}

// Picks one message even when both awards were won: the title comes first, then the top-scorer
// award, then the plain place. A champion who also led the scorers shares only the title. Without
// a career, or without the cup's status, the text is empty.
std::string LeagueOrCupEndView::shareText() const {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return "";
    // The same test as in start(), so the text speaks of the competition whose place and flags
    // were stored.
    if (!evo || evo->isLeague()) {
        LeagueVOPtr l = LeagueConfProxy::instance().getLeagueVOByIndex(c->myLeagueIndex);
        const std::string league = l ? l->name : std::string();
        if (champion) return LM::getText("isChampionShare", clubNameOf(c->myTeam, *c), league);
        // This message is about the player, so it takes his goals and assists, while the other two
        // take the side's name. The parameters must keep the order the language text expects.
        if (topScorer) return LM::getText("isTopScorerShare", c->playerGoals(), c->playerAssists(), league);
        return LM::getText("isNotChampionShare", clubNameOf(c->myTeam, *c), place, league);
    }
    const CupStatusVO* cup = CupSimulator::getCupStatusVO(evo->cupID, *c);
    if (!cup) return "";
    CupVOPtr info = cup->info(World::loaded());
    const std::string name = info ? info->name : std::string();
    const std::string sideName = clubNameOf(CupSimulator::getMyTeamByCup(World::loaded(), *cup, *c), *c);
    if (champion) return LM::getText("isChampionShare", sideName, name);
    if (topScorer) return LM::getText("isTopScorerShare", cup->playerGoals(), cup->playerAssists(), name);
    return LM::getText("isNotChampionShare", sideName, place, name);
}

void LeagueOrCupEndView::share() {
    // Told where the text went (or that it went nowhere), as the picture's save is.
    const PictureSharing::Result r = GPlayService::ShareText(LM::getText("seasonEndShareTitle"), shareText());
    // A failed share still gets an alert; the path is shown only on success.
    Alert::create(r.ok ? LM::getText("sharedTextToFile", r.path) : LM::getText("shareTextFailed"), nullptr, nullptr,
                  false);
}

void LeagueOrCupEndView::onClose() {
    // The OK button, the close button and the back key all lead here; the flag keeps a second
    // press from loading the scene twice or reporting the cup again.
    if (closing_) return;
    closing_ = true;
    if (auto* c = getComponent<Canvas>()) c->inputEnabled = false;
    if (UIZoomEffect* z = object().getComponentInChildren<UIZoomEffect>(true)) z->hide(false);
    // Captures nothing from the card, so the load does not rely on the card outliving the delay.
    DelayCall::call([] { Engine::get().scenes().loadScene("LeagueScene"); }, HUB_DELAY);
    const auto& career = CookieForLeague::currentLeagueData();
    // Only a won cup has something more to report on closing. The career, the cup's status and its
    // info are looked up afresh, and any one missing just skips the report; the scene load is
    // already scheduled by then.
    if (evo && evo->isCup() && champion && career)
        if (const CupStatusVO* cup = CupSimulator::getCupStatusVO(evo->cupID, *career))
            if (CupVOPtr info = cup->info(World::loaded())) AchievementTriggers::onCupEndCardClosed(*info, true);
}

void LeagueOrCupEndView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        PopupKit::Message p = PopupKit::message(parent, "LeagueOrCupEndView", "competitionEnd", "alertOk", {620, 760});
        auto* view = p.root->addComponent<LeagueOrCupEndView>();
        Weak<LeagueOrCupEndView> wv(view);
        // The pop-up's single body text is not used: the card lays out its own lines in the panel.
        p.body->object().setActive(false);
        Text* name =
            Style::text(p.panel, "nameTxt", "", TypeSize::title, Palette::accent, TextAnchor::MiddleCenter, true);
        name->getComponent<RectTransform>()->place({0.5f, 1}, {0, -170}, {560, 64}, {0.5f, 0.5f});
        name->bestFit = true;
        view->nameTxt = name;
        // The marks: the title and the top-scorer award.
        Object* marks = Style::element("marks", p.panel);
        marks->getComponent<RectTransform>()->place({0.5f, 1}, {0, -250}, {560, 70}, {0.5f, 0.5f});
        // Each entry gives the object's name, its language key and its x. The x is only a starting
        // position, as placeMarks() sets it again once it is known which marks show.
        for (auto [nm, key, x] :
             {std::tuple{"champion", "champion", -140.0f}, std::tuple{"topScorer", "topScorerMark", 140.0f}}) {
            Image* m = Style::image(marks, nm, Palette::accent, Style::pill());
            m->getComponent<RectTransform>()->place({0.5f, 0.5f}, {x, 0}, {260, 64});
            MenuKit::keyedText(&m->object(), "Text", key, TypeSize::body, Palette::textDark, TextAnchor::MiddleCenter,
                               true)
                ->getComponent<RectTransform>()
                ->stretch(10, 0, 10, 0);
            // Hidden until a refresh finds the award, so a refresh that returns early shows no
            // false mark.
            m->object().setActive(false);
            (std::string(nm) == "champion" ? view->championObj : view->topScorerObj) = &m->object();
        }
        const char* lines[] = {"orderTxt", "goalTxt", "assitTxt"};
        // The lines stand 64 apart, at -350, -414 and -478; with a height of 56 that leaves 8
        // between them. The order of the names must match the handles assigned at the end of the
        // loop.
        for (int i = 0; i < 3; ++i) {
            Text* t =
                Style::text(p.panel, lines[i], "", TypeSize::heading, Palette::text, TextAnchor::MiddleCenter, true);
            t->getComponent<RectTransform>()->place({0.5f, 1}, {0, -350.0f - 64.0f * i}, {560, 56}, {0.5f, 0.5f});
            t->bestFit = true;
            (i == 0 ? view->orderTxt : i == 1 ? view->goalTxt : view->assitTxt) = t;
        }
        Button* shareBtn = MenuKit::keyedButton(p.panel, "shareBtn", "share", ButtonKind::Secondary, {260, 80});
        shareBtn->getComponent<RectTransform>()->place({0.5f, 0}, {0, 160}, {260, 80}, {0.5f, 0});
        PopupKit::onClick(shareBtn, view, [wv] {
            if (LeagueOrCupEndView* v = wv.get()) v->share();
        });
        // One handler serves both buttons and the back key. It holds the view weakly, so a call
        // after the card is gone does nothing.
        auto close = [wv] {
            if (LeagueOrCupEndView* v = wv.get()) v->onClose();
        };
        PopupKit::onClick(p.okBtn, view, close);
        PopupKit::onClick(p.closeBtn, view, close);
        p.root->addComponent<BackWhenClickESC>()->callBack = close;
        return p.root;
    });
    // These paths must match the object names given above, including the two marks nested under
    // "marks".
    ui::ViewPaths::declare(
        TEMPLATE, {"Panel", "Panel/okBtn", "Panel/closeBtn", "Panel/nameTxt", "Panel/marks/champion",
                   "Panel/marks/topScorer", "Panel/orderTxt", "Panel/goalTxt", "Panel/assitTxt", "Panel/shareBtn"});
}
