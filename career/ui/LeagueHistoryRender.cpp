/*
 * Presents one season of the career as a page with two tabs, figures with honours and cups.
 * refreshView picks the first tab and starts a routine that waits a little, depending on the
 * page's place in the list, and then fills both tabs once; switching tabs afterwards only shows
 * and hides parts. Most figures come from a HistoryParser built over the season's record, and the
 * static helpers turn them into text. The template names its parts by number, and the filling code
 * finds them again by the same paths, so the two must change together.
 */
#include "career/ui/LeagueHistoryRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "career/HistoryParser.h"
#include "career/ui/ContractKit.h"
#include "career/ui/HistroyRenderEffect.h"
#include "core/DataProviderUtil.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/ListKit.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/TText.h"
#include "core/ui/ViewParts.h"
#include "services/ui/AchievementIntroView.h"
#include "services/ui/ServiceArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace eng;
using namespace eng::ui;
using viewparts::setText;
using viewparts::show;

namespace {
/** An honour's badge shows in full colour when earned, greyed when not. */
const Color EARNED = Color::white();
const Color NOT_EARNED = Color(0.3f, 0.33f, 0.38f, 0.9f);
}  // namespace

// Ranks count from 1; 0 or less stands for no rank.
std::string LeagueHistoryRender::getOrderStr(int v) {
    return v <= 0 ? "N/A" : std::to_string(v);
}

// Results are read from the points of each round: 3 is a win, 0 or less a loss, anything between a
// draw. Rounds with 3, 1, 0 and 3 points give "2/1/1".
std::string LeagueHistoryRender::getWinDrawLose(const HistroyVO& vo) {
    int w = 0, d = 0, l = 0;
    for (const RoundRecords& r : vo.roundRecords) {
        if (r.points == 3)
            ++w;
        else if (r.points <= 0)
            ++l;
        else
            ++d;
    }
    return eng::cat(w, "/", d, "/", l);
}

// The player's team comes first in the score. The parser returns null when there is no such match,
// and NONE is shown then; getBiggestLoseStr follows the same rule, so a loss reads like "0:4".
std::string LeagueHistoryRender::getBiggestWinStr(const HistoryParser& p) {
    const RoundRecords* r = p.biggestWin();
    return r ? eng::cat(r->myTeamGoals, ":", r->opponentGoals) : NONE;
}

std::string LeagueHistoryRender::getBiggestLoseStr(const HistoryParser& p) {
    const RoundRecords* r = p.biggestLose();
    return r ? eng::cat(r->myTeamGoals, ":", r->opponentGoals) : NONE;
}

// Takes a ratio, so 0.5 becomes "50%". A ratio of 0 divided by 0 is NaN, which cannot be turned
// into a whole number and is shown as "0%".
std::string LeagueHistoryRender::getPercentStr(float v) {
    if (std::isnan(v)) return "0%";
    return std::to_string(ContractKit::roundEven(100 * v)) + "%";
}

// NaN and infinity, as a division by zero gives them, are printed as "0.0" so that no "nan" or
// "inf" reaches the page.
std::string LeagueHistoryRender::oneDecimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", std::isfinite(v) ? static_cast<double>(v) : 0.0);
    return buf;
}

// The casts keep the fraction: 7 goals in 2 sessions give "3.5", where whole numbers would give 3.
// Zero sessions are answered before the division.
std::string LeagueHistoryRender::getTrainAvgGoals(const HistroyVO& vo) {
    if (vo.trainTimes == 0) return "0.0";
    return oneDecimal(static_cast<float>(vo.bestTrainGoals) / static_cast<float>(vo.trainTimes));
}

// The width is known only once the page hangs under its canvas, so the template's guess based on
// 720 is replaced here. It is set both on the layout element, for a parent that lays out its
// children, and on the rectangle itself.
void LeagueHistoryRender::start() {
    Canvas* canvas = object().getComponentInParent<Canvas>();
    RectTransform* rt = canvas ? canvas->getComponent<RectTransform>() : nullptr;
    const float width = (rt ? rt->size().x : 720.0f) - MARGIN;
    object().getOrAddComponent<LayoutElement>()->preferredWidth = width;
    if (auto* own = getComponent<RectTransform>()) own->setSizeDelta({width, own->sizeDelta().y});
}

// A routine still waiting from an earlier refresh is stopped first, so at most one fill is pending
// for a page.
void LeagueHistoryRender::refreshView() {
    ARender::refreshView();
    switchTab(0);
    stopRoutine(showing_);
    showing_ = startRoutine(showInfo());
}

