#pragma once
// The season's cups: the set-up, groups and calendar (CupSimulator.cpp), the
// cup rounds with their results and tie rules (CupSimulatorRounds.cpp), the
// group tables (CupSimulatorGroups.cpp) and the queries the screens, mails,
// history and round skipper ask (CupSimulatorQueries.cpp).

#include "core/career/CupStatusVO.h"
#include "core/career/EncounterVO.h"
#include "core/career/MatchResult.h"
#include "core/data/CupVO.h"
#include "core/data/World.h"
#include "simulation/PlayerAssitVO.h"
#include "simulation/PlayerScoreVO.h"
#include "simulation/RoundOutcome.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class LeagueStatusVO;

/**
 * The cup rules (static). Every rule that needs the career (the set-up, the lookups by cup id, the user's
 * side, the group order, the queries and the round writers) takes it as an argument and never picks up
 * the career in memory: the screens hand it theirs, the cup runner's worker its copy; likewise a rule
 * that reads the world's teams or cups takes the World. A cup passed as a
 * pointer may be null (the answer is then empty, 0 or false), and so may a cup the configuration cannot
 * play (CupStatusVO::info). Main thread, except the fixture and group lookups and the rules that write
 * a round's results (handleMyResult, handleRestTeamsResults), which the cup runner's worker runs on its
 * copy of the career.
 */
class CupSimulator {
public:
    /** The group letters; group index i has letter i. */
    static inline const std::vector<std::string> teamGroupNames{"A", "B", "C", "D", "E", "F", "G", "H"};

    // Set-up.
    /** Draws this season's cups into the career: the previous cups go, every configured cup held this
     *  career year (CupVO::isHeldIn) gets its entrants and its group draw. A career without a nation
     *  gets nation 10000 first. */
    static void initCup(const World& world, LeagueStatusVO& career);

    // Cups and sides.
    /** The season's cup of that id in the career, or null. */
    static CupStatusVO* getCupStatusVO(int cupID, LeagueStatusVO& vo);
    static const CupStatusVO* getCupStatusVO(int cupID, const LeagueStatusVO& vo);
    /** The user's side in a cup of the career: his national team in a national cup, else his club. */
    static int getMyTeamByCup(const World& world, const CupStatusVO& cup, const LeagueStatusVO& vo);
    /** The team's entrant record in the cup, or null. */
    static TeamStatusVO* entrantOf(int team, CupStatusVO& cup);
    static const TeamStatusVO* entrantOf(int team, const CupStatusVO& cup);

    // Groups.
    /** The team's group index in the cup's draw; -1 for a team that is not drawn. */
    static int getTeamGroup(const World& world, int team, const CupStatusVO* cup);
    /** The letter of the team's group, empty for a team that is not drawn. */
    static std::string getTeamGroupName(const World& world, int team, const CupStatusVO* cup);
    /** The entrant records of a group, in entry order (the cup's own records). */
    static std::vector<const TeamStatusVO*> getTeamsOfGroup(const World& world, int group, const CupStatusVO* cup);
    /** The draw list: knokoutTeams32 for a 32-team cup, else knokoutTeams16. */
    static std::vector<KnokoutTeam>& drawList(CupStatusVO& cup, const CupVO& conf);
    static const std::vector<KnokoutTeam>& drawList(const CupStatusVO& cup, const CupVO& conf);
    /** The list of a round's teams by how many play in it (32, 16, 8, 4; the third-place pair in the
     *  third-place round, else the final pair); an empty list once the cup is over. */
    static const std::vector<KnokoutTeam>& getTeamsInRound(const World& world, int round, const CupStatusVO* cup);
    /** The cup's stored list of that round, null once the cup is over (nothing is stored past the final). */
    static std::vector<KnokoutTeam>* roundList(int round, CupStatusVO& cup, const CupVO& conf);

    // Legs.
    /** A knockout round that opens a tie: every knockout round of a one-leg cup and the final; in a
     *  two-legged cup the odd rounds before the final. False in the group stage. */
    static bool isFirstRoundInKnouts(const World& world, int round, const CupStatusVO* cup);
    /** A second leg: after the group stage and not a first leg. */
    static bool isSecondRoundInKnouts(const World& world, int round, const CupStatusVO* cup);

