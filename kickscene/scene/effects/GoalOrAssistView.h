#pragma once
// The card of a league chance that came off: what the user has just added to
// his match figures (a goal, an assist, a pass or a dribble, counted with
// this one), unlocking the games-service achievements it earns. Gone after
// 3.5 s; outside a simulated match it removes itself at once.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

/** The figures card ("ui/GoalOrAssistView"). */
class GoalOrAssistView : public eng::Component {
public:
    /** Seconds the card stays. */
    static constexpr float STAY = 3.5f;
    /** Career totals above which the pass, dribble and free-kick achievements unlock. */
    static constexpr int MASTER_PASSES = 18, MASTER_DRIBBLES = 18, MASTER_FREE_KICKS = 3;
    /** Minute of the second half after which a goal makes the user the key man. */
    static constexpr int KEY_MAN_MINUTE = 44;

    bool _isGoal = true;
    bool _isPass = false;
    bool _isDribble = false;
    eng::Weak<eng::Object> goalIcon, assistIcon, passIcon, dribbleIcon;

    static GoalOrAssistView* create(bool isGoal, bool isPass, bool isDribble);
    static eng::Object* build(eng::Object* parent);

    void start() override;
};
