#pragma once
// The live match: one match of the user's team played minute by minute on
// the main thread. It sits with its event list on the live match view's
// object, which survives the trips to the kick scene, and announces every
// step of every event by message name to the components of that object (the
// view and its commentary); a message nobody handles is dropped.
//
// The match is a tree of routines: the half clock (or the extra-time clock)
// plays one event at a time and waits for it; an event plays its show steps
// one after the other; each step sends its message and waits. Every wait is
// taken with the pace (timeScale) at the moment it starts, and every step
// ends with the pause check, which holds while `paused` is set.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "core/career/EncounterVO.h"
#include "core/career/MatchResult.h"
#include "core/data/World.h"
#include "simulation/LeagueReplayData.h"
#include "simulation/MatchEventManager.h"
#include "simulation/MatchEventVO.h"
#include "simulation/PlayerControlResultVO.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class LeagueStatusVO;

/** One simulated match; exists while the match runs, its chances in the kick scene included. */
class MatchSimulator : public eng::Component {
public:
    // Messages sent to the simulator's object (the argument is the event, a MatchEventPtr).
    static inline const std::string MSG_MATCH_START = "handleMatchStartEvent";
    static inline const std::string MSG_ATTACK = "handleAttackEvent";
    static inline const std::string MSG_PRE_SHOOT = "handlePreShootEvent";
    static inline const std::string MSG_SHOOT = "handleShootEvent";
    static inline const std::string MSG_GOAL = "handleGoalEvent";
    static inline const std::string MSG_SHOOT_RESULT = "handleShootResultEvent";
    static inline const std::string MSG_PASS_RESULT = "handlePassResultEvent";
    static inline const std::string MSG_DRIBBLE_RESULT = "handleDribbleResultEvent";
    static inline const std::string MSG_FIRST_HALF_END = "hanldeFirstHalfEndEvent";
    static inline const std::string MSG_SECOND_HALF_END = "hanldeSecondHalfEndEvent";
    static inline const std::string MSG_ET_END = "hanldeETEndEvent";
    static inline const std::string MSG_ET_START = "handleETStartEvent";
    /** Every message that carries an event, in the order of the table above. */
    static inline const std::vector<std::string> EVENT_MESSAGES = {
        MSG_MATCH_START, MSG_ATTACK,         MSG_PRE_SHOOT,      MSG_SHOOT,           MSG_GOAL,   MSG_SHOOT_RESULT,
        MSG_PASS_RESULT, MSG_DRIBBLE_RESULT, MSG_FIRST_HALF_END, MSG_SECOND_HALF_END, MSG_ET_END, MSG_ET_START};
    /** No argument: a user chance is being handed to the kick scene. Its request waits in the match's
     *  session record (MatchSession::pendingChance); the view on the object starts the kick scene with
     *  it. Without a receiver the chance counts as lost. */
    static inline const std::string MSG_GO_KICK_SCENE = "onGoKickScene";
    /** The fixture (an EncounterVO) as argument: the goal-attempt offer is to open now. The view on
     *  the object opens it; without a receiver the offer counts as declined. */
    static inline const std::string MSG_OPEN_GOAL_ATTEMPT = "openGoalAttemptOffer";

    // Timing (game seconds; S is the show time of eventShowTime()).
    static constexpr float EVENT_SHOW_TIME = 1.2f;   ///< base show time: S = 0.6 + 0.6 x pace
    static constexpr float ONE_MINUTE_TIME = 0.3f;   ///< a match minute at pace 1
    static constexpr float CLOCK_START_WAIT = 1.0f;  ///< before the first minute of a period
    static constexpr float MATCH_START_WAIT = 1.1f;  ///< after a half's start line
    static constexpr float SHOOT_WAIT = 1.0f;        ///< after an opponent's shot
    static constexpr float GOAL_WAIT = 2.0f;         ///< after a goal
    static constexpr float POLL_TIME = 0.05f;        ///< the wait for the kick scene's outcome
    static constexpr float START_PACE = 0.5f;        ///< timeScale of a new match
    static constexpr int TOTAL_TIME = 45;            ///< minutes of a half
    /** A half whose end event never comes ends this many minutes after TOTAL_TIME. */
    static constexpr int FORCED_END_AFTER = 15;
    /** Extra time ends at this minute after a goal in it, and at ET_MAX_MINUTE without one. */
    static constexpr int ET_GOAL_END_MINUTE = 30, ET_MAX_MINUTE = 36;
    /** Extra-time chances of the user before the opponent's. */
    static constexpr int ET_MY_CHANCES = 2;
    /** The earliest minute of a bought goal attempt. */
    static constexpr int GOAL_ATTEMPT_MIN_MINUTE = 2;
    /** League rounds that are multiples of this give the user's first chance as a free kick. */
    static constexpr int FREE_KICK_ROUND_EVERY = 4;

