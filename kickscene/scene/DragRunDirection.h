#pragma once
// The run-direction drag on a team-mate who carries it: the user presses
// within dragRange of him and drags where he should run; the end point goes
// to his waiting state. Also the camera that draws the drag lines and the
// distance label of set pieces.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"

namespace eng {
class Camera;
}

/** The run-direction drag (placed on a team-mate's template). */
class DragRunDirection : public eng::Component {
public:
    /** Radius around the team-mate in which a press starts the drag, m. */
    float dragRange = 2;
    eng::Weak<eng::Object> _rangeObj, _dashLine;
    eng::Weak<eng::Camera> cam;
    eng::Vec3 _startPoint, _endPoint;
    bool _isDraging = false;
    eng::Plane _plane{eng::Vec3(0, 1, 0), eng::Vec3()};

    void start() override;
    void update() override;

private:
    eng::Vec3 groundPoint() const;
};

/** The camera that draws the drag lines: copies the gameplay camera until the kick. */
class DragDirectionCam : public eng::Component {
public:
    void start() override;
    void lateUpdate() override;
};

/** The distance label of a set piece: the metres to the goal line when more than 16. */
class DisTxt : public eng::Component {
public:
    /** Distances up to this are not shown, m. */
    static constexpr int MIN_SHOWN = 16;
    eng::Weak<eng::Object> ball, door;

    /** The label's text for a distance d to the goal line (empty up to MIN_SHOWN). */
    static std::string textFor(float d);

    void start() override;
    void lateUpdate() override;

private:
    bool _measured = false;
    void setText(const std::string& t);
};
