/*
 * Runs a live match as coroutines: a clock advances minute by minute, looks up the event of that
 * minute and plays it to the end before time goes on. startMatch builds the event list and the
 * result, then begin starts a clock for each period. The clock adjusts an event's kind,
 * addMatchEvent sends its messages in order, and a user chance waits there for the kick scene. The
 * period number lets an older clock notice that a newer one has taken over. The waits are followed
 * by a pause check, so a paused match holds at the next step.
 */
#include "simulation/MatchSimulator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include "core/behaviours/MessageTable.h"
#include "core/career/LeagueStatusVO.h"
#include "core/career/ShoesBuff.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/DifficultyUtil.h"
#include "simulation/MatchSession.h"

// ---------------------------------------------------------------- lifecycle

void MatchSimulator::awake() {
    // The duplicate leaves before _owner is set, so its start and onDestroy leave the running
    // match's session untouched.
    if (MatchSimulator* other = instance.get(); other && other != this) {
        eng::Log::warn("a second match simulator removes itself; the running match goes on");
        eng::Object::destroy(&object());
        return;
    }
    instance = this;
    _owner = true;
    _eventManager = object().getOrAddComponent<MatchEventManager>();
}

void MatchSimulator::start() {
    if (_owner) MatchSession::init();
}

void MatchSimulator::onDestroy() {
    if (!_owner) return;
    // The handle is cleared when it names this simulator or nothing any more, so one that names
    // another live simulator is kept.
    if (instance.get() == this || !instance) instance.reset();
    MatchSession::destroy();
}

// ---------------------------------------------------------------- queries

int MatchSimulator::currentFullTime() const {
    if (_isExtraMatchTime) return _currentTime + 2 * TOTAL_TIME;
    return _isFirstHalf ? _currentTime : _currentTime + TOTAL_TIME;
}

MatchEventPtr MatchSimulator::currentMatchEvent() const {
    MatchEventManager* em = _eventManager.get();
    return em ? em->getMatchEventByTime(_currentTime, _isFirstHalf, _isExtraMatchTime) : nullptr;
}

int MatchSimulator::myTeamGoals() const {
    if (!result) return 0;
    // Any team other than team1 is read as team2, which relies on startMatch turning away a match
    // without the user's team.
    return result->team1 == _myTeam ? result->team1Goals : result->team2Goals;
}

int MatchSimulator::opponentTeamGoals() const {
    if (!result) return 0;
    return result->team1 == _myTeam ? result->team2Goals : result->team1Goals;
}

int MatchSimulator::countLeft(bool mine, bool shotsOnly) const {
    MatchEventManager* em = _eventManager.get();
    if (!em) return 0;
    // Both sides of the comparison count minutes over the whole match. An event at the current
    // minute is not counted, so while a chance is being played, 0 left means it is the last one.
    const int now = currentFullTime();
    int n = 0;
    for (const MatchEventPtr& e : em->eventList()) {
        if (e->isExtraTime || !e->isChance() || e->fullTime() <= now) continue;
        if ((e->attackTeam == _myTeam) != mine) continue;
        if (shotsOnly && (e->isPass() || e->isDribble())) continue;
        ++n;
    }
    return n;
}

int MatchSimulator::leftOpponenetChance() const {
    return countLeft(false, false);
}
int MatchSimulator::leftMyChance() const {
    return countLeft(true, false);
}
int MatchSimulator::leftMyShootChance() const {
    return countLeft(true, true);
}

bool MatchSimulator::easyShot() const {
    return _playerShootTimes < DifficultyUtil::getEaseShootTimes(*_world, _career.get(), _enemeyTeam);
}

bool MatchSimulator::isMyChance(const MatchEventVO& vo) const {
    return vo.attackTeam == _myTeam && vo.playerTrigger && !vo.isEndEvent;
}

// ---------------------------------------------------------------- start and clocks

