#pragma once
// The kick scene's static world, built in code: the pitch with its mown
// stripes (four looks) and lines, the goal ("door") with its tagged frame,
// posts and net, the goal, boundary, danger-zone and goal-mouth triggers, the
// advertising boards, the stands and crowd behind the goal and at the sides.
// Sizes come from GameConfig (goal 7.8 x 3 m on the line z = 50.5, pitch 68 m
// wide).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <memory>

namespace eng {
class Material;
}

/** The stadium of the kick scene. */
class KickStadium : public eng::Component {
public:
    /** Pitch length, m (the goal line at GameConfig::doorPos.z, the far line 105 m back). */
    static constexpr float PITCH_LENGTH = 105.0f;
    /** Radius of the goal frame's posts and bar, m. */
    static constexpr float POST_RADIUS = 0.06f;
    /** Depth of the net at the top and at the ground, m. */
    static constexpr float NET_TOP_DEPTH = 1.0f, NET_BOTTOM_DEPTH = 2.0f;
    /** Surface of the pitch: friction and bounce (averaged with the ball's). */
    static constexpr float GRASS_FRICTION = 0.6f, GRASS_BOUNCE = 0.7f;
    /** Bounce of the goal frame (averaged with the ball's). */
    static constexpr float FRAME_BOUNCE = 0.6f;
    /** Grip of the net on the ball, taken over the ball's own (the larger wins): the mesh holds a
     *  ball instead of letting it skid along, as it does along the grass. */
    static constexpr float NET_FRICTION = 0.8f;
    /** Bounce of the net, taken over the ball's (the smaller wins): a net gives back none of a
     *  shot's pace (averaged, a 30 m/s shot would come back off it at 10 m/s). */
    static constexpr float NET_BOUNCE = 0.0f;

    /** Builds the whole stadium under a new object "Stadium" and returns its component. */
    static KickStadium* build();
    /** Shows ground look 1..4 (other numbers wrap). */
    void setGround(int groundID);
    int groundID() const { return _groundID; }
    eng::Object* door() const { return _door.get(); }

private:
    void buildPitch();
    void buildGoal();
    void buildTriggers();
    void buildStands();
    eng::Weak<eng::Object> _door;
    std::shared_ptr<eng::Material> _grass;
    int _groundID = 0;
};
