#pragma once
// One season of the career history: the club and year, thirteen lines of
// figures and nine honour badges on the first tab, the cups of the season
// on the second. It fills itself once, a moment after it is listed.

#include "engine/core/Routine.h"

#include "core/career/HistroyVO.h"
#include "core/ui/ARender.h"

#include <string>

class HistoryParser;

/** A season page ("ui/league/LeagueHistoryRender"); its data is a HistroyVO. */
class LeagueHistoryRender : public ARender {
public:
    static inline const std::string TEMPLATE = "ui/league/LeagueHistoryRender";
    /** Canvas units left free beside the page. */
    static constexpr float MARGIN = 40;
    /** The figures' rows and the honours. */
    static constexpr int LINES = 13;
    static constexpr int HONOURS = 9;

    bool _infoShown = false;
    int _tab = 0;  ///< 0 figures, 1 cups
    bool firstSwitch = true;

    void refreshView() override;
    void switchTab(int tab);
    void hide();
    void refreshCups();
    void refreshAchivements();
    void refreshInfo();
    void onClickAchievement(int dex);
    /** Whether the page's season earned honour dex (1..9). */
    bool honourEarned(int dex) const;

    // Formatters.
    /** "N/A" for a place of 0 or less, else the place. */
    static std::string getOrderStr(int v);
    /** Wins/draws/losses of a season's records. */
    static std::string getWinDrawLose(const HistroyVO& vo);
    /** What the biggest win or heaviest defeat shows for a season without one: an en dash. */
    static inline const std::string NONE = "\xE2\x80\x93";
    /** The score of the season's biggest win and heaviest defeat ("3:0"), NONE without one. */
    static std::string getBiggestWinStr(const HistoryParser& p);
    static std::string getBiggestLoseStr(const HistoryParser& p);
    /** Whole percent (halves to even); "0%" for a ratio of nothing. */
    static std::string getPercentStr(float v);
    /** One decimal ("#0.0"). */
    static std::string oneDecimal(float v);
    static std::string getTrainAvgGoals(const HistroyVO& vo);

    void start() override;
    static void registerTemplate();

private:
    eng::Routine showInfo();
    eng::RoutineHandle showing_;
};