void MatchSimulator::startMatch(const World& world, std::shared_ptr<const LeagueStatusVO> career, int team1, int team2,
                                int myTeam, const EncounterVO& evo) {
    _career = std::move(career);
    // The simulator keeps its own World object, so the caller's need not outlive this call.
    _world.emplace(world);
    _team1 = team1;
    _team2 = team2;
    _isCup = evo.isCup();
    _evo = evo;
    // A match starts the kick scene's match-wide counts afresh: the retry prices and the one bull's-eye.
    AttemptSession::launch(AttemptSession::eventMatch(AttemptSession::current()));
    _myTeam = myTeam;
    timeScale = START_PACE;
    // Leaves before the events, the result and the clock are set up, so no period starts.
    if (myTeam != team1 && myTeam != team2) {
        eng::Log::warn("cant simulate match without my team " + std::to_string(myTeam));
        return;
    }
    _enemeyTeam = myTeam == team1 ? team2 : team1;
    _eventManager->initEvents(*_world, _career.get(), myTeam, _enemeyTeam, team1, team2);
    result = std::make_shared<MatchResult>();
    result->team1 = team1;
    result->team2 = team2;
    begin();
}

void MatchSimulator::replaceEvents(std::vector<MatchEventPtr> events) {
    if (MatchEventManager* em = _eventManager.get()) em->replaceEvents(std::move(events));
}

void MatchSimulator::begin() {
    // Raised before the new clock starts: the clock remembers this number, and one still running
    // from an earlier period sees the difference and stops.
    ++_period;
    _isRunning = true;
    _currentTime = 0;
    startRoutine(_isExtraMatchTime ? tickForET() : tick());
}

void MatchSimulator::startSecondHalf() {
    _isFirstHalf = false;
    begin();
}

void MatchSimulator::startExtraMatch() {
    // Extra-time events are created with isFirstHalf false, and the look-up compares that flag, so
    // it must be false here as well.
    _isFirstHalf = false;
    _isExtraMatchTime = true;
    begin();
}

eng::Routine MatchSimulator::checkPause() {
    while (paused) co_await eng::NextFrame{};
}

// The clock of a half. The minute goes up before the look-up, so the first minute played is 1,
// where the half's start event lies. While an event is shown the minute stands still, since the
// clock waits for addMatchEvent to finish.
eng::Routine MatchSimulator::tick() {
    const int period = _period;
    co_await eng::WaitSeconds{CLOCK_START_WAIT};
    co_await checkPause();
    for (;;) {
        if (period != _period) co_return;  // the next period's clock has taken over
        ++_currentTime;
        MatchEventPtr ev = currentMatchEvent();
        bool forced = false;
        // Ends a half whose own end event never came up. This end event is not in the list, so
        // forced must stop the clock further down, where a new look-up would not find it.
        if (_currentTime > _totalTime + FORCED_END_AFTER) {
            ev = _eventManager->getEndEvent(_currentTime, _isFirstHalf, false);
            forced = true;
        }
        if (ev) {
            // The kind is settled before addMatchEvent works out the outcome and sends the
            // messages that carry the event.
            adjustEvent(*ev);
            co_await addMatchEvent(ev);
            if (period != _period) co_return;
            // The minute's event may have changed (a bought goal attempt moves the end event on).
            MatchEventPtr now = ev->isExtraTime ? ev : currentMatchEvent();
            // With an end at 49 and a goal attempt put on that minute, the look-up now gives the
            // attempt, so the clock runs on and meets the end at 50.
            if (forced || (now && now->isEndEvent)) {
                _isRunning = false;
                co_return;
            }
        }
        co_await eng::WaitSeconds{minuteStep()};
        co_await checkPause();
    }
}