Routine LeagueHistoryRender::showInfo() {
    // Spreads the work of several pages over time. Page 0 does not wait, page 4 waits 0.2 seconds,
    // and from page 20 on the wait stays at 0.99.
    co_await WaitSeconds{std::min(0.99f, static_cast<float>(renderOrder) * 0.05f)};
    // The fill happens once in the page's life. A later refresh goes back to the first tab but
    // leaves texts, badges and cups as they are.
    if (!_infoShown) {
        refreshInfo();
        refreshAchivements();
        refreshCups();
    }
    _infoShown = true;
}

// The button of the open tab is made inactive, so tapping it again neither switches nor plays the
// sound. The first switch comes from refreshView and not from a tap, and firstSwitch keeps it
// silent.
void LeagueHistoryRender::switchTab(int tab) {
    _tab = tab;
    show(object(), "Panel/honors", tab == 0);
    show(object(), "Panel/infoList", tab == 0);
    show(object(), "Panel/cups", tab == 1);
    show(object(), "Panel/noCup", tab == 1);
    show(object(), "Panel/cupBg", tab == 1);
    if (auto* b = viewparts::part<Button>(object(), "Panel/top/btn1")) b->interactable = tab != 0;
    if (auto* b = viewparts::part<Button>(object(), "Panel/top/btn2")) b->interactable = tab != 1;
    if (!firstSwitch) SoundManager::playSound(&SoundManager::tab);
    firstSwitch = false;
}

// Stopping the routine first keeps a page that is on its way out from being filled. The effect
// sits on "Panel", not on the page's own object, hence the lookup.
void LeagueHistoryRender::hide() {
    stopRoutine(showing_);
    if (auto* fx = viewparts::part<HistroyRenderEffect>(object(), "Panel")) fx->hide();
}

void LeagueHistoryRender::refreshCups() {
    const HistroyVO* vo = dataAs<HistroyVO>();
    if (!vo) return;
    if (auto* list = viewparts::part<SimpleVList>(object(), "Panel/cups/mask/list"))
        list->setDataProvider(DataProviderUtil::getDataProvier(vo->cupRecords));
    // The label is shown or hidden by alpha, because switchTab already controls whether it is
    // active. The two conditions stay independent: cup tab open, and no cups in the record.
    if (auto* g = viewparts::part<CanvasGroup>(object(), "Panel/noCup")) g->alpha = vo->cupRecords.empty() ? 1 : 0;
}

// Numbers run from 1 and match the badges a1, a2 and so on; an unknown number or a page without
// data counts as not earned. A new parser is built for each call, so the answer always follows the
// current record.
bool LeagueHistoryRender::honourEarned(int dex) const {
    const HistroyVO* vo = dataAs<HistroyVO>();
    if (!vo) return false;
    const HistoryParser p(World::loaded(), *vo);
    // Honours 5 and 7 rest on a ratio, which is easily high after a few matches, so they also need
    // a record for every round. A dribble ratio of 0.8 after 10 of 30 rounds earns nothing.
    const bool fullSeason = static_cast<int>(vo->roundRecords.size()) >= p.totalRounds();
    switch (dex) {
        case 1:
            return p.isChampion();
        case 2:
            return p.isTopScorer();
        case 3:
            return p.isBestPlayerOfYear(CookieForLeague::currentLeagueData().get());
        case 4:
            return p.isFreeKicker();
        case 5:
            // A ratio that is NaN, with no attempts at all, fails this comparison, as it does for
            // honour 7.
            return p.dribbleSucessRatio() >= 0.7f && fullSeason;
        case 6:
            return p.hatTrickNum() > 0;
        case 7:
            return p.playerAccurate() >= 0.5f && fullSeason;
        case 8:
            return p.haveKeyGoal();
        case 9:
            return vo->finishContract;
        default:
            return false;
    }
}

// Sets the title and the badges. An unknown league leaves its name empty, so the title then starts
// with the dash.
void LeagueHistoryRender::refreshAchivements() {
    const HistroyVO* vo = dataAs<HistroyVO>();
    if (!vo) return;
    LeagueVOPtr l = LeagueConfProxy::instance().getLeagueVOByIndex(vo->leagueIndex);
    setText(object(), "Panel/infoList/title/Text",
            (l ? l->name : std::string()) + " - " +
                TeamsConfigProxy::instance().nameOf(vo->team, CookieForLeague::currentLeagueData().get()) + "    " +
                std::to_string(vo->year));
    for (int i = 1; i <= HONOURS; ++i)
        if (auto* img = viewparts::part<Image>(object(), "Panel/honors/a" + std::to_string(i))) {
            img->sprite = ServiceArt::achievementIcon(i);
            img->color = honourEarned(i) ? EARNED : NOT_EARNED;
        }
}

