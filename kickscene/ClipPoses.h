/*
 * Builds body poses as plain values and strings them into the keys that clips are made of. make()
 * starts from a default Pose and from() from an existing one; both let a lambda change just the
 * fields it names, so the rest keep their earlier values. Helpers such as armsUp() and airborne()
 * take a Pose by value and return an altered copy, so they can be wrapped around a key pose. The
 * functions defined here are inline because more than one source file includes them.
 */
#pragma once
// The key poses and builders the clip table is written with (internal to the
// clip library's two source files).

#include "kickscene/ClipLibrary.h"

#include <functional>

namespace clipkit {

using Edit = std::function<void(Pose&)>;

inline Pose base() {
    return Pose{};
}
// The edit runs before make() returns, so a lambda passed here may capture locals by reference. An
// empty Edit throws std::bad_function_call.
inline Pose make(const Edit& e) {
    Pose p = base();
    e(p);
    return p;
}
inline Pose from(Pose p, const Edit& e) {
    e(p);
    return p;
}
inline ClipKey K(const Pose& p, int frames = 1) {
    return {p, frames};
}
// The braces fill ClipDef by position, so reordering its fields would change what is set here. The
// last one is false for each clip built this way.
inline ClipDef clip(std::string name, float interval, std::vector<ClipKey> keys, bool cycle = false) {
    return {std::move(name), interval, std::move(keys), cycle, false};
}

// ---- Key poses shared by several clips.
inline Pose standA() {
    return make([](Pose& p) {
        p.legL = {0, 4, 4};
        p.legR = {0, 4, 4};
    });
}
inline Pose handsOnHips() {
    return make([](Pose& p) {
        p.armL = {-15, 35, 105};
        p.armR = {-15, 35, 105};
        p.legL.out = 6;
        p.legR.out = 2;
        p.root.x = 0.03f;
    });
}
inline Pose armsCrossed() {
    return make([](Pose& p) {
        p.armL = {35, 12, 120};
        p.armR = {38, 14, 122};
    });
}
inline Pose handsBehind() {
    return make([](Pose& p) {
        p.armL = {-28, 6, 45};
        p.armR = {-28, 6, 45};
        p.legL.out = 6;
        p.legR.out = 6;
    });
}
inline Pose ready() {
    return make([](Pose& p) {
        p.lean = 14;
        p.legL = {22, 10, 38};
        p.legR = {22, 10, 38};
        p.armL = {20, 22, 60};
        p.armR = {20, 22, 60};
        // Opposite in sign to the lean, as in keeperReady() and lyingFront().
        p.nod = -8;
    });
}
inline Pose keeperReady() {
    return make([](Pose& p) {
        p.lean = 18;
        p.legL = {28, 16, 48};
        p.legR = {28, 16, 48};
        p.armL = {35, 38, 55};
        p.armR = {35, 38, 55};
        p.nod = -12;
    });
}
// k scales the lean, twist and swings but not the sideways values or the arms' 85: runA(0.5f)
// leans 6 and gives legR {19, 2, 11}.
inline Pose runA(float k = 1) {
    return make([k](Pose& p) {
        p.lean = 12 * k;
        p.legR = {38 * k, 2, 22 * k};
        p.legL = {-32 * k, 2, 80 * k};
        p.armL = {40 * k, 10, 85};
        p.armR = {-35 * k, 10, 85};
        p.twist = -6 * k;
    });
}
// Only the lean and legL follow k here; legR and both arms stay fixed at any stride size.
inline Pose runB(float k = 1) {
    return make([k](Pose& p) {
        p.lean = 12 * k;
        p.legR = {4, 2, 14};
        p.legL = {14 * k, 2, 105 * k};
        p.armL = {6, 10, 85};
        p.armR = {-4, 10, 85};
    });
}
// One full cycle: both poses, then their mirrored forms for the other half, making 4 * frames in
// total.
inline std::vector<ClipKey> runKeys(float k, int frames) {
    return {K(runA(k), frames), K(runB(k), frames), K(runA(k).mirrored(), frames), K(runB(k).mirrored(), frames)};
}
inline Pose armsUp(Pose p, float swing = 165, float out = 25) {
    p.armL = {swing, out, 15};
    p.armR = {swing, out, 15};
    return p;
}
inline Pose airborne(Pose p, float height) {
    // The height replaces root.y instead of adding to it, so a pose that was already raised loses
    // its old value.
    p.grounded = false;
    p.root.y = height;
    return p;
}
inline Pose lyingBack() {
    return make([](Pose& p) {
        p.lean = -88;
        p.legL = {8, 6, 10};
        p.legR = {4, 8, 30};
        p.armL = {20, 60, 20};
        p.armR = {10, 70, 30};
    });
}
inline Pose lyingFront() {
    return make([](Pose& p) {
        p.lean = 86;
        p.legL = {-6, 6, 15};
        p.legR = {-4, 8, 25};
        p.armL = {150, 30, 40};
        p.armR = {150, 30, 40};
        p.nod = -40;
    });
}
inline Pose lyingSide() {
    return make([](Pose& p) {
        p.roll = 82;
        p.legL = {20, 4, 35};
        p.legR = {5, 4, 10};
        p.armR = {170, 10, 10};
        p.armL = {40, 20, 60};
    });
}
inline Pose kneeling() {
    return make([](Pose& p) {
        p.legL = {-5, 6, 100};
        p.legR = {-5, 6, 100};
        p.lean = -6;
    });
}
inline Pose sitting() {
    return make([](Pose& p) {
        p.lean = -20;
        p.legL = {80, 10, 40};
        p.legR = {75, 12, 60};
        p.armL = {-40, 18, 10};
        p.armR = {-40, 18, 10};
    });
}
inline Pose handsOnHead(Pose p) {
    p.armL = {150, 55, 140};
    p.armR = {150, 55, 140};
    return p;
}

// ---- A kick with the right foot: back-swing, strike, contact, follow-through, settle.
struct KickShape {
    float back = -55, strike = 25, follow = 80, out = 0, lean = 6, endYaw = 0, lift = 0;
};
// Each pose up to the follow-through is edited from the one before, so a change to plant reaches
// the later ones unless they overwrite that field. With the default shape legR's first value runs
// -55, 25, 45, 80, then 18.
inline std::vector<ClipKey> kickKeys(const KickShape& s) {
    Pose plant = make([&](Pose& p) {
        p.legL = {8, 2, 18};
        p.legR = {s.back, 4 + s.out * 0.3f, 95};
        p.armL = {25, 55, 30};
        p.armR = {-25, 35, 30};
        p.lean = -4;
        p.twist = 12;
    });
    Pose strike = from(plant, [&](Pose& p) {
        p.legR = {s.strike, s.out, 35};
        p.twist = 0;
        p.lean = s.lean * 0.5f;
    });
    Pose contact = from(strike, [&](Pose& p) {
        p.legR = {s.strike + 20, s.out, 8};
        p.lean = s.lean;
        // The follow-through inherits this lift and the full lean; settle starts again from
        // standA(), which drops both.
        p.root.y = s.lift;
    });
    Pose follow = from(contact, [&](Pose& p) {
        p.legR = {s.follow, s.out * 1.4f, 12};
        p.twist = -14;
        p.armL = {-10, 50, 30};
        p.armR = {40, 40, 30};
        p.yaw = s.endYaw * 0.5f;
    });
    Pose settle = from(standA(), [&](Pose& p) {
        p.legR = {18, 4, 20};
        p.yaw = s.endYaw;
        p.lean = 4;
    });
    return {K(plant, 2), K(strike, 1), K(contact, 1), K(follow, 2), K(settle)};
}

/** The reactions after an attempt and the keeper's saves and catches. */
void addReactionAndKeeperClips(std::vector<ClipDef>& v);

}  // namespace clipkit