// Changes the event in place, and the rules build on each other in this order. In a round
// divisible by FREE_KICK_ROUND_EVERY a user chance becomes a free kick, even a pass or dribble, as
// long as the session has no free kick yet.
void MatchSimulator::adjustEvent(MatchEventVO& vo) {
    MatchSession* session = MatchSession::instance.get();
    const bool hadFreeKick = session && session->hadFreeKick;
    if (vo.action == KickType::FREEKICK && hadFreeKick) vo.action = KickType::NORMAL;
    if (!hadFreeKick && _career && _career->round % FREE_KICK_ROUND_EVERY == 0 && vo.attackTeam == _myTeam &&
        vo.isChance())
        vo.action = KickType::FREEKICK;
    if (vo.action == KickType::FREEKICK && session) session->hadFreeKick = true;
    // Comes after the free-kick rules and so overrides them. Penalties, passes and dribbles keep
    // their kind.
    if (DifficultyUtil::onlyNormalShoot(_career.get()) &&
        (vo.action == KickType::CORNOR || vo.action == KickType::SLIDELINE || vo.action == KickType::FREEKICK))
        vo.action = KickType::NORMAL;
    // A pass or dribble cannot bring a goal message, so when the user is behind, say 0:1, his last
    // chance becomes a shot.
    if (isMyChance(vo) && (vo.isPass() || vo.isDribble()) && myTeamGoals() < opponentTeamGoals() && leftMyChance() == 0)
        vo.action = KickType::NORMAL;
}

// ---------------------------------------------------------------- playing an event

void MatchSimulator::send(const std::string& message, const MatchEventPtr& vo) {
    MessageTable::send(object(), message, vo);
}

// Sends first, then waits: fixed is in seconds, while sTimes multiplies eventShowTime(). The event
// is taken by value so that the coroutine holds a share of it through the waits.
eng::Routine MatchSimulator::show(const std::string& message, MatchEventPtr vo, float fixed, float sTimes) {
    send(message, vo);
    co_await eng::WaitSeconds{fixed + sTimes * eventShowTime()};
    co_await checkPause();
}

// Plays one event from its outcome to its last message. An end event is shown first, because a
// goal attempt may take its minute meanwhile and is then played in its place.
eng::Routine MatchSimulator::addMatchEvent(MatchEventPtr vo) {
    const int period = _period;
    vo->isWin = calIsGoal(*vo);
    co_await eng::NextFrame{};
    co_await checkPause();
    if (vo->isEndEvent) {
        co_await showEndEvent(vo);
        // The next period may have begun while the end showed: its events are its own clock's.
        if (period != _period) co_return;
        // An extra-time end from getEndEvent is not in the list, so looking it up again would lose
        // it. For a half the result may be null, as after a forced end, and then nothing more is
        // played.
        if (!vo->isExtraTime) vo = currentMatchEvent();
    }
    if (vo) {
        if (vo->isStartEvent && !vo->isEndEvent) {
            co_await showMatchStartEvent(vo);
        } else if (isMyChance(*vo)) {
            co_await showAttackEvent(vo);
            co_await showPreShootEvent(vo);
            // Raised before the hand-over, because waitForPlayerOprate takes a lowered flag as the
            // sign that the user is done.
            _isWaitingPlayerOperate = true;
            goKickScene(*vo);
            co_await waitForPlayerOprate(vo);
            co_await eng::NextFrame{};
            co_await checkPause();
            co_await showGoalEvent(vo);
            if (vo->isPass())
                co_await showPassResultEvent(vo);
            else if (vo->isDribble())
                co_await showDribbleResultEvent(vo);
            else
                co_await showShootResultEvent(vo);
        } else if (!vo->isEndEvent) {
            // Drawn before the first message, so that the whole sequence names the same shooter.
            drawShooter(*vo);
            co_await showAttackEvent(vo);
            co_await showPreShootEvent(vo);
            co_await showShootEvent(vo);
            co_await showGoalEvent(vo);
            co_await showShootResultEvent(vo);
        }
        passedEventList.push_back(vo);
    }
    co_await eng::NextFrame{};
    co_await checkPause();
}

eng::Routine MatchSimulator::showMatchStartEvent(MatchEventPtr vo) {
    return show(MSG_MATCH_START, vo, MATCH_START_WAIT, 0);
}

