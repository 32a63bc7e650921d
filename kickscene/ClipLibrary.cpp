#include "kickscene/ClipLibrary.h"

#include <functional>
#include <map>

namespace {

using Edit = std::function<void(Pose&)>;

Pose base() { return Pose{}; }
Pose make(const Edit& e) {
    Pose p = base();
    e(p);
    return p;
}
Pose from(Pose p, const Edit& e) {
    e(p);
    return p;
}
ClipKey K(const Pose& p, int frames = 1) { return {p, frames}; }
ClipDef clip(std::string name, float interval, std::vector<ClipKey> keys, bool cycle = false) {
    return {std::move(name), interval, std::move(keys), cycle, false};
}

// ---- Key poses shared by several clips.
Pose standA() { return make([](Pose& p) { p.legL = {0, 4, 4}; p.legR = {0, 4, 4}; }); }
Pose handsOnHips() {
    return make([](Pose& p) { p.armL = {-15, 35, 105}; p.armR = {-15, 35, 105}; p.legL.out = 6; p.legR.out = 2; p.root.x = 0.03f; });
}
Pose armsCrossed() { return make([](Pose& p) { p.armL = {35, 12, 120}; p.armR = {38, 14, 122}; }); }
Pose handsBehind() { return make([](Pose& p) { p.armL = {-28, 6, 45}; p.armR = {-28, 6, 45}; p.legL.out = 6; p.legR.out = 6; }); }
Pose ready() {
    return make([](Pose& p) {
        p.lean = 14;
        p.legL = {22, 10, 38};
        p.legR = {22, 10, 38};
        p.armL = {20, 22, 60};
        p.armR = {20, 22, 60};
        p.nod = -8;
    });
}
Pose keeperReady() {
    return make([](Pose& p) {
        p.lean = 18;
        p.legL = {28, 16, 48};
        p.legR = {28, 16, 48};
        p.armL = {35, 38, 55};
        p.armR = {35, 38, 55};
        p.nod = -12;
    });
}
Pose runA(float k = 1) {
    return make([k](Pose& p) {
        p.lean = 12 * k;
        p.legR = {38 * k, 2, 22 * k};
        p.legL = {-32 * k, 2, 80 * k};
        p.armL = {40 * k, 10, 85};
        p.armR = {-35 * k, 10, 85};
        p.twist = -6 * k;
    });
}
Pose runB(float k = 1) {
    return make([k](Pose& p) {
        p.lean = 12 * k;
        p.legR = {4, 2, 14};
        p.legL = {14 * k, 2, 105 * k};
        p.armL = {6, 10, 85};
        p.armR = {-4, 10, 85};
    });
}
std::vector<ClipKey> runKeys(float k, int frames) {
    return {K(runA(k), frames), K(runB(k), frames), K(runA(k).mirrored(), frames), K(runB(k).mirrored(), frames)};
}
Pose armsUp(Pose p, float swing = 165, float out = 25) {
    p.armL = {swing, out, 15};
    p.armR = {swing, out, 15};
    return p;
}
Pose airborne(Pose p, float height) {
    p.grounded = false;
    p.root.y = height;
    return p;
}
Pose lyingBack() {
    return make([](Pose& p) { p.lean = -88; p.legL = {8, 6, 10}; p.legR = {4, 8, 30}; p.armL = {20, 60, 20}; p.armR = {10, 70, 30}; });
}
Pose lyingFront() {
    return make([](Pose& p) { p.lean = 86; p.legL = {-6, 6, 15}; p.legR = {-4, 8, 25}; p.armL = {150, 30, 40}; p.armR = {150, 30, 40}; p.nod = -40; });
}
Pose lyingSide() {
    return make([](Pose& p) { p.roll = 82; p.legL = {20, 4, 35}; p.legR = {5, 4, 10}; p.armR = {170, 10, 10}; p.armL = {40, 20, 60}; });
}
Pose kneeling() {
    return make([](Pose& p) { p.legL = {-5, 6, 100}; p.legR = {-5, 6, 100}; p.lean = -6; });
}
Pose sitting() {
    return make([](Pose& p) { p.lean = -20; p.legL = {80, 10, 40}; p.legR = {75, 12, 60}; p.armL = {-40, 18, 10}; p.armR = {-40, 18, 10}; });
}
Pose handsOnHead(Pose p) {
    p.armL = {150, 55, 140};
    p.armR = {150, 55, 140};
    return p;
}

// ---- A kick with the right foot: back-swing, strike, contact, follow-through, settle.
struct KickShape {
    float back = -55, strike = 25, follow = 80, out = 0, lean = 6, endYaw = 0, lift = 0;
};
std::vector<ClipKey> kickKeys(const KickShape& s) {
    Pose plant = make([&](Pose& p) {
        p.legL = {8, 2, 18};
        p.legR = {s.back, 4 + s.out * 0.3f, 95};
        p.armL = {25, 55, 30};
        p.armR = {-25, 35, 30};
        p.lean = -4;
        p.twist = 12;
    });
    Pose strike = from(plant, [&](Pose& p) { p.legR = {s.strike, s.out, 35}; p.twist = 0; p.lean = s.lean * 0.5f; });
    Pose contact = from(strike, [&](Pose& p) { p.legR = {s.strike + 20, s.out, 8}; p.lean = s.lean; p.root.y = s.lift; });
    Pose follow = from(contact, [&](Pose& p) {
        p.legR = {s.follow, s.out * 1.4f, 12};
        p.twist = -14;
        p.armL = {-10, 50, 30};
        p.armR = {40, 40, 30};
        p.yaw = s.endYaw * 0.5f;
    });
    Pose settle = from(standA(), [&](Pose& p) { p.legR = {18, 4, 20}; p.yaw = s.endYaw; p.lean = 4; });
    return {K(plant, 2), K(strike, 1), K(contact, 1), K(follow, 2), K(settle)};
}

std::vector<ClipDef> build() {
    std::vector<ClipDef> v;
    // Standing and moving.
    v.push_back(clip("stand", 0.2f, {K(keeperReady(), 4), K(from(keeperReady(), [](Pose& p) { p.root.y = -0.02f; }), 4)}, true));
    v.push_back(clip("stand1", 0.25f, {K(standA(), 3), K(from(standA(), [](Pose& p) { p.armL.out = 10; p.armR.out = 10; p.lean = 1; }))}));
    v.push_back(clip("stand2", 0.25f, {K(handsOnHips())}));
    v.push_back(clip("stand3", 0.25f, {K(armsCrossed())}));
    v.push_back(clip("stand4", 0.25f, {K(handsBehind())}));
    v.push_back(clip("stand_relaxy", 0.3f, {K(from(handsOnHips(), [](Pose& p) { p.side = 5; p.nod = 8; }))}));
    v.push_back(clip("alert", 0.15f, {K(standA(), 2), K(ready())}));
    v.push_back(clip("freekick_stand", 0.25f, {K(from(handsOnHips(), [](Pose& p) { p.nod = 22; p.lean = 4; }))}));
    v.push_back(clip("askBall", 0.1f, {K(standA(), 2), K(from(standA(), [](Pose& p) { p.armR = {165, 20, 10}; }), 2),
                                       K(from(standA(), [](Pose& p) { p.armR = {150, 30, 25}; }))}));
    v.push_back(clip("run", 0.06f, runKeys(1, 2), true));
    v.push_back(clip("slow_run", 0.08f, runKeys(0.6f, 2), true));
    v.push_back(clip("walk", 0.11f, runKeys(0.4f, 2), true));
    v.push_back(clip("dribble_run", 0.07f, runKeys(0.8f, 2), true));
    v.push_back(clip("goal", 0.07f,
                     {K(from(runA(), [](Pose& p) { p.armL = {10, 85, 10}; p.armR = {10, 85, 10}; p.roll = 10; }), 2),
                      K(from(runA().mirrored(), [](Pose& p) { p.armL = {10, 85, 10}; p.armR = {10, 85, 10}; p.roll = -10; }), 2)},
                     true));
    v.push_back(clip("dribble", 0.06f, {K(runB(0.8f), 1), K(from(runB(0.8f), [](Pose& p) { p.legR = {30, 0, 35}; }), 1),
                                        K(from(runA(0.8f), [](Pose& p) { p.legR = {20, 0, 15}; }), 1), K(runA(0.8f))}));
    v.push_back(clip("dribbleJump", 0.07f, {K(ready(), 1), K(airborne(from(ready(), [](Pose& p) { p.legL.bend = 80; p.legR.bend = 70; p.armL.out = 60; p.armR.out = 60; }), 0.35f), 2),
                                            K(airborne(runB(), 0.15f), 1), K(runA())}));
    v.push_back(clip("jump", 0.08f, {K(ready(), 1), K(airborne(armsUp(from(standA(), [](Pose& p) { p.legL.bend = 35; p.legR.bend = 25; })), 0.2f))}));
    v.push_back(clip("land", 0.07f, {K(ready(), 2), K(standA())}));
    v.push_back(clip("getup", 0.1f, {K(lyingFront(), 2), K(from(kneeling(), [](Pose& p) { p.lean = 40; p.armL = {60, 20, 20}; p.armR = {60, 20, 20}; }), 2),
                                     K(from(kneeling(), [](Pose& p) { p.legR = {80, 6, 85}; }), 2), K(standA())}));
    v.push_back(clip("getup2", 0.1f, {K(lyingBack(), 2), K(sitting(), 2), K(from(kneeling(), [](Pose& p) { p.legR = {80, 6, 85}; }), 2), K(standA())}));
    v.push_back(clip("invisible", 1.0f, {K(standA())}));
    v.back().empty = true;
    // Kicks (right foot).
    v.push_back(clip("shoot_middle", 0.05f, kickKeys({-60, 20, 85, 0, 8, -28, 0})));
    v.push_back(clip("shoot_free", 0.05f, kickKeys({-50, 15, 70, -18, 4, -38, 0})));
    v.push_back(clip("shoot_low", 0.05f, kickKeys({-45, 20, 55, 0, 12, -10, 0})));
    v.push_back(clip("shoot_light", 0.05f, kickKeys({-25, 10, 35, -10, 6, 0, 0})));
    v.push_back(clip("kickout", 0.05f, kickKeys({-70, 30, 110, 0, -6, -15, 0})));
    v.push_back(clip("shoot_tall", 0.05f, {K(from(ready(), [](Pose& p) { p.roll = -10; }), 2),
                                           K(from(standA(), [](Pose& p) { p.roll = -30; p.legR = {70, 45, 40}; p.armL = {20, 80, 10}; }), 1),
                                           K(from(standA(), [](Pose& p) { p.roll = -35; p.legR = {95, 50, 10}; p.armL = {20, 90, 10}; p.twist = -20; }), 2),
                                           K(from(standA(), [](Pose& p) { p.legR = {20, 10, 20}; p.yaw = -20; }))}));
    v.push_back(clip("shoot_top", 0.05f, {K(ready(), 1), K(airborne(from(standA(), [](Pose& p) { p.lean = -18; p.nod = -25; p.armL = {60, 40, 40}; p.armR = {60, 40, 40}; p.legL.bend = 50; p.legR.bend = 40; }), 0.3f), 2),
                                          K(airborne(from(standA(), [](Pose& p) { p.lean = 20; p.nod = 35; p.armL = {20, 50, 40}; p.armR = {20, 50, 40}; p.legL.bend = 30; p.legR.bend = 30; }), 0.25f), 2),
                                          K(standA())}));
    v.push_back(clip("shoot_heel", 0.05f, {K(from(standA(), [](Pose& p) { p.legR = {20, 0, 30}; p.nod = 20; }), 1),
                                           K(from(standA(), [](Pose& p) { p.legR = {-40, -8, 70}; p.nod = 25; p.lean = 8; }), 2),
                                           K(from(standA(), [](Pose& p) { p.legR = {-15, 0, 20}; }))}));
    v.push_back(clip("shoot_daogua", 0.05f, {K(from(ready(), [](Pose& p) { p.lean = -20; }), 1),
                                             K(airborne(from(standA(), [](Pose& p) { p.lean = -70; p.legL = {60, 5, 40}; p.legR = {30, 5, 60}; p.armL = {40, 80, 20}; p.armR = {40, 80, 20}; }), 0.6f), 2),
                                             K(airborne(from(standA(), [](Pose& p) { p.lean = -120; p.legL = {40, 5, 30}; p.legR = {130, 5, 5}; p.armL = {60, 90, 20}; p.armR = {60, 90, 20}; }), 0.9f), 2),
                                             K(from(lyingBack(), [](Pose& p) { p.armL.out = 80; p.armR.out = 80; }))}));
    v.push_back(clip("turnBackKick", 0.05f, {K(from(standA(), [](Pose& p) { p.yaw = 0; p.legR = {-30, 0, 70}; }), 1),
                                             K(from(standA(), [](Pose& p) { p.yaw = -90; p.legR = {40, 30, 30}; p.armL = {0, 80, 10}; }), 2),
                                             K(from(standA(), [](Pose& p) { p.yaw = -160; p.legR = {60, 20, 15}; p.armL = {10, 60, 20}; }), 2),
                                             K(from(standA(), [](Pose& p) { p.yaw = -180; }))}));
    // Ball control.
    v.push_back(clip("stopBall_top", 0.07f, {K(from(standA(), [](Pose& p) { p.nod = -30; p.lean = -6; p.armL = {30, 45, 30}; p.armR = {30, 45, 30}; }), 2),
                                             K(from(standA(), [](Pose& p) { p.nod = 10; p.armL.out = 30; p.armR.out = 30; }))}));
    v.push_back(clip("stopBall_tall", 0.07f, {K(from(standA(), [](Pose& p) { p.lean = -16; p.nod = 15; p.armL = {10, 55, 40}; p.armR = {10, 55, 40}; }), 2),
                                              K(from(standA(), [](Pose& p) { p.lean = -4; p.nod = 25; p.armL.out = 30; p.armR.out = 30; }))}));
    v.push_back(clip("stopBall_middle", 0.07f, {K(from(standA(), [](Pose& p) { p.legR = {70, 4, 80}; p.nod = 30; p.armL.out = 40; }), 2),
                                                K(from(standA(), [](Pose& p) { p.legR = {25, 4, 30}; p.nod = 25; }))}));
    v.push_back(clip("stopBall_low", 0.07f, {K(from(standA(), [](Pose& p) { p.legR = {35, 4, 40}; p.nod = 30; }), 2),
                                             K(from(standA(), [](Pose& p) { p.legR = {20, 4, 25}; p.nod = 30; }))}));
    // Tackles and defending.
    Pose slide = make([](Pose& p) { p.lean = -62; p.legR = {85, 5, 5}; p.legL = {40, 5, 85}; p.armL = {20, 70, 20}; p.armR = {-20, 50, 10}; });
    v.push_back(clip("slideTacle", 0.06f, {K(runA(), 2), K(from(slide, [](Pose& p) { p.lean = -35; }), 2), K(slide)}));
    v.push_back(clip("slideTacle_end", 0.08f, {K(slide, 2), K(sitting(), 2), K(standA())}));
    v.push_back(clip("tacleBall", 0.06f, {K(runA(), 2), K(slide)}));
    v.push_back(clip("tacleBallTall", 0.06f, {K(runA(), 2), K(from(slide, [](Pose& p) { p.legR = {110, 5, 5}; p.lean = -50; }))}));
    v.push_back(clip("tacleBallMiddle", 0.06f, {K(runA(), 2), K(from(slide, [](Pose& p) { p.legR = {95, 5, 20}; }))}));
    v.push_back(clip("tacleBallResume", 0.09f, {K(slide, 2), K(sitting(), 2), K(from(kneeling(), [](Pose& p) { p.legR = {80, 6, 85}; }), 1), K(standA())}));
    Pose lunge = make([](Pose& p) { p.lean = 30; p.legR = {60, 5, 30}; p.legL = {-35, 5, 20}; p.armL = {50, 50, 20}; p.armR = {-20, 40, 20}; });
    v.push_back(clip("taclePlayer", 0.07f, {K(runA(), 2), K(lunge)}));
    v.push_back(clip("taclePlayer2", 0.07f, {K(runA().mirrored(), 2), K(lunge.mirrored())}));
    v.push_back(clip("tacle_player_reset", 0.09f, {K(lunge, 2), K(standA())}));
    v.push_back(clip("tacle_player_reset2", 0.09f, {K(lunge.mirrored(), 2), K(standA())}));
    Pose fly = airborne(make([](Pose& p) { p.lean = -80; p.legL = {20, 5, 10}; p.legR = {25, 5, 5}; p.armL = {40, 80, 20}; p.armR = {40, 80, 20}; }), 0.1f);
    v.push_back(clip("flyTacle", 0.06f, {K(runA(), 2), K(fly)}));
    v.push_back(clip("flyTacleDrop", 0.08f, {K(fly, 2), K(lyingBack(), 3), K(sitting())}));
    v.push_back(clip("wall1", 0.2f, {K(from(standA(), [](Pose& p) { p.armL = {22, -12, 25}; p.armR = {22, -12, 25}; p.legL.out = 1; p.legR.out = 1; }))}));
    v.push_back(clip("wall2", 0.2f, {K(from(armsCrossed(), [](Pose& p) { p.armL.swing = 45; p.armR.swing = 47; }))}));
    v.push_back(clip("pain", 0.08f, {K(from(standA(), [](Pose& p) { p.lean = 35; p.bend = 25; p.armL = {50, -5, 90}; p.armR = {50, -5, 90}; p.legL.bend = 25; p.legR.bend = 25; }), 3),
                                     K(from(standA(), [](Pose& p) { p.lean = 20; p.bend = 15; p.armL = {40, 0, 80}; p.armR = {40, 0, 80}; }))}));
    v.push_back(clip("avoidBall", 0.06f, {K(standA(), 1), K(from(standA(), [](Pose& p) { p.yaw = 70; p.lean = -8; p.armL = {140, 10, 120}; p.armR = {140, 10, 120}; p.legR = {40, 0, 80}; }), 2),
                                          K(from(standA(), [](Pose& p) { p.yaw = 40; p.armL = {60, 10, 100}; p.armR = {60, 10, 100}; }))}));
    v.push_back(clip("suddenRotate", 0.06f, {K(runA(), 1), K(from(runB(), [](Pose& p) { p.yaw = 35; }), 1), K(from(runA(), [](Pose& p) { p.yaw = 60; }))}));
    v.push_back(clip("stagger", 0.08f, {K(from(runA(), [](Pose& p) { p.lean = 30; p.armL = {70, 60, 10}; p.armR = {-20, 70, 10}; }), 2),
                                        K(from(runB().mirrored(), [](Pose& p) { p.lean = 22; p.roll = 10; p.armL = {20, 80, 10}; p.armR = {80, 50, 10}; }), 2),
                                        K(from(runA().mirrored(), [](Pose& p) { p.lean = 15; }), 2), K(standA())}));
    // Reactions.
    Pose fist = make([](Pose& p) { p.armR = {170, 15, 30}; p.armL = {20, 20, 90}; });
    v.push_back(clip("celebrate", 0.09f, {K(fist, 2), K(airborne(armsUp(standA()), 0.2f), 2), K(fist)}));
    v.push_back(clip("cele1", 0.07f, {K(ready(), 1), K(airborne(armsUp(from(standA(), [](Pose& p) { p.legL.bend = 60; p.legR.bend = 60; p.lean = -10; })), 0.5f))}));
    v.push_back(clip("cele1_drop", 0.08f, {K(airborne(armsUp(standA()), 0.3f), 1), K(ready(), 1), K(armsUp(kneeling(), 150, 40))}));
    v.push_back(clip("kneeSlide", 0.1f, {K(from(kneeling(), [](Pose& p) { p.lean = -22; p.armL = {120, 60, 20}; p.armR = {120, 60, 20}; p.nod = -25; }))}));
    v.push_back(clip("happy", 0.1f, {K(airborne(armsUp(standA()), 0.18f), 2), K(from(standA(), [](Pose& p) { p.armL = {150, 30, 40}; p.armR = {150, 30, 40}; p.legL.bend = 20; p.legR.bend = 20; }), 2)}, true));
    v.push_back(clip("happy2", 0.12f, {K(fist, 2), K(from(fist, [](Pose& p) { p.armR = {120, 15, 110}; p.lean = 10; }), 2)}, true));
    v.push_back(clip("applause", 0.09f, {K(make([](Pose& p) { p.armL = {60, -12, 80}; p.armR = {60, -12, 80}; }), 1),
                                         K(make([](Pose& p) { p.armL = {60, 10, 80}; p.armR = {60, 10, 80}; }), 1)},
                     true));
    v.push_back(clip("sad", 0.12f, {K(standA(), 2), K(from(handsOnHead(standA()), [](Pose& p) { p.nod = 25; p.lean = 6; }))}));
    v.push_back(clip("selfgoal", 0.12f, {K(standA(), 2), K(handsOnHead(kneeling()), 2), K(from(handsOnHead(kneeling()), [](Pose& p) { p.lean = 40; p.nod = 30; }))}));
    v.push_back(clip("nogoal", 0.1f, {K(make([](Pose& p) { p.armR = {90, 50, 20}; p.armL = {90, 50, 20}; }), 2),
                                      K(make([](Pose& p) { p.armR = {90, 10, 20}; p.armL = {90, 10, 20}; }), 2),
                                      K(make([](Pose& p) { p.armR = {90, 50, 20}; p.armL = {90, 50, 20}; }))}));
    // Field players' disappointments (1..6) and the keeper's (1..5).
    v.push_back(clip("disapoint1", 0.12f, {K(standA(), 2), K(from(handsOnHead(standA()), [](Pose& p) { p.lean = -8; p.nod = -20; }))}));
    v.push_back(clip("disapoint2", 0.12f, {K(standA(), 2), K(make([](Pose& p) { p.lean = 42; p.legL = {25, 8, 35}; p.legR = {25, 8, 35}; p.armL = {55, 8, 25}; p.armR = {55, 8, 25}; p.nod = 10; }))}));
    v.push_back(clip("disapoint3", 0.12f, {K(standA(), 2), K(from(handsOnHips(), [](Pose& p) { p.nod = 40; p.lean = 5; }))}));
    v.push_back(clip("disapoint4", 0.12f, {K(standA(), 2), K(make([](Pose& p) { p.legL = {60, 12, 120}; p.legR = {60, 12, 120}; p.lean = 30; p.armL = {70, 10, 60}; p.armR = {70, 10, 60}; p.nod = 25; }))}));
    v.push_back(clip("disapoint5", 0.08f, {K(standA(), 1), K(from(standA(), [](Pose& p) { p.legR = {-40, 0, 70}; }), 1),
                                           K(from(standA(), [](Pose& p) { p.legR = {60, 0, 10}; p.armL = {30, 40, 30}; }), 2), K(standA())}));
    v.push_back(clip("disapoint6", 0.12f, {K(standA(), 2), K(make([](Pose& p) { p.armL = {60, 70, 30}; p.armR = {60, 70, 30}; p.lean = -8; p.nod = -10; }))}));
    v.push_back(clip("disappoint1", 0.15f, {K(keeperReady(), 2), K(from(kneeling(), [](Pose& p) { p.lean = 25; p.nod = 40; p.armL = {10, 10, 10}; p.armR = {10, 10, 10}; }))}));
    v.push_back(clip("disappoint2", 0.15f, {K(make([](Pose& p) { p.lean = 42; p.legL = {25, 8, 35}; p.legR = {25, 8, 35}; p.armL = {55, 8, 25}; p.armR = {55, 8, 25}; p.nod = 15; }), 3),
                                            K(make([](Pose& p) { p.lean = 38; p.legL = {25, 8, 35}; p.legR = {25, 8, 35}; p.armL = {55, 8, 25}; p.armR = {55, 8, 25}; p.nod = 25; }), 3)},
                     true));
    v.push_back(clip("disappoint3", 0.2f, {K(lyingBack(), 3), K(from(lyingBack(), [](Pose& p) { p.armL = {150, 40, 140}; p.armR = {150, 40, 140}; }), 3)}, true));
    v.push_back(clip("disappoint4", 0.1f, {K(kneeling(), 1), K(from(kneeling(), [](Pose& p) { p.lean = 35; p.armR = {120, 10, 10}; }), 1),
                                           K(from(kneeling(), [](Pose& p) { p.lean = 45; p.armR = {60, 10, 10}; }), 2), K(kneeling())}));
    v.push_back(clip("disappoint5", 0.15f, {K(keeperReady(), 2), K(from(sitting(), [](Pose& p) { p.nod = 30; }))}));
    // The keeper's saves. Dives go to the body's right (+x).
    Pose diveMid = airborne(make([](Pose& p) { p.roll = 72; p.armL = {175, 20, 10}; p.armR = {175, 5, 10}; p.legL = {10, 10, 20}; p.legR = {0, 20, 10}; p.nod = 0; }), 0.15f);
    Pose diveHigh = airborne(from(diveMid, [](Pose& p) { p.roll = 55; p.armL = {178, 10, 5}; p.armR = {178, 0, 5}; }), 0.5f);
    Pose diveLow = from(diveMid, [](Pose& p) { p.roll = 84; p.grounded = true; p.armL = {150, 30, 15}; p.armR = {160, 20, 10}; });
    Pose push = from(keeperReady(), [](Pose& p) { p.roll = 25; p.legL = {10, 30, 40}; p.legR = {10, 10, 10}; });
    v.push_back(clip("fly1", 0.06f, {K(keeperReady(), 1), K(airborne(from(keeperReady(), [](Pose& p) { p.armL = {90, 10, 60}; p.armR = {90, 10, 60}; p.lean = 5; }), 0.1f), 2),
                                     K(from(standA(), [](Pose& p) { p.armL = {70, 0, 100}; p.armR = {70, 0, 100}; }))}));
    v.push_back(clip("fly2", 0.06f, {K(push, 2), K(diveMid)}));
    v.push_back(clip("fly2_end", 0.08f, {K(diveMid, 2), K(lyingSide(), 2), K(from(lyingSide(), [](Pose& p) { p.armR = {100, 10, 60}; }))}));
    v.push_back(clip("fly3", 0.06f, {K(push, 2), K(diveLow)}));
    v.push_back(clip("fly4", 0.06f, {K(push, 2), K(from(diveHigh, [](Pose& p) { p.roll = 40; }), 1), K(diveHigh)}));
    v.push_back(clip("fly4_end", 0.08f, {K(diveHigh, 2), K(lyingSide(), 2), K(from(lyingSide(), [](Pose& p) { p.armR = {100, 10, 60}; }))}));
    v.push_back(clip("fly5", 0.06f, {K(push, 1), K(from(diveLow, [](Pose& p) { p.roll = 70; p.legL.bend = 60; }))}));
    v.push_back(clip("jumpUp", 0.07f, {K(keeperReady(), 1), K(airborne(armsUp(from(standA(), [](Pose& p) { p.legL.bend = 30; p.legR.bend = 20; }), 175, 10), 0.3f), 2),
                                       K(airborne(armsUp(standA(), 170, 15), 0.2f))}));
    Pose back = airborne(armsUp(make([](Pose& p) { p.lean = -35; p.legL = {30, 5, 40}; p.legR = {20, 5, 30}; }), 175, 8), 0.35f);
    v.push_back(clip("jumpBack", 0.07f, {K(keeperReady(), 1), K(back, 2), K(from(back, [](Pose& p) { p.lean = -60; }))}));
    v.push_back(clip("jumpBack_end", 0.09f, {K(from(back, [](Pose& p) { p.lean = -60; }), 2), K(lyingBack(), 2), K(sitting())}));
    v.push_back(clip("saveBack", 0.07f, {K(keeperReady(), 1), K(from(back, [](Pose& p) { p.roll = 30; p.armR = {178, 0, 0}; }), 2), K(from(back, [](Pose& p) { p.lean = -55; p.roll = 35; }))}));
    v.push_back(clip("save_low", 0.07f, {K(keeperReady(), 1), K(make([](Pose& p) { p.lean = 50; p.legL = {40, 15, 90}; p.legR = {40, 15, 90}; p.armL = {80, 10, 20}; p.armR = {80, 10, 20}; p.nod = 20; }), 2),
                                         K(keeperReady())}));
    v.push_back(clip("late", 0.07f, {K(push, 2), K(diveLow)}));
    v.push_back(clip("end", 0.15f, {K(diveLow, 2), K(lyingSide())}));
    v.push_back(clip("laydown", 0.15f, {K(lyingFront())}));
    v.push_back(clip("beatPost", 0.1f, {K(make([](Pose& p) { p.armR = {120, 40, 60}; p.lean = 10; }), 2),
                                        K(make([](Pose& p) { p.armR = {60, 40, 90}; p.lean = 15; p.nod = 20; }), 2)},
                     true));
    // The keeper's catches: the ball held at chest height after each.
    Pose hold = make([](Pose& p) { p.armL = {75, -5, 95}; p.armR = {75, -5, 95}; p.nod = 10; });
    v.push_back(clip("pick_top", 0.06f, {K(airborne(armsUp(standA(), 175, 12), 0.25f), 2), K(hold)}));
    v.push_back(clip("pick_high", 0.06f, {K(from(standA(), [](Pose& p) { p.armL = {110, 5, 40}; p.armR = {110, 5, 40}; }), 2), K(hold)}));
    v.push_back(clip("pick_middle", 0.06f, {K(from(hold, [](Pose& p) { p.lean = 12; }), 2), K(hold)}));
    v.push_back(clip("pick_low", 0.06f, {K(make([](Pose& p) { p.lean = 55; p.legL = {35, 10, 40}; p.legR = {35, 10, 40}; p.armL = {75, 5, 10}; p.armR = {75, 5, 10}; }), 2),
                                         K(from(hold, [](Pose& p) { p.lean = 15; }))}));
    return v;
}

} // namespace

