#pragma once
// The tables screen: one competition at a time (a league, or a cup) in five
// tabs: the league table or the cup's groups, the cup's bracket, a side's
// fixtures, the top scorers and the top assisters. The frame holds the tabs,
// the competition's name and its picker; each tab is a view of its own that
// the frame creates and replaces. Opened from the hub, whose screen comes
// back when it closes.
//
// After a competition switch the old tab view leaves with its animation and
// the new one is created one hand-over later; that pending creation belongs
// to the frame, so a tab press or a close in the meantime cancels it and the
// screen never shows two tab views (or one over the hub).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"

#include <string>
#include <vector>

namespace eng::ui {
class Button;
}
class ALeagueLeaderBoard;

/** The tables screen's frame ("ui/league/LeagueAndCupInfoView"). */
class LeagueAndCupInfoView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/LeagueAndCupInfoView";
    /** Tab indexes. */
    static constexpr int TAB_TABLE = 0, TAB_KNOCKOUT = 1, TAB_FIXTURES = 2, TAB_SCORERS = 3, TAB_ASSISTS = 4;
    static constexpr int TAB_COUNT = 5;
    /** Game seconds after a tab switch during which tab presses are ignored. */
    static constexpr float SWITCH_LOCK_SECONDS = 0.2f;

    /** The tab buttons, by tab index. */
    std::vector<eng::Weak<eng::ui::Button>> tabBtns;
    std::string leagueIndex;  ///< the league shown; empty while a cup is shown
    int cupID = 0;            ///< the cup shown while leagueIndex is empty
    int _currentTable = TAB_TABLE;
    bool _switching = false;
    eng::Weak<eng::Object> _currentView;
    /** Game seconds of an animated hand-over (old tab view out, new one in) and of the close. */
    float hideDuration = 1.0f;

    bool isLeague() const { return !leagueIndex.empty(); }

    static LeagueAndCupInfoView* create();
    /** A tab button. */
    void onSwitchTable(int dex);
    /** The competition button: the picker, on its cup tab while a cup is shown. */
    void onSwichLeague();
    /** The back button: the screen leaves and the hub comes back. */
    void close();
    /** Tabs and content again; now replaces the tab view at once, else with the animated hand-over. */
    void refreshView(bool now);
    /** Tab captions and button states. */
    void refreshTabUI();
    /** Removes the current tab view (at once, or through its own close). */
    void hideCurrentView(bool now);
    /** The picker's answer: a league (index, 0) or a cup ("", id). */
    void onCompetitionChosen(const std::string& leagueIndex, int cupID);

    /** The tab view on screen (or leaving), null when none. */
    ALeagueLeaderBoard* currentView() const;
    /** A tab view's creation is waiting for the end of a hand-over. */
    bool isHandingOver() const { return pending_.active(); }
    bool isClosing() const { return closing_; }

    void start() override;
    static void registerTemplate();

private:
    /** Creates the view of the current tab and makes it current. */
    void createTabView();
    eng::Tween pending_;
    eng::Tween unlock_;
    bool closing_ = false;
};