eng::Routine MatchSimulator::showAttackEvent(MatchEventPtr vo) {
    MatchSession* session = MatchSession::instance.get();
    // The session flag limits this to one chance per match. leftMyChance() leaves out the chance
    // being played, so 0 means this is the last.
    if (session && ShoesBuff::attackBoost(_world->items(), _career.get()) && !session->attackBoostWorked &&
        vo->attackTeam == _myTeam && vo->isChance() && leftMyChance() == 0) {
        // The attack boost marks the user's last chance: its build-up is skipped, the commentary
        // badges the pre-shot line instead.
        session->attackBoostWorked = true;
        co_return;
    }
    co_await show(MSG_ATTACK, vo, 0, 1);
}

eng::Routine MatchSimulator::showPreShootEvent(MatchEventPtr vo) {
    return show(MSG_PRE_SHOOT, vo, 0, 1);
}
eng::Routine MatchSimulator::showShootEvent(MatchEventPtr vo) {
    return show(MSG_SHOOT, vo, SHOOT_WAIT, 0);
}
eng::Routine MatchSimulator::showShootResultEvent(MatchEventPtr vo) {
    return show(MSG_SHOOT_RESULT, vo, 0, 1);
}
eng::Routine MatchSimulator::showPassResultEvent(MatchEventPtr vo) {
    return show(MSG_PASS_RESULT, vo, 0, 1);
}
eng::Routine MatchSimulator::showDribbleResultEvent(MatchEventPtr vo) {
    return show(MSG_DRIBBLE_RESULT, vo, 0, 1);
}
eng::Routine MatchSimulator::showETStartEvent(MatchEventPtr vo) {
    return show(MSG_ET_START, vo, 0, 2);
}

// The outcome is recorded for every chance, before the goal and result messages go out. A
// successful pass or dribble sends no goal message.
eng::Routine MatchSimulator::showGoalEvent(MatchEventPtr vo) {
    recordOutcome(*vo);
    co_await eng::NextFrame{};
    co_await checkPause();
    if (vo->isWin && !vo->isPass() && !vo->isDribble()) co_await show(MSG_GOAL, vo, GOAL_WAIT, 0);
}

eng::Routine MatchSimulator::waitForPlayerOprate(MatchEventPtr) {
    for (;;) {
        co_await eng::WaitSeconds{POLL_TIME};
        co_await checkPause();
        // Both conditions are needed: the operation is over and the kick scene is no longer the
        // active one. Otherwise the result would be shown while that scene is still up.
        if (!_isWaitingPlayerOperate && eng::Engine::get().scenes().activeSceneName() != kickScene) co_return;
    }
}

eng::Routine MatchSimulator::showEndEvent(MatchEventPtr vo) {
    // Only the end of the second half waits here. If a goal attempt holds this minute afterwards,
    // the end message is left out, and it follows when the clock reaches the moved end event.
    if (!vo->isFirstHalf && !vo->isExtraTime) co_await waitForGT();
    if (MatchEventPtr now = currentMatchEvent(); now && now->isGoalAttempt) co_return;
    const std::string& msg = vo->isExtraTime ? MSG_ET_END : vo->isFirstHalf ? MSG_FIRST_HALF_END : MSG_SECOND_HALF_END;
    co_await show(msg, vo, 0, 1);
}

// ---------------------------------------------------------------- debug skips

void MatchSimulator::forceEnd() {
    // Puts the clock at the end of the second half and stops the routines, so no end event is
    // played.
    _isFirstHalf = false;
    _currentTime = _totalTime;
    stopAllRoutines();
}

void MatchSimulator::DebugToEndOfMatch() {
    stopAllRoutines();
    _isFirstHalf = false;
    begin();
    // Must follow begin, which sets the minute to 0. The new clock waits before its first step, so
    // the first minute it plays is TOTAL_TIME + 1.
    _currentTime = TOTAL_TIME;
}

// Sets the clock's fields without starting or stopping a routine. A running clock carries on from
// here: after minute 30 it plays 31.
void MatchSimulator::debugSetClock(int minute, bool firstHalf, bool extraTime) {
    _currentTime = minute;
    _isFirstHalf = firstHalf;
    _isExtraMatchTime = extraTime;
}
