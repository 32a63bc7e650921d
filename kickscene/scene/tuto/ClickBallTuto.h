#pragma once
// The pointer at the close-up ball (tutorials 1 to 3): it marks where to tap
// (the middle, the side for a curl, low for a lift) until the user taps.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

/** The tap pointer of the contact-point lesson (child "sprite"). */
class ClickBallTuto : public eng::Component {
public:
    /** Seconds before the pointer shows. */
    static constexpr float SHOW_DELAY = 0.2f;
    /** The lesson's offsets are measured for a ball of this radius (panel units); they scale with
     *  the close-up ball's own radius. */
    static constexpr float LESSON_BALL_RADIUS = 1.5f;

    /** The close-up ball. */
    eng::Weak<eng::Object> ball;
    /** The close-up ball's radius, panel units. */
    float ballRadius = LESSON_BALL_RADIUS;

    /** Shows the pointer at the ball plus the lesson's offset. */
    void startTuto();
    /** The pointer's offset from the ball by tutorial number (lesson units). */
    static eng::Vec3 getOffset(int tuto);

    void start() override;
    void update() override;

private:
    bool _removed = false;
};
