#include "career/HistoryParser.h"

#include "core/data/LeagueConfProxy.h"

int HistoryParser::playerGoals() const {
    int n = 0;
    for (const RoundRecords& r : vo.roundRecords) n += r.playerGoals;
    return n;
}

int HistoryParser::playerAssist() const {
    int n = 0;
    for (const RoundRecords& r : vo.roundRecords) n += r.assist;
    return n;
}

bool HistoryParser::isLeagueDone() const {
    LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(vo.leagueIndex);
    return static_cast<int>(vo.roundRecords.size()) >= (league ? league->totalRounds : 0);
}

bool HistoryParser::isChampion() const {
    return isLeagueDone() && vo.teamOrder < 2;
}

bool HistoryParser::isTopScorer() const {
    return isLeagueDone() && vo.scorerOrder == 1;
}
