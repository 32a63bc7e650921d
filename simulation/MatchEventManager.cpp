/*
 * Turns the scheduled kicks of a match into event objects and later answers which event belongs to
 * a given minute. initEvents resets the list and fixes the teams that make() stamps on each new
 * event, so it has to run before the methods that create events. Half and minute are stored
 * separately, and a look-up compares minute, half flag and extra-time flag together. Events are
 * shared pointers, so a caller that changes one changes the listed event too.
 */
#include "simulation/MatchEventManager.h"

#include "engine/core/Random.h"

#include "core/career/LeagueStatusVO.h"
#include "simulation/AssignEvents.h"

#include <algorithm>

MatchEventPtr MatchEventManager::make() const {
    auto e = std::make_shared<MatchEventVO>();
    e->homeTeam = _homeTeam;
    e->awayTeam = _awayTeam;
    e->myTeam = _myTeam;
    return e;
}

void MatchEventManager::initEvents(const World& world, const LeagueStatusVO* career, int myTeam, int enemeyTeam,
                                   int homeTeam, int awayTeam) {
    _myTeam = myTeam;
    _enemeyTeam = enemeyTeam;
    _homeTeam = homeTeam;
    _awayTeam = awayTeam;
    _eventList.clear();
    int myChance = 0, oppChance = 0;
    AssignEvents::setTeamChances(world, career, myTeam, enemeyTeam, homeTeam, awayTeam, myChance, oppChance);
    orgPlayerTriggerNum = myChance;
    totalPlayerTriggerNum = myChance + AssignEvents::getExtraChance(world, career);
    // In the first round of season 1 a user chance that is not a shot is always a pass. Without a
    // career this is false and the usual draw applies.
    const bool firstRound = career && career->season == 1 && career->round == 1;
    for (const KickEvent& k : AssignEvents::getEvents(totalPlayerTriggerNum, oppChance)) {
        MatchEventPtr e = make();
        e->isFirstHalf = k.time <= FIRST_HALF_END_MINUTE;
        // k.time counts through both halves: 45 stays minute 45 of the first half, 46 becomes
        // minute 1 of the second.
        e->time = e->isFirstHalf ? k.time : k.time - FIRST_HALF_END_MINUTE;
        e->attackTeam = k.isMyTeamEvent ? myTeam : enemeyTeam;
        // Opponent events skip this block and keep the kind drawn when they were created.
        if (k.isMyTeamEvent) {
            e->playerTrigger = true;
            if (k.isShootChance)
                e->action = MatchEventVO::kindFor(eng::Random::range(0.0f, 100.0f));
            else if (firstRound)
                e->action = KickType::PASS;
            else
                e->action = eng::Random::value() <= DRIBBLE_SHARE ? KickType::DRIBBLE : KickType::PASS;
        }
        _eventList.push_back(e);
    }
    auto special = [this](int time, bool firstHalf, bool start) {
        MatchEventPtr e = make();
        e->time = time;
        e->isFirstHalf = firstHalf;
        e->isStartEvent = start;
        e->isEndEvent = !start;
        _eventList.push_back(e);
    };
    special(HALF_START_MINUTE, true, true);
    special(FIRST_HALF_END_MINUTE, true, false);
    special(HALF_START_MINUTE, false, true);
    // Added last because it reads the largest minute listed so far, whatever its half. With a
    // chance at minute 47 of the second half the end falls at 49; the first-half end at 45 counts
    // as well, so the result is at least 47.
    special(std::max(FIRST_HALF_END_MINUTE, getLastEventTime() + SECOND_HALF_END_AFTER), false, false);
}

MatchEventPtr MatchEventManager::getMatchEventByTime(int time, bool firstHalf, bool isExtraTime) const {
    for (const MatchEventPtr& e : _eventList)
        if (e->time == time && e->isFirstHalf == firstHalf && e->isExtraTime == isExtraTime) return e;
    return nullptr;
}

MatchEventPtr MatchEventManager::getEndEvent(int time, bool isFirstHalf, bool isET) const {
    MatchEventPtr e = make();
    e->time = time;
    e->isFirstHalf = isFirstHalf;
    e->isExtraTime = isET;
    e->isEndEvent = true;
    return e;
}

MatchEventPtr MatchEventManager::getETStartEvent() const {
    MatchEventPtr e = make();
    e->time = 0;
    e->isExtraTime = true;
    e->isStartEvent = true;
    return e;
}

