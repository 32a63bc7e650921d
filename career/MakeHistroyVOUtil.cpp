/*
 * Copies a career's running season into a separate history record: the league figures first, then
 * one entry for each cup the user's side entered. The career is only read. Places and rankings are
 * worked out at the moment of the call, so it has to run while the season's records are still in
 * the career.
 */
#include "career/MakeHistroyVOUtil.h"

#include "core/career/LeagueStatusVO.h"
#include "simulation/CupSimulator.h"
#include "simulation/StatisticsUtil.h"

HistroyVO MakeHistroyVOUtil::make(const World& world, const LeagueStatusVO& statusVO) {
    HistroyVO h;
    h.roundRecords = statusVO.records;
    h.team = statusVO.myTeam;
    h.leagueIndex = statusVO.myLeagueIndex;
    h.season = statusVO.season;
    h.diffculty = statusVO.difficulty;
    h.playerName = statusVO.myPlayerName;
    h.assistOrder = StatisticsUtil::assistOrder(world, statusVO);
    h.scorerOrder = StatisticsUtil::scorerOrder(world, statusVO);
    h.teamOrder = StatisticsUtil::teamOrder(statusVO);
    h.bestTrainGoals = statusVO.bestTrainGoals;
    h.finishContract = statusVO.finishContract;
    h.year = statusVO.year();
    h.age = statusVO.age();
    const TeamStatusVO* mine = statusVO.myTeamStatus();
    // A career without a status for its club is recorded with 0 points.
    h.points = mine ? mine->points() : 0;
    h.careerID = statusVO.careerID;
    // The cups the user's side entered, with his places there.
    for (const CupStatusVO& cup : statusVO.cupStatus) {
        const int side = CupSimulator::getMyTeamByCup(world, cup, statusVO);
        // Skipped cups leave no entry, so positions in cupRecords need not match those in
        // cupStatus; go by cupID.
        if (!CupSimulator::isTeamJoinedCup(side, &cup)) continue;
        CupHistoryVO c;
        c.cupID = cup.cupID;
        c.order = CupSimulator::getOrder(world, side, &cup);
        c.playerGoals = cup.playerGoals();
        c.playerAssists = cup.playerAssists();
        c.team = side;
        c.assistOrder = CupSimulator::assistOrder(world, statusVO, cup.cupID, side);
        c.goalOrder = CupSimulator::scorerOrder(world, statusVO, cup.cupID, side);
        c.playedRounds = static_cast<int>(cup.records.size());
        h.cupRecords.push_back(c);
    }
    return h;
}
