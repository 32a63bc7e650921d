#pragma once
// The career's mail rules, run after every round and at the season change.

#include "engine/core/Event.h"

#include "core/career/HistroyVO.h"
#include "core/data/World.h"

#include <string>
#include <vector>

class LeagueStatusVO;
struct CupStatusVO;

/**
 * Runs every mail rule of the career once, in a fixed order, and appends the mail of each rule that
 * holds (one mail of a type while one is in the list; the list empties at the season change). The
 * league rules judge the user's last match when it was a league match, the cup rules when it was a
 * cup match (LeagueSession's fixture). Awards are priced from the running contract's salary. Made for
 * one run on the career in memory; shows nothing. Main thread.
 */
class HandleMailCommand {
public:
    /** When the rules run. At a season's start (the season change, a new career) the last match
     *  belongs to the season before, so the league and cup rules send nothing. */
    enum class Occasion { ROUND_END, SEASON_START };

    // Tuning of the rules, in league rounds, matches and coins.
    /** The year, round and the item (and its rounds) of the call-up challenge. */
    static constexpr int WC_CONDITION_YEAR = 2017;
    static constexpr int WC_CONDITION_ROUND = 8;
    static constexpr int WC_CONDITION_ITEM = 200;
    static constexpr int WC_CONDITION_ITEM_ROUNDS = 5;
    /** Gems a new career gets. */
    static constexpr int FREE_GEMS_NUM = 10;
    /** The round of the first season at which the free shoes come, and the shoes. */
    static constexpr int FREE_SHOES_ROUND = 3;
    static constexpr int FREE_SHOES_ITEM = 6;
    /** What the rating request asks of the career, and what it pays. */
    static constexpr int REVIEW_MIN_COIN = 50;
    static constexpr int REVIEW_MIN_ENERGY = 3;
    static constexpr int REVIEW_MIN_ROUND = 6;
    static constexpr int REVIEW_COINS = 300;
    /** Rounds after the halfway round from which the club's top scorer is praised. */
    static constexpr int OWN_SCORER_ROUNDS_AFTER_HALF = 5;
    /** A losing run is not scolded while the club stands this high or higher. */
    static constexpr int LOSE_SAFE_ORDER = 3;
    /** Rounds a granted item lasts unless a rule says otherwise. */
    static constexpr int DEFAULT_FREE_ROUND = 10;

    explicit HandleMailCommand(Occasion occasion = Occasion::ROUND_END) : occasion_(occasion) {}

    /** Raised after the rules ran over a career (the inbox badge listens). */
    static inline eng::Event<const LeagueStatusVO&> onExcuted;

    /** Loads the slot's history, runs the rules in their order over career (the career in memory) in
     *  that world. Saves nothing: the caller saves. */
    void excute(const World& world, LeagueStatusVO& career);

    /** Appends a mail of that type unless one is in the list. */
    void sendMail(const std::string& type, int coin, int itemID, int gemNum, int freeRound);
    /** A mail of exactly that type is in the list. */
    bool isSentBefore(const std::string& type) const;
    /** The coins of a cup-end mail: the salary times a factor by the side's placing, rounded up. */
    int getCupEndAward(const CupStatusVO& cvo, int myTeam) const;

    // Streaks over the season's league records, newest first, ending at a record of another club.
    int continuseWinNum() const;
    int continuseLoseNum() const;
    int continuseGoalNum() const;
    int continuseAssistNum() const;
    int continuseNoGoalAndAssitNum() const;
    /** Man-of-the-match awards of the season, at any club. */
    int starManNum() const;
    /** The user's last match was a league match (and the run is a round's end). */
    bool isLeague() const;
    /** The user's last match was a cup match (and the run is a round's end). */
    bool isCup() const;

    /** The slot's finished seasons, read at the start of excute. */
    std::vector<HistroyVO> histroy;

private:
    void sendJoinWCCondition();
    void sendJoinNationalTeam();
    void sendMailForFreeGems();
    void sendMailForFreeShoes();
    void sendMailForReview();
    void sendMailForHalfChampion();
    void sendMailForOwnScorer();
    void sendMailForHatTrick();
    void sendMailForWins();
    void sendMailForStarMan();
    void sendMailForLoses();
    void sendMailForPerformance();
    void sendMailForBestPlayer();
    void sendMailForCupChampion();
    void sendMailForEndOfCup();

    /** The running contract's salary (0 without one). */
    int salary() const;
    /** The rounds of the user's league. */
    int totalRounds() const;

    Occasion occasion_;
    LeagueStatusVO* vo_ = nullptr;
    const World* world_ = nullptr;  ///< the world of the running excute
};