std::vector<int> MatchEventManager::getETEventTimes() const {
    std::vector<int> cand;
    // A first draw of 10 gives 10, 14, 18, 22, 26 and 30. Each pick is erased from the candidates,
    // so no minute comes twice.
    for (int t = eng::Random::range(ET_FIRST_MIN, ET_FIRST_MAX + 1); t <= ET_LAST; t += ET_STEP) cand.push_back(t);
    std::vector<int> out;
    // The last (largest) candidate is never taken.
    for (int i = 0; i < ET_CHANCES && cand.size() > 1; ++i) {
        const int dex = eng::Random::range(0, static_cast<int>(cand.size()) - 1);
        out.push_back(cand[dex]);
        cand.erase(cand.begin() + dex);
    }
    return out;
}

MatchEventPtr MatchEventManager::addETEvent(bool myChance, int currentTime) {
    MatchEventPtr e = make();
    e->time = currentTime;
    // isFirstHalf stays false here, and the look-up compares it in extra time too, so the clock
    // must also have its half flag false to find this event.
    e->isExtraTime = true;
    e->attackTeam = myChance ? _myTeam : _enemeyTeam;
    e->playerTrigger = myChance;
    _eventList.push_back(e);
    return e;
}

MatchEventPtr MatchEventManager::userChance(int time, bool firstHalf) const {
    MatchEventPtr e = make();
    e->time = time;
    e->isFirstHalf = firstHalf;
    e->attackTeam = _myTeam;
    e->playerTrigger = true;
    return e;
}

MatchEventPtr MatchEventManager::addGoalAttempEvent(int currentTime, bool firstHalf) {
    MatchEventPtr e = userChance(currentTime, firstHalf);
    e->isGoalAttempt = true;
    e->action = KickType::NORMAL;
    // The new event is appended behind the older one, so without this shift a look-up would still
    // return the older. Only the first event found moves: an end at 49 goes to 50.
    for (const MatchEventPtr& o : _eventList)
        if (o->time == currentTime && o->isFirstHalf == firstHalf) {
            ++o->time;
            break;
        }
    _eventList.push_back(e);
    return e;
}

int MatchEventManager::getLastEventTime() const {
    int t = 0;
    for (const MatchEventPtr& e : _eventList) t = std::max(t, e->time);
    return t;
}

MatchEventPtr MatchEventManager::addPlayerChance(int currentTime, bool firstHalf) {
    MatchEventPtr e = userChance(currentTime, firstHalf);
    _eventList.push_back(e);
    return e;
}

MatchEventPtr MatchEventManager::addPlayerChance(int currentTime, bool firstHalf, KickType action) {
    MatchEventPtr e = addPlayerChance(currentTime, firstHalf);
    e->action = action;
    return e;
}

int MatchEventManager::getPlayerChanceNum() const {
    return static_cast<int>(std::count_if(_eventList.begin(), _eventList.end(),
                                          [](const MatchEventPtr& e) { return e->playerTrigger && e->isChance(); }));
}

void MatchEventManager::assginEventsTime() {
    const int last = eng::Random::range(90, 96);
    std::vector<int> free;
    for (int t = 2; t <= last; ++t)
        if (t != FIRST_HALF_END_MINUTE) free.push_back(t);
    // Draws a free minute and removes it with both neighbours: 30 also takes out 29 and 31. It
    // returns 0 when no minute is left, which cannot be mistaken for a draw because the free
    // minutes start at 2.
    auto take = [&free](bool firstHalfOnly) {
        std::vector<int> pool;
        for (int t : free)
            if (!firstHalfOnly || t < FIRST_HALF_END_MINUTE) pool.push_back(t);
        if (pool.empty()) return 0;
        const int t = pool[eng::Random::range(0, static_cast<int>(pool.size()))];
        std::erase_if(free, [t](int m) { return m >= t - 1 && m <= t + 1; });
        return t;
    };
    bool userSeen = false;
    for (const MatchEventPtr& e : _eventList) {
        if (!e->isChance()) continue;
        // First in list order, not by the minute drawn. Only this chance is limited to the first
        // half.
        const bool firstUser = e->playerTrigger && !userSeen;
        if (e->playerTrigger) userSeen = true;
        const int t = take(firstUser);
        // With no minute left the chance keeps the time and half it had.
        if (t == 0) continue;
        e->isFirstHalf = t < FIRST_HALF_END_MINUTE;
        e->time = e->isFirstHalf ? t : t - FIRST_HALF_END_MINUTE;
    }
}
