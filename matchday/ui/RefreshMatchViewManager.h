#pragma once
// The live commentary: every message of the match simulator adds one line to
// the match view's list, of the kind the message and the event call for,
// with the teams and the player filled in, at most one shield line and one
// attack-boost badge a match.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "simulation/MatchEventManager.h"

#include <string>

class MatchSimulator;
class SimpleVList;

/** On the match view's object beside the simulator; its handlers are the simulator's messages. */
class RefreshMatchViewManager : public eng::Component {
public:
    eng::Weak<SimpleVList> listView;  ///< the commentary list (its row template and its transform)

    void awake() override;
    void start() override;

    /** The event is the user's own chance (his team attacks, he plays it). */
    bool getIsPlayerTrigger(const MatchEventVO& vo) const;
    /** Adds one row and scrolls the list to it. */
    void addRender(const MatchEventVO& vo, const std::string& desc, bool isGoalEvent, bool isMissEvent,
                   bool isShootEvent, bool isPreshotEvent, bool isShield, bool isAttackBoost);

    // The simulator's messages.
    void handleAttackEvent(const MatchEventVO& vo);
    void handlePreShootEvent(const MatchEventVO& vo);
    void handleShootEvent(const MatchEventVO& vo);
    void handleGoalEvent(const MatchEventVO& vo);
    void handlePassResultEvent(const MatchEventVO& vo);
    void handleDribbleResultEvent(const MatchEventVO& vo);
    void handleShootResultEvent(const MatchEventVO& vo);
    void handleMatchStartEvent(const MatchEventVO& vo);
    void hanldeFirstHalfEndEvent(const MatchEventVO& vo);
    void hanldeSecondHalfEndEvent(const MatchEventVO& vo);
    void handleETStartEvent(const MatchEventVO& vo);
    void hanldeETEndEvent(const MatchEventVO& vo);

private:
    /** The player a build-up, shot, pass or dribble line names: the user on his own chance, else the
     *  attacker drawn (the first one while none is). */
    std::string ruleA(const MatchEventVO& vo) const;
    /** The player a shot's result names: the user when he scored or lost the ball, else the attacker. */
    std::string ruleB(const MatchEventVO& vo) const;
    /** A line about the chance (attacking and defending teams). */
    std::string chanceLine(int kind, const MatchEventVO& vo, const std::string& player) const;
    /** A start or end line (home and away teams). */
    std::string markerLine(int kind, const MatchEventVO& vo) const;
    MatchSimulator* simulator() const;
    eng::Weak<MatchSimulator> _simulator;
};