    // Calendar.
    /** The cup's league rounds mapped to its cup rounds (the later of two cup rounds on one league round
     *  wins). */
    static std::map<int, int> getLeagueToCupRounds(const CupVO& cupVO);
    /** The cup round played on that league round (the later of two entries naming it), 0 when none. */
    static int getCupRoundByLeagueRound(int leagueRound, const CupVO& cup);
    /** The league round of that cup round, 0 when none. */
    static int getLeagueRoundByCupRound(int cupRound, const CupVO& cup);
    /** A cup's round is due on the league round: the round mapped to it is not 0 and is the cup's round. */
    static bool isRoundDue(const World& world, const CupStatusVO& cup, int leagueRound);
    /** The league round of the user's next cup match (his side's fixture in a cup's round, or the round
     *  after), cups in the career's order; 0 when none. */
    static int getMyNextCupsLeagueRound(const World& world, const LeagueStatusVO& career);

    // Playing a round (CupSimulatorRounds.cpp).
    /** A quick-simulated match of the cup's current round may end level: always in the group stage,
     *  never in the final or the third-place match, in other knockout rounds only with two legs. */
    static bool canDrawInRound(const World& world, const CupStatusVO& cup);
    /** Writes the user's result into the cup (both sides' records) and appends his match record. No
     *  result: nothing; a cup that is over: the warning "cup is end " with the round. The kits chosen
     *  for his match are the caller's follow-up (runRoundFollowUps). */
    static void handleMyResult(const World& world, const MatchResult* myMatchResult, CupStatusVO& cup,
                               LeagueStatusVO& vo);
    /** Quick-simulates and writes every fixture of the cup round without the user's side. */
    static void handleRestTeamsResults(const World& world, int cupRound, int cupID, LeagueStatusVO& vo);
    /** Closes the cup's round: after the group stage its firsts and seconds enter the bracket, after a
     *  deciding knockout round the winners the next list (after the semi-finals the final pair and, with
     *  a third-place match, the losers its pair); then the round moves on. What happened: a CUP_ROUND of
     *  the closed round, played; the caller runs its follow-ups (mail rules, the save). A cup that is
     *  over: the warning "cup have been end", no change, not played. The career is the cup's (its
     *  group order). */
    static RoundOutcome handleEndOfRound(const World& world, CupStatusVO& cup, const LeagueStatusVO& career);

    // Tie rules (CupSimulatorRounds.cpp). -1: team1 (or evo.team1) wins, 1: team2 does, 0: undecided.
    /** A knockout tie after the round (both legs when round is a second leg): goals (shoot-out goals
     *  included) x 100 + away goals; level with forceWin: the lower team id. */
    static int getKnockoutResultOf2Teams(const World& world, int team1, int team2, int round, const CupStatusVO* cup,
                                         bool forceWin);
    /** The same over the two teams' group meetings. */
    static int getGroupStageResultOf2Teams(const World& world, int team1, int team2, const CupStatusVO* cup,
                                           bool forceWin);
    /** The match of the cup just played but not yet written: in a one-leg cup the score; in a two-legged
     *  cup's second leg the aggregate with away goals, in its final the score with the visitor's away goals. */
    static int getResultOf2Teams(const World& world, const EncounterVO& evo, const MatchResult& result,
                                 const CupStatusVO& cup);
    /** The tie's aggregate so far: each side's goals against the other in round and, after the group
     *  stage, in the round before. */
    static MatchResult getAggMatchResult(const World& world, int team1, int team2, int round, const CupStatusVO* cup);

    // Group tables (CupSimulatorGroups.cpp).
    /** A copy of the team's record with only its group matches counted; none for a non-entrant. */
    static std::optional<TeamStatusVO> getGroupStageTeamStatusVO(const World& world, int team, const CupStatusVO* cup);
    /** Such copies for a group's entrants, in entry order or (sort) in the group order of the cup's
     *  career. */
    static std::vector<TeamStatusVO> getGroupStageTeams(const World& world, int group, const CupStatusVO* cup,
                                                        bool sort, const LeagueStatusVO& career);
    /** Group order: points, then goal difference, then goals scored, then the career's national team
     *  ahead of a rival level on all three; others level on all in entry order. */
    static void sortTeamsInGroupStage(std::vector<TeamStatusVO>& list, const LeagueStatusVO& career);
    /** The team's 1-based place in its sorted group; 0 for a team that is not drawn. */
    static int getTeamOrderInGroupStage(const World& world, int team, const CupStatusVO* cup,
                                        const LeagueStatusVO& career);

