#pragma once
// Statistics of one season of the career history.

#include "core/career/HistroyVO.h"
#include "core/data/World.h"

class LeagueStatusVO;

/**
 * Reads one season's record: sums, ratios and averages over its league matches, its biggest win and
 * defeat, its longest runs and its honours. Keeps its own copy of the season, so a parser made from a
 * season made on the spot stays valid. Read-only.
 */
class HistoryParser {
public:
    /** Reads a season's history against the world's leagues and cups. */
    HistoryParser(const World& world, HistroyVO history) : vo(std::move(history)), world_(world) {}

    // Sums over the season's league matches (0 for an empty season).
    int playerGoals() const;
    int playerMiss() const;
    int playerAssist() const;
    int playerFreeKickGoals() const;
    int playerFreeKickMiss() const;
    int sucessPasses() const;
    int failPasses() const;
    int sucessDribbles() const;
    int failDribbles() const;
    /** Matches in which the user was man of the match. */
    int starManNum() const;
    int myTeamGoals() const;
    int myTeamLoseGoals() const;
    /** Matches with three or more goals of the user. */
    int hatTrickNum() const;

    // Ratios and averages (0 when there is nothing to divide, except the free kicks).
    float playerAccurate() const;
    float passSucessRatio() const;
    float dribbleSucessRatio() const;
    /** Free-kick goals over free kicks taken: not a number when none was taken. */
    float playerFreeAccuracy() const;
    float avergyGoals() const;
    float avergyAssists() const;

    // Records of the season.
    /** The most goals of the user in one match. */
    int mostGolas() const;
    /** The match with the largest winning margin (the earlier of equal ones); null without a win. */
    const RoundRecords* biggestWin() const;
    /** The match with the largest losing margin (the earlier of equal ones); null without a defeat. */
    const RoundRecords* biggestLose() const;

    // Longest runs, the last one included.
    int consecutiveWin() const;
    int consecutiveDrawOrWin() const;
    int consecutiveGoal() const;
    int consecutiveAssist() const;

    // Honours, against the rounds of the season's league (an unknown league is never done).
    /** The rounds of the season's league; 0 for an unknown league. */
    int totalRounds() const;
    /** The season holds a match for every round of its league. */
    bool isLeagueDone() const;
    bool isChampion() const;
    bool isTopScorer() const;
    /** A full season with at least 5 free-kick goals and a free-kick ratio of 0.3 or more. */
    bool isFreeKicker() const;
    /** Some match holds a key goal of the user. */
    bool haveKeyGoal() const;
    /** A full season with a goal per round and a goal or an assist in every match. */
    bool isPerfectForward() const;
    /**
     * A full season as champion of a top division (difficulty 3) with at least one cup, every one of
     * them won. The running season of career (the career in memory, or null) also needs every cup of
     * the user's sides to be over; a stored season is judged by its own cup records only, so a past
     * honour never changes.
     */
    bool isBestPlayerOfYear(const LeagueStatusVO* career) const;

    /** The season's league matches. */
    const std::vector<RoundRecords>& roundRecords() const { return vo.roundRecords; }

    const HistroyVO vo;

private:
    /** The season is the running one of career (same career and season). */
    bool isRunningSeason(const LeagueStatusVO* career) const;

    World world_;
};
