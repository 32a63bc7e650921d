/*
 * Finishes a cup round in two stages. The job applies the user's result and the other fixtures to
 * a copy of the career, then handBack closes the round on the record it is given. Both look the
 * cup up by id, because a pointer found in one record would not belong to the other.
 */
#include "simulation/ui/HandleEndOfCupRoundThread.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include "core/career/LeagueStatusVO.h"
#include "core/data/CupConfProxy.h"
#include "core/data/NationConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "kickscene/LeagueClothesSession.h"
#include "simulation/CupSimulator.h"

HandleEndOfCupRoundThread* HandleEndOfCupRoundThread::run(std::optional<MatchResult> myResult, int cupID, int cupRound,
                                                          std::function<void()> callBack, bool showLoading,
                                                          bool saveNow) {
    HandleEndOfCupRoundThread* r = make("HandleEndOfCupRoundThread", instance, std::move(myResult), cupRound,
                                        std::move(callBack), showLoading, saveNow);
    // make fills only the fields both kinds of runner share, and gives null while the slot is
    // taken.
    if (r) r->cupID = cupID;
    return r;
}

void HandleEndOfCupRoundThread::prepare() {
    TeamsConfigProxy::instance();
    NationConfProxy::instance();
    CupConfProxy::instance();
}

RoundWorker::Job HandleEndOfCupRoundThread::job() const {
    // The pointer passed on below refers to the closure's own copy of the result, so it stays
    // valid throughout the job.
    return [result = myResult, id = cupID, r = round](LeagueStatusVO& copy) {
        if (CupStatusVO* cup = CupSimulator::getCupStatusVO(id, copy))
            CupSimulator::handleMyResult(result ? &*result : nullptr, *cup, copy);
        CupSimulator::handleRestTeamsResults(r, id, copy);
    };
}

bool HandleEndOfCupRoundThread::ready() const {
    // A worker that finishes early still waits here until more than MIN_SECONDS of real time have
    // passed since it started.
    return eng::Time::realtimeSinceStartup() - _startTime > MIN_SECONDS;
}

void HandleEndOfCupRoundThread::handBack(LeagueStatusVO& record) {
    if (myResult) {
        LeagueClothesSession::myKit = 0;
        LeagueClothesSession::enemeyKit = 0;
    }
    if (CupStatusVO* cup = CupSimulator::getCupStatusVO(cupID, record))
        CupSimulator::handleEndOfRound(*cup, saveNow);
    else
        eng::Log::warn(eng::cat("no cup ", cupID, " in the season to close round ", round, " of"));
}

void HandleEndOfCupRoundThread::releaseInstance() {
    // A slot that already holds a different live runner is left alone.
    if (instance.get() == this || !instance) instance.reset();
}