    /** The simulator of the running match; none outside a match. Many parts test it. */
    static inline eng::Weak<MatchSimulator> instance;

    bool paused = false;  ///< every pause check waits while set (the view sets it)
    /** The recordings of the user's shot chances of this match, in play order. */
    std::vector<LeagueReplayData> replays;
    /** The match's result, made by startMatch. The follow-ups after the match hold it too. */
    std::shared_ptr<MatchResult> result;
    /** The pace: 0.5 at creation and start; the view's speed button sets 1, 0.5 or 0.1. */
    float timeScale = START_PACE;
    /** The events played so far, in play order; the kick scene adds their count to its seed. */
    std::vector<MatchEventPtr> passedEventList;
    std::string kickScene = "KickScene";
    bool needWaitGT = false;  ///< the goal-attempt offer is open

    // Read-only state.
    int myTeam() const { return _myTeam; }
    int enemeyTeam() const { return _enemeyTeam; }
    int team1() const { return _team1; }
    int team2() const { return _team2; }
    const EncounterVO& evo() const { return _evo; }
    bool isCup() const { return _isCup; }
    bool isRunning() const { return _isRunning; }
    bool isFirstHalf() const { return _isFirstHalf; }
    bool isExtraMatchTime() const { return _isExtraMatchTime; }
    int currentTime() const { return _currentTime; }
    /** The match minute: +90 in extra time, +45 in the second half. */
    int currentFullTime() const;
    /** S: 0.9 s at pace 0.5, 1.2 s at 1, 0.66 s at 0.1. */
    float eventShowTime() const { return EVENT_SHOW_TIME * 0.5f + EVENT_SHOW_TIME * timeScale * 0.5f; }
    /** One minute's wait: 0.15 s at pace 0.5. */
    float minuteStep() const { return ONE_MINUTE_TIME * timeScale; }
    bool gtUsed() const { return _gtUsed; }
    bool goalInET() const { return _goalInET; }
    int playerControlTimes() const { return _playerControlTimes; }
    int playerShootTimes() const { return _playerShootTimes; }
    bool isWaitingPlayerOperate() const { return _isWaitingPlayerOperate; }
    MatchEventManager* eventManager() const { return _eventManager.get(); }

    /** The view starts the second half and extra time through these (then begin()). */
    void setFirstHalf(bool on) { _isFirstHalf = on; }
    void setExtraMatchTime(bool on) { _isExtraMatchTime = on; }

    /** The event of the current minute, half and period, or null. */
    MatchEventPtr currentMatchEvent() const;
    int myTeamGoals() const;
    int opponentTeamGoals() const;
    /** Later chances (not extra time) of the opponent; of the user; of the user that are shots. */
    int leftOpponenetChance() const;
    int leftMyChance() const;
    int leftMyShootChance() const;
    /** The user's next shot chance is an easy one. */
    bool easyShot() const;

    /** Starts a match of the career (null: none) for the fixture: a fresh result and event list, the
     *  first half's clock. Warns and does nothing more when myTeam is neither side. The match reads the
     *  career's season, round, form and shoes until it goes. */
    void startMatch(const World& world, std::shared_ptr<const LeagueStatusVO> career, int team1, int team2, int myTeam,
                    const EncounterVO& evo);
    /** Replaces the scheduled events (tests and the debug panel script a match); call after startMatch. */
    void replaceEvents(std::vector<MatchEventPtr> events);
    /** Starts the clock of the current period (minute 0): extra time's or a half's. */
    void begin();
    void startSecondHalf();
    void startExtraMatch();
    /** A cup tie that must have a winner and is undecided, or a level event match with extra time. */
    bool needEXMatch(const EncounterVO& evo) const;

    // The kick scene's hand-back of a user chance.
    /** Keeps a recording of a shot chance, stamped with the match minute. */
    void addReplay(std::shared_ptr<ReplayData> data, bool isGoal, bool isMiss, bool isAssit);
    /** Hands a user chance to the kick scene through the view (the simulator then waits). */
    void goKickScene(const MatchEventVO& vo);
    /** Counts the chance, writes its outcome onto the current event and stops waiting. */
    void onPlayerOprateDone(const PlayerControlResultVO& res);

