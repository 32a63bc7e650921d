/*
 * Finishes one cup round on the shared runner. run allows a single instance and fills in its
 * fields, job plays the round on a copy of the career, and handBack then turns to the record
 * itself.
 */
#include "simulation/HandleEndOfCupRoundThread.h"

#include "core/career/LeagueStatusVO.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "simulation/CupSimulator.h"

HandleEndOfCupRoundThread* HandleEndOfCupRoundThread::run(std::optional<MatchResult> myResult, int cupID, int cupRound,
                                                          std::function<void()> callBack, bool showLoading,
                                                          bool saveNow) {
    if (instance) {
        eng::Log::error("there have been a HandleEndOfCupRoundThread running");
        return nullptr;
    }
    eng::Object* obj = eng::Object::create("HandleEndOfCupRoundThread");
    auto* r = obj->addComponent<HandleEndOfCupRoundThread>();
    instance = r;
    r->myResult = std::move(myResult);
    r->cupID = cupID;
    r->round = cupRound;
    r->callBack = std::move(callBack);
    r->showLoading = showLoading;
    r->saveNow = saveNow;
    return r;
}

RoundWorker::Job HandleEndOfCupRoundThread::job() const {
    // The user's result goes in first, if he has one; the remaining matches are simulated after it
    // and leave his out.
    return [result = myResult, id = cupID, r = round](LeagueStatusVO& copy) {
        if (CupStatusVO* cup = CupSimulator::getCupStatusVO(id, copy))
            CupSimulator::handleMyResult(result ? &*result : nullptr, *cup, copy);
        CupSimulator::handleRestTeamsResults(r, id, copy);
    };
}

bool HandleEndOfCupRoundThread::ready() const {
    // Holds back a quickly finished round until more than MIN_SECONDS have passed since the worker
    // started.
    return eng::Time::realtimeSinceStartup() - _startTime > MIN_SECONDS;
}

void HandleEndOfCupRoundThread::handBack(LeagueStatusVO& record) {
    if (CupStatusVO* cup = CupSimulator::getCupStatusVO(cupID, record))
        CupSimulator::handleEndOfRound(*cup, saveNow);
    else
        eng::Log::warn(eng::cat("no cup ", cupID, " in the season to close round ", round, " of"));
}

void HandleEndOfCupRoundThread::releaseInstance() {
    // A slot that holds another live runner is left alone, so that one keeps its place.
    if (instance.get() == this || !instance) instance.reset();
}
