#include "simulation/ui/HandleEndOfLeagueRoundThread.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include "career/HandleMailCommand.h"
#include "core/career/CookieForLeague.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "kickscene/LeagueClothesSession.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/WorldSimulator.h"

HandleEndOfLeagueRoundThread* HandleEndOfLeagueRoundThread::run(std::optional<MatchResult> myResult, int round,
                                                                std::function<void()> callBack, bool showLoading,
                                                                bool saveNow) {
    return make("HandleEndOfLeagueRoundThread", instance, std::move(myResult), round, std::move(callBack), showLoading,
                saveNow);
}

void HandleEndOfLeagueRoundThread::prepare() {
    TeamsConfigProxy::instance();
    for (const std::string& index : LeagueConfProxy::instance().getLeagueIndexList())
        LeagueEncounterUtil::initEncounterConf(index);
}

RoundWorker::Job HandleEndOfLeagueRoundThread::job() const {
    return [result = myResult, r = round](LeagueStatusVO& copy) {
        WorldSimulator::handleMyResult(result ? &*result : nullptr, r, copy);
        WorldSimulator::handleRestTeamsResults(r, copy);
    };
}

void HandleEndOfLeagueRoundThread::handBack(LeagueStatusVO& record) {
    if (myResult) {
        LeagueClothesSession::myKit = 0;
        LeagueClothesSession::enemeyKit = 0;
    }
    round = round + 1;
    record.round = round;
    ++record.totalWeeks;
    HandleMailCommand().excute(record, false);
    if (saveNow) CookieForLeague::saveCurrentLeague(true);
}

void HandleEndOfLeagueRoundThread::releaseInstance() {
    if (instance.get() == this || !instance) instance.reset();
}
