#pragma once
// The run-destination drag ("prefabs/DragPlayerDestination", one per
// team-mate when the drag-team-mate shoes are worn): the user presses on a
// team-mate's marker and drags out where he should run; after the kick the
// destination is handed to the team-mate.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"

#include <memory>
#include <vector>

namespace eng {
class Camera;
class LineRenderer;
class Material;
}  // namespace eng

/** A team-mate's run-destination marker. */
class DragPlayerDestination : public eng::Component {
public:
    /** Every live marker, in creation order, and the one being dragged. */
    static inline std::vector<eng::Weak<DragPlayerDestination>> list;
    static inline eng::Weak<DragPlayerDestination> draingTarget;

    eng::Weak<eng::Camera> cam;
    eng::Weak<eng::LineRenderer> _lineRender;
    eng::Weak<eng::Object> _startCircle, _endCircle;
    /** Scale of the start circle, m. */
    float _circleRadius = 2.2f;
    /** How close to its team-mate a press must be, m. */
    float _colliderRadius = 3;
    /** Shortest drag that sets a destination, m. */
    float _minDragDis = 1.5f;
    eng::Weak<eng::Object> targetPlayer;
    eng::Vec3 aliitleBitHigh{0, 0.1f, 0};
    bool _isDown = false;
    eng::Vec3 _downPos, _endPos;
    bool _isDraging = false;
    float _alpha = 1;
    std::shared_ptr<eng::Material> _lineRenderMat;
    float scrollSpeed = 1;
    bool haveTargetPos = false;
    eng::Plane _plane{eng::Vec3(0, 1, 0), eng::Vec3()};

    static DragPlayerDestination* create(eng::Object* targetPlayer);
    /** Some marker has the pointer on it. */
    static bool isDragingPlayer();
    bool isOnTarget() const;
    bool isNearestTarget() const;
    /** The ground point under a screen point. */
    eng::Vec3 getXZPoint(eng::Vec2 screen) const;
    /** Keeps a destination inside the camera's play area and before the goal line. */
    eng::Vec3 fixEndPos(eng::Vec3 p) const;
    bool visible() const { return _visible; }
    void setVisible(bool v);

    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void draw();
    bool _visible = true;
};
