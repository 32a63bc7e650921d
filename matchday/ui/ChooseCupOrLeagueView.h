#pragma once
// The competition picker ("ui/league/ChooseCupOrLeagueView"): a pop-up with
// two tabs, every league of the world (tab 0) and every cup (tab 1), one row
// each. Choosing a league answers (its index, 0), choosing a cup held this
// season answers ("", its id); either closes the picker. A cup not held this
// season says when it is held next and the picker stays.

#include "engine/core/Component.h"

#include <functional>
#include <string>

/** The league-or-cup picker. */
class ChooseCupOrLeagueView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/ChooseCupOrLeagueView";
    using CallBack = std::function<void(const std::string& leagueIndex, int cupID)>;
    static constexpr int LEAGUE_TAB = 0;
    static constexpr int CUP_TAB = 1;

    CallBack callBack;
    int tabIndex = LEAGUE_TAB;

    static ChooseCupOrLeagueView* create(CallBack callBack, int tabIndex);
    /** A league row was chosen. */
    void onSelectLeague(const std::string& leagueIndex);
    /** A held cup's row was chosen. */
    void onSelectCup(int cupID);
    /** Lists the leagues (0) or the cups (1). */
    void showTab(int tab);
    /** Closes without an answer. */
    void close();

    void start() override;
    static void registerTemplate();

private:
    void answer(const std::string& leagueIndex, int cupID);
    bool closing_ = false;
};