// Asks honourEarned again instead of reading the badge's colour, so the tap gives the right answer
// even before the badges have been filled.
void LeagueHistoryRender::onClickAchievement(int dex) {
    AchievementIntroView::create(dex, honourEarned(dex));
}

void LeagueHistoryRender::refreshInfo() {
    const HistroyVO* vo = dataAs<HistroyVO>();
    if (!vo) return;
    const HistoryParser p(World::loaded(), *vo);
    // The position in this array decides the line: entry 0 goes to l1, entry 1 to l2. A new figure
    // needs LINES raised with it; too many entries do not compile, too few leave empty lines at
    // the end.
    const std::string lines[LINES] = {
        LM::getText("orderAndPoints_", getOrderStr(vo->teamOrder), vo->points,
                    eng::cat(vo->roundRecords.size(), "/", p.totalRounds())),
        LM::getText("winDrawLose_", getWinDrawLose(*vo)),
        LM::getText("goalAndcleansheet_", p.myTeamGoals(), p.myTeamLoseGoals(), p.myTeamGoals() - p.myTeamLoseGoals()),
        LM::getText("consecutiveInfo_", p.consecutiveWin(), p.consecutiveDrawOrWin()),
        LM::getText("BiggestWInLose_", getBiggestWinStr(p), getBiggestLoseStr(p)),
        LM::getText("goalAndOrder_", p.playerGoals(), getOrderStr(vo->scorerOrder), oneDecimal(p.avergyGoals()),
                    getPercentStr(p.playerAccurate())),
        LM::getText("assistAndOrder_", p.playerAssist(), getOrderStr(vo->assistOrder), oneDecimal(p.avergyAssists())),
        LM::getText("starMan_", p.starManNum()),
        LM::getText("freekick_", p.playerFreeKickGoals(), p.playerFreeKickMiss(),
                    getPercentStr(p.playerFreeAccuracy())),
        LM::getText("mostGoals_", p.mostGolas(), p.hatTrickNum()),
        LM::getText("goalAndAssistStreaks_", p.consecutiveGoal(), p.consecutiveAssist()),
        LM::getText("pass_", p.sucessPasses(), p.failPasses(), getPercentStr(p.passSucessRatio())),
        LM::getText("dribble_", p.sucessDribbles(), p.failDribbles(), getPercentStr(p.dribbleSucessRatio())),
    };
    // Array indices start at 0 and the names at 1, hence the shift.
    for (int i = 0; i < LINES; ++i) setText(object(), eng::cat("Panel/infoList/l", i + 1, "/Text"), lines[i]);
}

