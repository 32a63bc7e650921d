#pragma once
// The floating markers of the kick scene: over the player who should shoot,
// over the team-mate who should receive a pass (both go when the attempt is
// decided), and over a player who should avoid the ball (goes once aim and
// power are chosen; nothing creates it).

#include "kickscene/scene/hints/FloatingMarker.h"

/** "prefabs/ShootBallTarget": over the player who should shoot. */
class ShootBallTarget : public FloatingMarker {
public:
    static ShootBallTarget* create(eng::Object* target);

protected:
    float height() const override { return 3.0f; }
    bool shouldEnd() const override;
};

/** "prefabs/PassBallTarget": over the team-mate who should receive the pass. */
class PassBallTarget : public FloatingMarker {
public:
    static PassBallTarget* create(eng::Object* target);

protected:
    float height() const override { return 3.0f; }
    bool shouldEnd() const override;
};

/** "prefabs/AvoidBallTarget": over a player who should let the ball pass. */
class AvoidBallTarget : public FloatingMarker {
public:
    static AvoidBallTarget* create(eng::Object* target);

protected:
    float height() const override { return 2.75f; }
    bool shouldEnd() const override;
};
