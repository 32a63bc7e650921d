#pragma once
// A pose of the procedural mannequin: joint angles in degrees and a pelvis
// offset in metres, body-local (+z forward, +x right, +y up). A pose turns
// into segment placements by forward kinematics; clips are lists of poses.

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

#include <array>
#include <string>

/** One arm or leg: swing forward, raise out to the side, bend (elbow forward, knee back). */
struct Limb {
    float swing = 0, out = 0, bend = 0;
};

/** A whole-body pose. */
struct Pose {
    eng::Vec3 root;   ///< pelvis offset from its standing place, m
    float yaw = 0;    ///< whole body turned right, degrees
    float lean = 0;   ///< whole body leaning forward about the pelvis
    float roll = 0;   ///< whole body tilted to its right (dives, lying on the side)
    float bend = 0;   ///< spine bent forward
    float twist = 0;  ///< spine turned right
    float side = 0;   ///< spine bent to the right
    float nod = 0;    ///< head forward
    Limb armL{0, 8, 12}, armR{0, 8, 12};
    Limb legL{0, 3, 2}, legR{0, 3, 2};
    /** Shift the pose so its lowest point touches the ground (off for jumps and dives in the air). */
    bool grounded = true;

    static Pose lerp(const Pose& a, const Pose& b, float t);
    /** The same pose for the other side (left and right swapped). */
    Pose mirrored() const;
};

/** The segments a pose places, in the order of the body's part list plus the feet. */
enum class Segment {
    Head,
    Body,
    UpArmLeft,
    DownArmLeft,
    UpArmRight,
    DownArmRight,
    UpLegLeft,
    DownLegLeft,
    UpLegRight,
    DownLegRight,
    FootLeft,
    FootRight,
    Count
};

/** Where one segment sits in the pose object (centre and rotation; its mesh runs along local y). */
struct SegmentPlace {
    eng::Vec3 pos;
    eng::Quat rot;
};

/** Forward kinematics of the mannequin (sizes for a 1.8 m body). */
class PoseRig {
public:
    static constexpr float PELVIS_HEIGHT = 0.95f;
    static constexpr float THIGH = 0.45f, SHIN = 0.44f, ANKLE = 0.065f;
    static constexpr float SPINE = 0.5f, NECK_TO_HEAD = 0.14f, HEAD_RADIUS = 0.115f;
    static constexpr float UPPER_ARM = 0.3f, FOREARM = 0.29f;
    static constexpr float SHOULDER_X = 0.19f, SHOULDER_Y = 0.45f, HIP_X = 0.09f;

    using Places = std::array<SegmentPlace, static_cast<size_t>(Segment::Count)>;
    /** Segment placements of a pose (grounded poses shifted onto y = 0). */
    static Places solve(const Pose& p);
    /** Object name of a segment ("head", "body", "upArmLeft", ..., "footRight"). */
    static const std::string& name(Segment s);
};
