#pragma once
// The auto-play career harness: plays seasons on its own for soak runs.

#include "engine/core/Component.h"
#include "engine/core/Random.h"

#include <functional>
#include <string>

class SkipMatchComp;
class LeagueStatusVO;

/**
 * Plays a career without input in "AutoPlayScene": it turns the debug and auto-play switches on, creates
 * a test career in slot 0, resolves every fixture with the SkipMatchComp on its object, arranges a
 * transfer at each season's end (offers from a club of the leagues in turn, 65 % staying at the club,
 * a drawn national team), starts the next season after a pause and logs the standings. In a bounded run
 * it also takes the season's final award and the skill screen at each season end before the transfer.
 * It never stops by itself; destroying it ends the loop.
 */
class AutoPlay : public eng::Component {
public:
    /** The test career: slot, club, nation and player name. */
    static constexpr int SLOT = 0, TEAM = 45, NATION = 10015;
    static inline const char* PLAYER_NAME = "Bramwick";
    /** Draws at most this keep the player at his club when it made an offer. */
    static constexpr float STAY_CHANCE = 0.65f;
    /** Seconds between a refused skip and the next try. */
    static constexpr float RETRY_DELAY = 1.0f;
    /** Seconds between the season change and the next season's first round. */
    static constexpr float NEW_SEASON_DELAY = 1.5f;
    /** Seconds from opening the skill screen to the first assignment, and between assignments. */
    static constexpr float SKILL_FIRST_DELAY = 1.5f, SKILL_NEXT_DELAY = 0.5f;
    /** The prefix of every log line of the harness. */
    static inline const std::string LOG_PREFIX = std::string(36, '>') + "  ";

    SkipMatchComp* _skiper = nullptr;
    /** The next season-end offer's league: an index into the league list, cycling. */
    int leagueOrder = 0;
    bool _destroyed = false;
    /** The bounded run: take the final award and the skill screen at each season end. */
    bool bounded = false;
    /** Uniform draws in [0, 1] for the stay rule (the engine generator unless replaced). */
    std::function<float()> drawValue = [] { return eng::Random::value(); };
    /** Uniform draws in [0, n) for the offering club and the national team. */
    std::function<int(int)> drawIndex = [](int n) { return eng::Random::range(0, n); };
    /** Told of each broken rule the harness finds (after it is logged as an error); empty by default. */
    std::function<void(const std::string&)> onProblem;

    /** Scene button: the skill screen, then one point at a time on skill 0, then onRoundEnd. */
    void showAssignSkillView();
    /** Scene button: the season's final award taken through the contract review's rule (FinalAward::take,
     *  no screen) and the purse checked after it (WorldChecker::checkFinalAward), then on: the skill screen
     *  in a bounded run, else onRoundEnd. */
    void getFinalAward();

    /** The season-end move: the season's offers, one more from a club drawn in league leagueOrder of the
     *  league list (leagueOrder then moves on, cycling), and as next contract the last offer or, when
     *  drawValue() <= STAY_CHANCE, the club's own offer if it made one; a drawn national team. Returns the
     *  log line. */
    static std::string arrangeTransfer(LeagueStatusVO& c, int& leagueOrder, const std::function<float()>& drawValue,
                                       const std::function<int(int)>& drawIndex);
    /** Writes s at info level behind LOG_PREFIX. */
    static void log(const std::string& s);
    /** Logs s as an error behind LOG_PREFIX and tells onProblem. */
    void problem(const std::string& s);

    void start() override;
    void onDestroy() override;

    // Internal steps (public for the tests).
    void playNextRound();
    void onRoundEnd();
    void transter();
    void onSeasonEnd();
    void startNewSeason();
    /** The season summary; false (and "error" logged) when the club's schedule is not whole and played. */
    bool tryData();

private:
    void assignSkill(float delay);
    bool buttonsDone_ = false;  ///< this season's end buttons were pressed (bounded runs)
};
