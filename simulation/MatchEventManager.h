#pragma once
// The event list of a live match: the scheduled chances turned into events,
// the start and end of both halves, and the extra-time and goal-attempt
// events added as the match needs them.

#include "engine/core/Component.h"

#include "core/data/World.h"
#include "simulation/MatchEventVO.h"

#include <memory>
#include <vector>

using MatchEventPtr = std::shared_ptr<MatchEventVO>;

class LeagueStatusVO;

/**
 * The match's events, in creation order (the scheduled chances in order, then the four start and end
 * events, then extra-time and goal-attempt events as added). The list is not sorted; a look-up returns
 * the first match in this order. A component beside the simulator on the match view's object.
 */
class MatchEventManager : public eng::Component {
public:
    /** Fixed minutes: each half starts at 1, the first half ends at 45. */
    static constexpr int HALF_START_MINUTE = 1, FIRST_HALF_END_MINUTE = 45;
    /** The second half ends this many minutes after its last event (at 45 at the earliest). */
    static constexpr int SECOND_HALF_END_AFTER = 2;
    /** A user chance that is not a shot is a dribble when a uniform 0..1 is at most this, else a pass. */
    static constexpr float DRIBBLE_SHARE = 0.4f;
    /** Extra-time chance minutes: the first drawn in 4..10, then every ET_STEP minutes up to ET_LAST. */
    static constexpr int ET_FIRST_MIN = 4, ET_FIRST_MAX = 10, ET_STEP = 4, ET_LAST = 30, ET_CHANCES = 4;

    int orgPlayerTriggerNum = 0;    ///< the user's chances before the attack boost
    int extraPlayerTriggerNum = 0;  ///< never set
    int totalPlayerTriggerNum = 0;  ///< the user's chances with the attack boost's extra one

    const std::vector<MatchEventPtr>& eventList() const { return _eventList; }

    /** Builds the list for a match of the career (null: none): the chance counts, the sequence as
     *  events, then the four start and end events. */
    void initEvents(const World& world, const LeagueStatusVO* career, int myTeam, int enemeyTeam, int homeTeam,
                    int awayTeam);
    /** The first event of that minute, half and period in list order, or null. */
    MatchEventPtr getMatchEventByTime(int time, bool firstHalf, bool isExtraTime) const;
    /** A new end event of that minute, half and period (not added to the list). */
    MatchEventPtr getEndEvent(int time, bool isFirstHalf, bool isET) const;
    /** A new start event of extra time at minute 0 (not added to the list). */
    MatchEventPtr getETStartEvent() const;
    /** Four distinct extra-time chance minutes, in drawing order (within 4..26). */
    std::vector<int> getETEventTimes() const;
    /** Appends an extra-time chance at that minute: the user's when myChance, else the opponent's. */
    MatchEventPtr addETEvent(bool myChance, int currentTime);
    /** Appends the bought goal attempt at that minute and half; an event already there moves a minute on. */
    MatchEventPtr addGoalAttempEvent(int currentTime, bool firstHalf);
    /** Replaces the whole list (tests and the debug panel script a match). */
    void replaceEvents(std::vector<MatchEventPtr> events) { _eventList = std::move(events); }
    /** The largest minute of any event (0 for an empty list). */
    int getLastEventTime() const;

    // Offered beside the match flow (which uses none of them).
    /** Appends a user chance at that minute and half (of its own drawn kind, or of a given one). */
    MatchEventPtr addPlayerChance(int currentTime, bool firstHalf);
    MatchEventPtr addPlayerChance(int currentTime, bool firstHalf, KickType action);
    /** User chances in the list. */
    int getPlayerChanceNum() const;
    int getPlayerOrgChanceNum() const { return orgPlayerTriggerNum; }
    int getPlayerExtraChanceNum() const { return extraPlayerTriggerNum; }
    /** Re-times every chance: minutes drawn from 2..44 and 46..N (N 90..95), no two on neighbouring
     *  minutes, the first user chance in the first half. */
    void assginEventsTime();

private:
    /** A new event of the fixture's teams (its kind drawn). */
    MatchEventPtr make() const;
    /** A new chance of the user at a minute and half (its kind drawn). */
    MatchEventPtr userChance(int time, bool firstHalf) const;
    std::vector<MatchEventPtr> _eventList;
    int _myTeam = 0, _enemeyTeam = 0, _homeTeam = 0, _awayTeam = 0;
};