const std::vector<ClipDef>& ClipLibrary::all() {
    static const std::vector<ClipDef> clips = build();
    return clips;
}

const ClipDef* ClipLibrary::find(const std::string& name) {
    for (const ClipDef& c : all())
        if (c.name == name) return &c;
    return nullptr;
}

std::vector<Pose> ClipLibrary::frames(const ClipDef& c) {
    std::vector<Pose> out;
    size_t n = c.keys.size();
    for (size_t i = 0; i < n; ++i) {
        bool last = i + 1 == n;
        if (last && !c.cycle) {
            out.push_back(c.keys[i].pose);
            break;
        }
        const Pose& a = c.keys[i].pose;
        const Pose& b = c.keys[last ? 0 : i + 1].pose;
        int f = std::max(1, c.keys[i].frames);
        for (int j = 0; j < f; ++j) out.push_back(Pose::lerp(a, b, static_cast<float>(j) / static_cast<float>(f)));
    }
    return out;
}

std::optional<eng::Vec3> ClipLibrary::holdPoint(const std::string& clip) {
    // Where the hands or the foot hold the ball, body-local for a 1.8 m body.
    static const std::map<std::string, eng::Vec3> points = {
        {"pick_top", {0, 1.05f, 0.34f}},       {"pick_high", {0, 1.05f, 0.34f}},
        {"pick_middle", {0, 1.05f, 0.34f}},    {"pick_low", {0, 1.0f, 0.36f}},
        {"stopBall_top", {0, 0.11f, 0.45f}},   {"stopBall_tall", {0, 0.11f, 0.42f}},
        {"stopBall_middle", {0, 0.11f, 0.4f}}, {"stopBall_low", {0, 0.11f, 0.38f}},
    };
    auto it = points.find(clip);
    if (it == points.end()) return std::nullopt;
    return it->second;
}
