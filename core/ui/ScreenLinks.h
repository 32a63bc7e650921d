#pragma once
// Where one folder's screens open a screen or scene built by another folder's screens library that
// sits above them (the screens libraries' order is written in cmake/Layers.cmake). A screen names
// here what it opens, without knowing who builds it; the folder that owns the screen sets its
// opener once at start-up, from its own registerLinks(), which game::linkScreens() (app/Game.cpp)
// calls before the first scene loads. An opener nobody set throws std::bad_function_call when
// called: a start-up that forgot a folder shows at its first use.

#include <functional>

struct MatchResult;

/** The openers of the screens that screens lower in the order open. */
struct ScreenLinks {
    // ---- career_ui
    /** Opens the career hub (LeagueMainView::create). */
    std::function<void()> careerHub;
    /** Opens the end of season or cup card (LeagueOrCupEndView::create). */
    std::function<void()> seasonEnd;
    /** Opens the more menu (MoreView::create). */
    std::function<void()> moreMenu;

    // ---- matchday_ui
    /** Opens the round's results (AllMatchResultView::create). */
    std::function<void()> roundResults;

    // ---- modes_ui
    /** Opens the event list (EventView::create). */
    std::function<void()> eventList;
    /** Opens the coin-kick mode's entry screen (CoinKickView::create). */
    std::function<void()> coinKick;
    /** Opens the result of an event match (EventMatchResultView::create). */
    std::function<void(const MatchResult&)> eventMatchResult;
};

/** The game's openers: one table, filled at start-up. */
ScreenLinks& screenLinks();
