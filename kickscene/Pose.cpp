/*
 * Blends and mirrors mannequin poses and turns a pose into a centre and rotation for each body
 * segment. The solver walks the joints outward from the pelvis: the trunk carries head and arms,
 * while the legs hang from the pelvis itself. Each child's rotation is its parent's times a local
 * turn, so a change near the pelvis moves everything beyond it. The lowest point found on the way
 * then decides the vertical shift of a grounded pose.
 */
#include "kickscene/Pose.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace {
eng::Quat aa(float deg, const eng::Vec3& axis) {
    return eng::Quat::angleAxis(deg, axis);
}
const eng::Vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
float lf(float a, float b, float t) {
    return a + (b - a) * t;
}
Limb ll(const Limb& a, const Limb& b, float t) {
    return {lf(a.swing, b.swing, t), lf(a.out, b.out, t), lf(a.bend, b.bend, t)};
}
}  // namespace

// Angles blend as plain numbers, not along the shorter arc: yaw 170 to -170 passes through 0 at t
// = 0.5. t isn't clamped, so values outside 0..1 extrapolate.
Pose Pose::lerp(const Pose& a, const Pose& b, float t) {
    Pose p;
    p.root = eng::Vec3::lerpUnclamped(a.root, b.root, t);
    p.yaw = lf(a.yaw, b.yaw, t);
    p.lean = lf(a.lean, b.lean, t);
    p.roll = lf(a.roll, b.roll, t);
    p.bend = lf(a.bend, b.bend, t);
    p.twist = lf(a.twist, b.twist, t);
    p.side = lf(a.side, b.side, t);
    p.nod = lf(a.nod, b.nod, t);
    p.armL = ll(a.armL, b.armL, t);
    p.armR = ll(a.armR, b.armR, t);
    p.legL = ll(a.legL, b.legL, t);
    p.legR = ll(a.legR, b.legR, t);
    // A flag can't be blended, so it switches at the halfway point, and with it the ground shift
    // in solve.
    p.grounded = t < 0.5f ? a.grounded : b.grounded;
    return p;
}

// Only sideways quantities change sign; lean, bend and nod act in the forward plane and stay. A
// limb's out angle is measured away from its own side, so swapping the limbs is enough.
Pose Pose::mirrored() const {
    Pose p = *this;
    p.root.x = -root.x;
    p.yaw = -yaw;
    p.roll = -roll;
    p.twist = -twist;
    p.side = -side;
    std::swap(p.armL, p.armR);
    std::swap(p.legL, p.legR);
    return p;
}

const std::string& PoseRig::name(Segment s) {
    static const std::string names[] = {"head",       "body",         "upArmLeft", "downArmLeft",
                                        "upArmRight", "downArmRight", "upLegLeft", "downLegLeft",
                                        "upLegRight", "downLegRight", "footLeft",  "footRight"};
    return names[static_cast<size_t>(s)];
}

PoseRig::Places PoseRig::solve(const Pose& p) {
    Places out{};
    eng::Vec3 P(p.root.x, PELVIS_HEIGHT + p.root.y, p.root.z);
    // The rightmost turn applies first: roll, then lean, then yaw, so lean and roll follow the
    // direction the body faces.
    eng::Quat root = aa(p.yaw, Y) * aa(p.lean, X) * aa(-p.roll, Z);
    eng::Quat trunk = root * aa(p.twist, Y) * aa(p.bend, X) * aa(-p.side, Z);
    auto set = [&](Segment s, const eng::Vec3& pos, const eng::Quat& rot) { out[static_cast<size_t>(s)] = {pos, rot}; };
    set(Segment::Body, P + trunk * eng::Vec3(0, SPINE * 0.52f, 0), trunk);
    eng::Quat head = trunk * aa(p.nod, X);
    eng::Vec3 neck = P + trunk * eng::Vec3(0, SPINE, 0);
    set(Segment::Head, neck + head * eng::Vec3(0, NECK_TO_HEAD, 0), head);
    float lowest = 1e9f;
    auto arm = [&](const Limb& l, float s, Segment up, Segment down) {
        eng::Vec3 shoulder = P + trunk * eng::Vec3(SHOULDER_X * s, SHOULDER_Y, 0);
        // The side factor s makes a positive out angle lift either arm away from the body; the
        // negated swing carries a hanging arm forward.
        eng::Quat ru = trunk * aa(s * l.out, Z) * aa(-l.swing, X);
        eng::Vec3 elbow = shoulder + ru * eng::Vec3(0, -UPPER_ARM, 0);
        eng::Quat rf = ru * aa(-l.bend, X);
        set(up, shoulder + ru * eng::Vec3(0, -UPPER_ARM * 0.5f, 0), ru);
        set(down, elbow + rf * eng::Vec3(0, -FOREARM * 0.5f, 0), rf);
        lowest = std::min(lowest, (elbow + rf * eng::Vec3(0, -FOREARM, 0)).y - 0.04f);
        lowest = std::min(lowest, elbow.y - 0.05f);
    };
    arm(p.armL, -1, Segment::UpArmLeft, Segment::DownArmLeft);
    arm(p.armR, 1, Segment::UpArmRight, Segment::DownArmRight);
    auto leg = [&](const Limb& l, float s, Segment up, Segment down, Segment foot) {
        // Hips use root rather than trunk, so bending or twisting the spine leaves the legs where
        // they are.
        eng::Vec3 hip = P + root * eng::Vec3(HIP_X * s, 0, 0);
        eng::Quat rt = root * aa(s * l.out, Z) * aa(-l.swing, X);
        eng::Vec3 knee = hip + rt * eng::Vec3(0, -THIGH, 0);
        eng::Quat rs = rt * aa(l.bend, X);
        eng::Vec3 ankle = knee + rs * eng::Vec3(0, -SHIN, 0);
        set(up, hip + rt * eng::Vec3(0, -THIGH * 0.5f, 0), rt);
        set(down, knee + rs * eng::Vec3(0, -SHIN * 0.5f, 0), rs);
        set(foot, ankle + rs * eng::Vec3(0, -ANKLE * 0.5f, 0.06f), rs);
        lowest = std::min(lowest, (ankle + rs * eng::Vec3(0, -ANKLE, 0)).y);
        // The toe end is tested as well as the heel, since either may be lower depending on the
        // shin's tilt.
        lowest = std::min(lowest, (ankle + rs * eng::Vec3(0, -ANKLE, 0.18f)).y);
        lowest = std::min(lowest, knee.y - 0.07f);
    };
    leg(p.legL, -1, Segment::UpLegLeft, Segment::DownLegLeft, Segment::FootLeft);
    leg(p.legR, 1, Segment::UpLegRight, Segment::DownLegRight, Segment::FootRight);
    // Trunk and head can touch the ground too (lying poses).
    lowest = std::min(lowest, P.y - 0.12f);
    lowest = std::min(lowest, neck.y - 0.12f);
    lowest = std::min(lowest, out[static_cast<size_t>(Segment::Head)].pos.y - HEAD_RADIUS);
    // The shift works both ways. Upright with straight legs, the soles lie at 0.95 - 0.45 - 0.44 -
    // 0.065 = -0.005, so everything rises 5 mm; a crouch is lowered instead.
    if (p.grounded)
        for (SegmentPlace& sp : out) sp.pos.y -= lowest;
    return out;
}
