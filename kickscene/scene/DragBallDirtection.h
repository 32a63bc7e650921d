#pragma once
// The aim drag: the user presses on the pitch and pulls away from the press
// like a slingshot; the kick goes the opposite way with a power that grows
// with the pull (full at maxDragDis metres on the ground). A line and an
// arrow drawn from the ball show aim and power; warnings light up at the
// screen's edges. Releasing commits aim and power and opens the close-up
// ball; releasing near the press point or at an edge cancels. With the
// super-power shoes a pull of 1.5 x maxDragDis arms a super-power kick.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace eng {
class Camera;
class LineRenderer;
}  // namespace eng

/** The aim drag (on the kick scene's object "DragBallDirection"). */
class DragBallDirtection : public eng::Component {
public:
    /** Frames after the first in which presses are ignored (the scene settles). */
    static constexpr int IGNORED_FRAMES = 11;
    /** A release this close to the press point cancels, m. */
    static constexpr float CANCEL_DIS = 0.3f;
    /** Width of the screen-edge band that warns and cancels, pixels. */
    static constexpr float EDGE_PX = 50.0f;
    /** Pull that arms the super-power kick, in units of maxDragDis. */
    static constexpr float SUPER_PULL = 1.5f;
    /** Drawn length of a super-power pull, in units of maxDragDis (its power is 1.25). */
    static constexpr float SUPER_DRAWN = 1.25f;
    /** Height of the drawing above the ball, m. */
    static constexpr float DRAW_LIFT = 0.2f;
    /** Blink step of the super-power line per frame. */
    static constexpr float BLINK_STEP = 0.03f;

    eng::Weak<eng::Object> ballRange, superPowerEffect, arrow, touchBallPanel, ball;
    float startDragDis = 2;
    /** Pull length of full power, m. */
    float maxDragDis = 7;
    float powerPercent = 0;
    eng::Vec3 shootDir;
    bool _isDragingBall = false;
    int _startFrame = 0;
    eng::Vec3 _downPos;
    bool _realDrag = false;
    bool _superPowerEnable = false;
    bool _dragTooLong = false;
    bool _isDone = false;
    eng::Weak<eng::Object> leftHint, rightHint, topHint, downHint;
    eng::Weak<eng::LineRenderer> _lineRender;
    int _colorFlag = 1;
    float _colorProgress = 0;
    eng::Color power1Color = eng::Color::hex(0xfff3b0);
    eng::Color power2Color = eng::Color::hex(0xffc83d);
    eng::Color power3Color = eng::Color::hex(0xff4a3d);

    /** What a pull from D to E gives. */
    struct Pull {
        eng::Vec3 dir;    ///< horizontal unit aim (zero for no pull)
        float power = 0;  ///< 0..1, 1.25 in the super-power zone
        float drawn = 0;  ///< drawn length, m
        bool tooLong = false;
    };
    static Pull pull(const eng::Vec3& D, const eng::Vec3& E, float maxDragDis, bool superPowerEnable);
    /** The edge bands a pointer at p (pixels from the bottom-left) lies in: 1 left, 2 right, 4 down, 8 top. */
    static int edgeFlags(eng::Vec2 p, int w, int h);

    bool isDragingBall() const { return _isDragingBall; }
    bool isRealDrag() const { return _realDrag; }
    bool isDone() const { return _isDone; }
    void onStartDrag(const eng::Vec3& downPos, bool realDrag);
    void refreshView(const eng::Vec3& endPos);
    void reset();
    /** Updates the edge warnings; true when the pointer is at an edge. */
    bool isMouseOffScreen();
    /** The ground point under the pointer at the ball's height ((0, ball y, 0) when none). */
    eng::Vec3 getDownPos() const;
    eng::Camera* getCam() const;

    void start() override;
    void update() override;

private:
    void commit();
    void cancel();
    void updateLineColor();
    void shakeColor();
    float ballHeight() const;
};