    // Chance outcomes.
    /** Whether an opponent chance scores (false for user chances, start and end events): a uniform
     *  0.0001..0.9999 at least the chance of no goal, which the armed defence boost raises to 1 once
     *  and extra time sets to 0. */
    bool calIsGoal(MatchEventVO& vo);
    /** The chance m that an opponent chance does not score, before the defence boost and extra time:
     *  the strengths' share, bent by the user's league form, his wasted chances, the difficulty caps
     *  of the season and round, and the chances left. */
    float noGoalChance(const MatchEventVO& vo) const;
    /** A side's strength: its ability; a cup opponent min(99, ability x 1.2); the user's side x the
     *  remote multiplier. */
    float getAttack(int team) const;
    float getDefence(int team) const { return getAttack(team); }
    /** Credits a computer assist to team (none on a free kick; else 55 % of goals). */
    void recordAIAssist(int team);

    // The goal-attempt offer and extra time.
    /** The offer opens for this match (a close league score, or a close cup tie). */
    bool needGT() const;
    /** In a cup round that must have a winner: unless the user's side already wins the tie, the tie's
     *  score (the legs so far with this match's goals) is level or one goal behind. In other rounds:
     *  this match's score is level or one goal behind. */
    bool needGTForCup(int cupID) const;
    /** The user accepted the offer: one more chance at this minute, the half's end a minute later. */
    void addGoalAttemptForLast();

    // Debug skips.
    /** Stops the match where it stands: second half, minute 45, every routine stopped. */
    void forceEnd();
    /** Jumps to the end of the second half (its clock resumes at minute 46). */
    void DebugToEndOfMatch();
    /** Sets the clock directly (tests and the debug panel). */
    void debugSetClock(int minute, bool firstHalf, bool extraTime = false);

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // Routines.
    eng::Routine tick();
    eng::Routine tickForET();
    eng::Routine addMatchEvent(MatchEventPtr vo);
    eng::Routine showMatchStartEvent(MatchEventPtr vo);
    eng::Routine showAttackEvent(MatchEventPtr vo);
    eng::Routine showPreShootEvent(MatchEventPtr vo);
    eng::Routine showShootEvent(MatchEventPtr vo);
    eng::Routine showGoalEvent(MatchEventPtr vo);
    eng::Routine showShootResultEvent(MatchEventPtr vo);
    eng::Routine showPassResultEvent(MatchEventPtr vo);
    eng::Routine showDribbleResultEvent(MatchEventPtr vo);
    eng::Routine showEndEvent(MatchEventPtr vo);
    eng::Routine showETStartEvent(MatchEventPtr vo);
    eng::Routine waitForPlayerOprate(MatchEventPtr vo);
    eng::Routine waitForGT();
    eng::Routine checkPause();
    /** Sends a message with the event, then waits fixed + sTimes x S seconds (S taken after the
     *  message, as the wait starts) and the pause check. */
    eng::Routine show(const std::string& message, MatchEventPtr vo, float fixed, float sTimes);

    /** The half clock's per-minute adjustments of an event. */
    void adjustEvent(MatchEventVO& vo);
    /** Draws the attacker who takes a chance (its lines name him and he scores its goal). */
    void drawShooter(MatchEventVO& vo) const;
    /** Books a chance whose outcome is known into the result. */
    void recordOutcome(MatchEventVO& vo);
    void send(const std::string& message, const MatchEventPtr& vo);
    bool isMyChance(const MatchEventVO& vo) const;
    int countLeft(bool myTeam, bool shotsOnly) const;

    eng::Weak<MatchEventManager> _eventManager;
    std::shared_ptr<const LeagueStatusVO> _career;  ///< the career whose match this is, or none
    std::optional<World> _world;                    ///< the world the match is played in (set by startMatch)
    bool _isCup = false;
    int _team1 = 0, _team2 = 0, _myTeam = 0, _enemeyTeam = 0;
    EncounterVO _evo;
    bool _isRunning = false;
    /** Counts the clocks started (each half, extra time): a clock whose period was followed by the next
     *  one (the continue pressed while the period's end still showed) stops instead of running on
     *  beside it and playing the new period's events twice as fast. */
    int _period = 0;
    int _currentTime = 0;
    int _totalTime = TOTAL_TIME;
    bool _isFirstHalf = true;
    bool _isExtraMatchTime = false;
    int _etEventNum = 0;
    bool _goalInET = false;
    int _playerControlTimes = 0;
    int _playerShootTimes = 0;
    bool _isWaitingPlayerOperate = false;
    bool _gtUsed = false;
    bool _owner = false;  ///< this copy is the running instance (a second copy removed itself)
};