// Builds the empty page; apart from fixed labels its texts stay blank until showInfo fills them.
void LeagueHistoryRender::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Object* page = Style::element("LeagueHistoryRender", parent);
        page->addComponent<LayoutElement>()->preferredWidth = 720 - MARGIN;
        page->getComponent<RectTransform>()->setSizeDelta({720 - MARGIN, 0});
        auto* r = page->addComponent<LeagueHistoryRender>();
        Object* center = Style::element("center", page);
        center->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {10, 10}, {0.5f, 0.5f});
        Image* panel = Style::image(page, "Panel", Palette::surface, Style::roundedPanel());
        panel->getComponent<RectTransform>()->stretch(4, 4, 4, 4);
        panel->raycastTarget = false;
        panel->object().addComponent<HistroyRenderEffect>();
        Object* p = &panel->object();
        // The tabs.
        Object* top = Style::element("top", p);
        top->getComponent<RectTransform>()->place({0.5f, 1}, {0, -50}, {600, 76}, {0.5f, 0.5f});
        auto* tabs = top->addComponent<HorizontalLayoutGroup>();
        tabs->spacing = 20;
        tabs->childAlignment = TextAnchor::MiddleCenter;
        Button* b1 = ListKit::keyedButton(top, "btn1", "historyStats", false, {280, 72});
        Button* b2 = ListKit::keyedButton(top, "btn2", "historyCups", false, {280, 72});
        // The button callbacks hold the page weakly and do nothing once it is gone.
        Weak<LeagueHistoryRender> w(r);
        b1->onClick.add(
            [w] {
                if (auto* x = w.get()) x->switchTab(0);
            },
            LifeRef(r));
        b2->onClick.add(
            [w] {
                if (auto* x = w.get()) x->switchTab(1);
            },
            LifeRef(r));
        // The figures.
        Object* info = Style::element("infoList", p);
        info->getComponent<RectTransform>()->stretch(24, 100, 24, 96);
        Object* title = Style::element("title", info);
        title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -24}, {620, 48}, {0.5f, 0.5f});
        Text* tt = Style::text(title, "Text", "", TypeSize::body, Palette::accent, TextAnchor::MiddleCenter, true);
        tt->getComponent<RectTransform>()->stretch();
        tt->bestFit = true;
        for (int i = 1; i <= LINES; ++i) {
            Object* line = Style::element(eng::cat("l", i), info);
            // Each line is 44 high and starts 46 below the one before, leaving a gap of 2: l1
            // begins at -56, l2 at -102, l3 at -148.
            line->getComponent<RectTransform>()->place({0.5f, 1}, {0, -(56 + 46.0f * static_cast<float>(i - 1))},
                                                       {620, 44}, {0.5f, 1});
            line->addComponent<ARender>();
            Text* t = Style::text(line, "Text", "", TypeSize::caption, Palette::text, TextAnchor::MiddleLeft);
            t->getComponent<RectTransform>()->stretch(8, 0, 8, 0);
            t->bestFit = true;
            t->minFontSize = 14;
        }
        // The honours.
        Object* honors = Style::element("honors", p);
        honors->getComponent<RectTransform>()->place({0.5f, 0}, {0, 52}, {630, 66}, {0.5f, 0.5f});
        auto* grid = honors->addComponent<GridLayoutGroup>();
        // The nine honours that honourEarned knows need 9 x 62 plus 8 x 6, or 606 units, which
        // fits the strip of 630. Larger cells or another honour would need this sum redone.
        grid->cellSize = {62, 62};
        grid->spacing = {6, 0};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = HONOURS;
        grid->childAlignment = TextAnchor::MiddleCenter;
        for (int i = 1; i <= HONOURS; ++i) {
            // Every badge starts grey, so none looks earned before refreshAchivements has checked
            // it.
            Image* icon = Style::image(honors, eng::cat("a", i), NOT_EARNED, ServiceArt::achievementIcon(i));
            icon->preserveAspect = true;
            Button* b = icon->object().addComponent<Button>();
            // The number is captured by value; each button keeps its own i after the loop has
            // moved on.
            b->onClick.add(
                [w, i] {
                    if (auto* x = w.get()) x->onClickAchievement(i);
                },
                LifeRef(r));
        }
        // The cups.
        Image* cupBg = Style::image(p, "cupBg", Palette::surfaceAlt, Style::roundedSmall());
        cupBg->getComponent<RectTransform>()->stretch(20, 20, 20, 100);
        cupBg->raycastTarget = false;
        Object* cups = Style::element("cups", p);
        cups->getComponent<RectTransform>()->stretch(20, 20, 20, 100);
        ListKit::list(cups, "ui/league/CupHistoryRender", 8, 8, 8, 8);
        Text* none = Style::text(p, "noCup", "", TypeSize::heading, Palette::textMuted, TextAnchor::MiddleCenter);
        none->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {560, 80}, {0.5f, 0.5f});
        // Starts invisible, so a page whose cups are not filled in yet does not claim that there
        // are none.
        none->object().addComponent<CanvasGroup>()->alpha = 0;
        none->object().addComponent<TText>("historyNoCup");
        return page;
    });
    std::vector<std::string> paths = {"center",
                                      "Panel",
                                      "Panel/top/btn1",
                                      "Panel/top/btn2",
                                      "Panel/honors",
                                      "Panel/infoList",
                                      "Panel/infoList/title/Text",
                                      "Panel/cups/mask/list",
                                      "Panel/noCup",
                                      "Panel/cupBg"};
    // These loops use the same bounds and names as the ones that build the badges and lines, so
    // the declared paths grow along with HONOURS and LINES.
    for (int i = 1; i <= HONOURS; ++i) paths.push_back(eng::cat("Panel/honors/a", i));
    for (int i = 1; i <= LINES; ++i) paths.push_back(eng::cat("Panel/infoList/l", i, "/Text"));
    ViewPaths::declare(TEMPLATE, paths);
}