    // Queries (CupSimulatorQueries.cpp).
    /** The team has an entrant record in the cup. */
    static bool isTeamJoinedCup(int team, const CupStatusVO* cup);
    /** The season's cups in which the team is an entrant, in the record's order (the two are one). */
    static std::vector<const CupStatusVO*> getAllJoinedCups(const LeagueStatusVO& career, int team);
    static std::vector<const CupStatusVO*> getCupsOfTeam(const LeagueStatusVO& career, int team);
    /** The cup of that id when the team is an entrant, else null. */
    static CupStatusVO* getCupOfTeam(LeagueStatusVO& career, int cupID, int team);
    /** The cup of that id when the user's club or national team is an entrant, else null. */
    static CupStatusVO* myCupStatus(LeagueStatusVO& career, int cupID);
    /** The entrant record of the user's club or national team in that cup (the first either), or null. */
    static const TeamStatusVO* myTeamStatus(const LeagueStatusVO& career, int cupID);
    static TeamStatusVO* myTeamStatus(LeagueStatusVO& career, int cupID);
    /** No cup of the season is open: a cup is open while it is not over and the career's league round
     *  has not passed its last league round. */
    static bool isAllCupEnd(const World& world, const LeagueStatusVO& career);
    /** No cup that is not over has a next fixture for the user's side. */
    static bool isAllMyCupEnd(const World& world, const LeagueStatusVO& career);
    /** The cup is over (or not in the career), or the team has no next fixture in it. */
    static bool isCupEndForTeam(const World& world, const LeagueStatusVO& career, int team, int cupID);
    /** The team has no next fixture in the cup. */
    static bool isTeamOutInCup(const World& world, int team, const CupStatusVO* cup);
    /** The results of a cup round, one per match (from the home records), each with the group index (group
     *  stage) or tie number of its home side; empty for a round not yet played. */
    static std::vector<MatchResult> getMatchResults(const World& world, int round, const CupStatusVO* cup);
    /** team1's match of that round against team2, seen from team1; none when they did not meet. */
    static std::optional<MatchResult> getKnokoutResult(int round, int team1, int team2, const CupStatusVO* cup);
    /** The cup's scorer / assist table: every named attacker (midfielder) with a goal (assist), then the
     *  user's row when his side is an entrant and he has scored (assisted); sorted when sort is set. */
    static std::vector<PlayerScoreVO> getTopScores(const World& world, const LeagueStatusVO& career, int cupID,
                                                   bool sort);
    static std::vector<PlayerAssitVO> getTopAssisters(const World& world, const LeagueStatusVO& career, int cupID,
                                                      bool sort);
    /** The first row of the sorted table is the user's. */
    static bool isTopScorer(const World& world, const LeagueStatusVO& career, int cupID);
    static bool isTopAssister(const World& world, const LeagueStatusVO& career, int cupID);
    /** 0 when team is not an entrant of the cup; else the user's 1-based place in the sorted table, -1
     *  without a row. */
    static int scorerOrder(const World& world, const LeagueStatusVO& career, int cupID, int team);
    static int assistOrder(const World& world, const LeagueStatusVO& career, int cupID, int team);
    /** The winner of the final once the cup is over; 0 before, or without a final pair. */
    static int getCupChampion(const World& world, const CupStatusVO* cup);
    /** The team's placing: 1 or 2 from the final, 3 or 4 from the third-place match, else 4, 8 or 16 by
     *  the deepest knockout list it reached, else 32; 0 for a team not in the cup. */
    static int getOrder(const World& world, int myTeam, const CupStatusVO* cup);
    /** The text of a placing: "champion", "runnerup", "third", "the4", "the8", "the16", else "the32". */
    static std::string getOrderName(int order);
    /** The name of a cup round: the group stage and its round, or the knockout stage (with its leg in a
     *  two-legged cup unless ignoreRound). */
    static std::string getRoundName(const World& world, const CupStatusVO* cup, int round, bool ignoreRound);
};
