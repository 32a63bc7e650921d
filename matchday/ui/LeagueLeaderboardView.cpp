/*
 * Shows a league's sorted teams as a list of LeagueLeaderBoardRender rows under a fixed head.
 * create() stores the league index, start() fills the list from the career, and switchLeague()
 * changes the index and fills it again through startSwitch(). The head takes its column places
 * from the row class, so the captions and figures line up.
 */
#include "matchday/ui/LeagueLeaderboardView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/DataProviderUtil.h"
#include "core/career/CookieForLeague.h"
#include "core/data/LeagueConfProxy.h"
#include "core/ui/ListKit.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/ViewKit.h"
#include "matchday/ui/LeagueLeaderBoardRender.h"
#include "matchday/ui/StandingsKit.h"
#include "simulation/StatisticsUtil.h"

using namespace eng;
using namespace eng::ui;

LeagueLeaderboardView* LeagueLeaderboardView::create(const std::string& leagueIndex) {
    Object* o = Templates::instantiate(TEMPLATE);
    auto* v = o ? o->getComponent<LeagueLeaderboardView>() : nullptr;
    if (v) v->leagueIndex = leagueIndex;
    return v;
}

void LeagueLeaderboardView::start() {
    fill();
}

void LeagueLeaderboardView::fill() {
    const auto& career = CookieForLeague::currentLeagueData();
    // Without a career the list is given an empty set of teams, so no old rows remain.
    if (SimpleVList* l = mainList())
        l->setDataProvider(DataProviderUtil::getDataProvier(
            career ? StatisticsUtil::getSortedTeams(*career, leagueIndex) : std::vector<TeamStatusVO>{}));
}

void LeagueLeaderboardView::close() {
    // "title" is the head bar's name in the template below, so the two must change together.
    leave("title");
}

void LeagueLeaderboardView::switchLeague(const std::string& index) {
    // Set before startSwitch(), because fill() takes no argument and reads the league from this
    // field when the callback runs.
    leagueIndex = index;
    Log::info("selected league " + index);
    scrollToTop();
    Weak<LeagueLeaderboardView> self(this);
    startSwitch([self] {
        if (LeagueLeaderboardView* v = self.get()) v->fill();
    });
}

void LeagueLeaderboardView::registerTemplate() {
    // The list below refers to the row template by its path, so registering it here makes it
    // available along with this view.
    LeagueLeaderBoardRender::registerTemplate();
    Templates::add(TEMPLATE, [](Object* parent) {
        using K = StandingsKit;
        using R = LeagueLeaderBoardRender;
        Object* root = core::viewRoot("LeagueLeaderboardView", K::TAB_ORDER, parent);
        Object* title = K::headBar(root, "title", K::TAB_TOP);
        const Color muted = Palette::textMuted;
        const int size = TypeSize::small;
        ListKit::cell(title, "order", R::ORDER_X, R::ORDER_W, size, muted)->setText("#");
        ListKit::keyedText(title, "team", "thTeam", R::NAME_X, R::NAME_W, size, muted, TextAnchor::MiddleLeft);
        const char* keys[] = {"thPlayed", "thWon", "thDrawn", "thLost", "thFor", "thAgainst", "thDiff"};
        // Each key serves as both the element's name and its text key. The places repeat the row's
        // formula: "thFor", at i = 4, starts at 324 + 45 * 4 = 504, the same as gfTxt.
        for (int i = 0; i < 7; ++i)
            ListKit::keyedText(title, keys[i], keys[i], R::NUM_X + R::NUM_W * static_cast<float>(i), R::NUM_W, size,
                               muted);
        ListKit::keyedText(title, "thPoints", "thPoints", R::PTS_X, R::PTS_W, size, Palette::accent,
                           TextAnchor::MiddleCenter, true);
        title->addComponent<UISlideEffect>();
        // The last value adds the head bar's height and a gap of 8 to the bar's top, which keeps
        // the rows clear of the captions.
        ListKit::list(root, "ui/league/LeagueLeaderBoardRender", K::SIDE, 20, K::SIDE, K::TAB_TOP + K::HEAD_H + 8);
        auto* view = root->addComponent<LeagueLeaderboardView>();
        view->leagueList = K::leagueList(root);
        return root;
    });
    ViewPaths::declare(TEMPLATE, {"title", "mask", "mask/list", "leagueList"});
}
