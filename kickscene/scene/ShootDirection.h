#pragma once
// The aim line (with the aim shoes): while the user pulls, a dashed line
// runs from a little ahead of the ball along the aim to the first edge of
// play it meets, its dashes running faster with more power.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class DragBallDirtection;

/** The aim line (on the object of the aim drag). */
class ShootDirection : public eng::Component {
public:
    /** Length of the aim probe, m. */
    float maxDis = 50;
    float _ballRadius = 1;
    eng::Weak<eng::Object> _dashLine;
    eng::Weak<DragBallDirtection> _dbd;

    /** The power the tutorial's demonstration drag shows. */
    static float powerPercentForTuto();

    void start() override;
    void lateUpdate() override;
};
