#include "simulation/SkipNoMeRound.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include "core/career/LeagueStatusVO.h"
#include "core/data/LeagueConfProxy.h"
#include "simulation/AllEncounterUtil.h"
#include "simulation/CupEncounterUtil.h"
#include "simulation/CupRoundRunner.h"
#include "simulation/CupSimulator.h"
#include "simulation/LeagueRoundRunner.h"

#include <algorithm>

SkipNoMeRound* SkipNoMeRound::create(const World& world, const std::shared_ptr<LeagueStatusVO>& career,
                                     std::function<void()> callBack, RoundFollowUps followUps) {
    if (instance) {
        eng::Log::error("there have been a SkipNoMeRound");
        return nullptr;
    }
    eng::Object* obj = eng::Object::create("SkipNoMeRound");
    auto* s = obj->addComponent<SkipNoMeRound>();
    s->career = career;
    s->world.emplace(world);
    s->callBack = std::move(callBack);
    s->followUps = std::move(followUps);
    return s;
}

void SkipNoMeRound::awake() {
    instance = this;
}

// An empty span returns 100 before the division, which would otherwise divide by zero. With
// _startRound 10 and maxRounds 38, round 17 gives 7 / 28 * 100 = 25; the cast drops fractions and
// the clamp holds rounds outside the span within 0..100.
int SkipNoMeRound::progressPercent(int round) const {
    if (maxRounds - _startRound <= 0) return 100;
    const float p = static_cast<float>(round - _startRound) / static_cast<float>(maxRounds - _startRound) * 100.0f;
    return std::clamp(static_cast<int>(p), 0, 100);
}

void SkipNoMeRound::start() {
    const std::shared_ptr<LeagueStatusVO> vo = career.lock();
    _startRound = vo ? vo->round : 0;
    maxRounds = std::max(vo ? CupSimulator::getMyNextCupsLeagueRound(*world, *vo) : 0, world->leagues.maxRounds());
    if (shown.begin) shown.begin();
    check();
}

void SkipNoMeRound::update() {
    if (waiting_ && !LeagueRoundRunner::instance && !CupRoundRunner::instance) {
        waiting_ = false;
        check();
    }
}

void SkipNoMeRound::check() {
    if (finished_) return;
    const std::shared_ptr<LeagueStatusVO> vo = career.lock();
    if (!vo) {
        eng::Log::warn("no career to play rounds of");
        finish();
        return;
    }
    if (AllEncounterUtil::getEncounterVO(*world, *vo, vo->myTeam, vo->round, vo->myLeagueIndex, true) ||
        (vo->isAllSeasonEnd(*world) && CupSimulator::isAllCupEnd(*world, *vo))) {
        finish();
        return;
    }
    // Another runner still works on the career: play this round once it has gone.
    if (LeagueRoundRunner::instance || CupRoundRunner::instance) {
        waiting_ = true;
        return;
    }
    playRound(vo);
}

void SkipNoMeRound::playRound(const std::shared_ptr<LeagueStatusVO>& vo) {
    anyChange = true;
    for (CupStatusVO& cup : vo->cupStatus) {
        if (!CupSimulator::isRoundDue(*world, cup, vo->round)) continue;
        const int side = CupSimulator::getMyTeamByCup(*world, cup, *vo);
        const std::vector<EncounterVO> fixtures = CupEncounterUtil::getEncounterList(*world, cup.round, cup);
        if (std::any_of(fixtures.begin(), fixtures.end(),
                        [&](const EncounterVO& e) { return e.team1 == side || e.team2 == side; })) {
            eng::Log::error(eng::cat("SkipNoMeRound have my Team ", cup.cupID, "  ", cup.round));
            continue;
        }
        CupSimulator::handleRestTeamsResults(*world, cup.round, cup.cupID, *vo);
        const RoundOutcome closed = CupSimulator::handleEndOfRound(*world, cup, *vo);
        if (followUps) followUps(closed);
    }
    eng::Weak<SkipNoMeRound> self(this);
    LeagueRoundRunner::run(
        *world, vo, std::nullopt, vo->round, followUps,
        [self] {
            if (SkipNoMeRound* s = self.get()) s->check();
        },
        false);
    if (shown.progress) shown.progress(progressPercent(vo->round));
}

void SkipNoMeRound::finish() {
    if (finished_) return;
    finished_ = true;
    // Moved out and cleared before the call, so the callback runs at most once. It comes before
    // the follow-ups, which therefore see whatever it changed.
    if (std::function<void()> cb = std::move(callBack)) {
        callBack = nullptr;
        cb();
    }
    RoundOutcome skipped;
    skipped.occasion = RoundOutcome::Occasion::ROUNDS_SKIPPED;
    skipped.played = anyChange;
    skipped.saveNow = true;
    if (followUps) followUps(skipped);
    eng::Object::destroy(&object());
}

void SkipNoMeRound::onDestroy() {
    callBack = nullptr;
    if (shown.end) shown.end();
    if (instance.get() == this || !instance) instance.reset();
}
