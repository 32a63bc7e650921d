#pragma once
// The finger that shows the first levels' drag: every 5 s it presses beside
// the ball, pulls back along the lesson's direction and lets the drag input
// draw the aim from it, until the user touches the screen himself.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

class DragBallDirtection;
class TutoFinger;

/** The finger demonstration of a drag (tutorials 1 to 3). */
class DragBallTuto : public eng::Component {
public:
    /** Seconds: the first run, the repeat, the grace before a touch ends the demo. */
    static constexpr float FIRST_RUN = 0.2f, REPEAT = 5.0f, TOUCH_GRACE = 0.3f;
    /** Seconds of a run: the press, the grip, the pull, the rest after it. */
    static constexpr float PRESS = 0.5f, GRIP = 0.2f, PULL = 2.0f, REST = 0.5f;
    /** The pull's progress per second (so the finger starts 35 % along after the press and grip). */
    static constexpr float PULL_RATE = 0.5f;

    eng::Weak<TutoFinger> _finger;
    eng::Weak<eng::Object> ball;
    float _startTime = 0;
    eng::Weak<DragBallDirtection> _dragDirection;

    /** Starts one run of the demonstration. */
    void tick();
    /** Where the demo's press starts: viewport (0.5, 0.35). */
    static eng::Vec3 startDragPos();
    /** The lesson's pull direction and length (m) by tutorial number. */
    static eng::Vec3 dragDir(int tuto);
    static float dragDis(int tuto);
    /** The ground point under a viewport point of the enabled camera, at the ball's height. */
    static eng::Vec3 getDownPos(const eng::Vec3& viewPort);

    void start() override;
    void update() override;

private:
    eng::Routine startTuto();
    void scheduleRun(float delay);
    bool _removed = false;
};
