/*
 * Holds the kick scene's movements as key poses and expands them into frames. The table is built
 * once, on the first call of all(): build() writes each clip as a name, a frame interval and a
 * list of keys, then has addReactionAndKeeperClips append the rest to the same vector. find()
 * searches that table by exact name, and a clip found there can be given to frames(), which blends
 * from key to key. holdPoint() answers from a map of its own that repeats some of the clip names,
 * so renaming such a clip means changing both places.
 */
#include "kickscene/ClipLibrary.h"

#include "kickscene/ClipPoses.h"

#include <map>

using namespace clipkit;

namespace {

std::vector<ClipDef> build() {
    std::vector<ClipDef> v;
    // Standing and moving.
    v.push_back(clip("stand", 0.2f,
                     {K(keeperReady(), 4), K(from(keeperReady(), [](Pose& p) { p.root.y = -0.02f; }), 4)}, true));
    v.push_back(clip("stand1", 0.25f, {K(standA(), 3), K(from(standA(), [](Pose& p) {
                                           p.armL.out = 10;
                                           p.armR.out = 10;
                                           p.lean = 1;
                                       }))}));
    // One key without a loop gives a single still frame, so the interval is just the time that
    // frame is shown.
    v.push_back(clip("stand2", 0.25f, {K(handsOnHips())}));
    v.push_back(clip("stand3", 0.25f, {K(armsCrossed())}));
    v.push_back(clip("stand4", 0.25f, {K(handsBehind())}));
    v.push_back(clip("stand_relaxy", 0.3f, {K(from(handsOnHips(), [](Pose& p) {
                         p.side = 5;
                         p.nod = 8;
                     }))}));
    v.push_back(clip("alert", 0.15f, {K(standA(), 2), K(ready())}));
    v.push_back(clip("freekick_stand", 0.25f, {K(from(handsOnHips(), [](Pose& p) {
                         p.nod = 22;
                         p.lean = 4;
                     }))}));
    v.push_back(clip("askBall", 0.1f,
                     {K(standA(), 2),
                      K(from(standA(),
                             [](Pose& p) {
                                 p.armR = {165, 20, 10};
                             }),
                        2),
                      K(from(standA(), [](Pose& p) {
                          p.armR = {150, 30, 25};
                      }))}));
    // The four gaits use the same helper and all loop. A smaller first argument goes with a longer
    // interval, from 1 at 0.06 s for the run through 0.8 at 0.07 and 0.6 at 0.08 to 0.4 at 0.11
    // for the walk, so adjust the two together.
    v.push_back(clip("run", 0.06f, runKeys(1, 2), true));
    v.push_back(clip("slow_run", 0.08f, runKeys(0.6f, 2), true));
    v.push_back(clip("walk", 0.11f, runKeys(0.4f, 2), true));
    v.push_back(clip("dribble_run", 0.07f, runKeys(0.8f, 2), true));
    // The second key edits a pose that is already mirrored, so the edit itself is not mirrored and
    // the roll has to be negated by hand, 10 against -10. The loop leads from the second stride
    // back to the first: 2 + 2 = 4 frames, 0.28 s a round.
    v.push_back(clip("goal", 0.07f,
                     {K(from(runA(),
                             [](Pose& p) {
                                 p.armL = {10, 85, 10};
                                 p.armR = {10, 85, 10};
                                 p.roll = 10;
                             }),
                        2),
                      K(from(runA().mirrored(),
                             [](Pose& p) {
                                 p.armL = {10, 85, 10};
                                 p.armR = {10, 85, 10};
                                 p.roll = -10;
                             }),
                        2)},
                     true));
    // Unlike "dribble_run" this one does not loop: four keys one frame apart, 0.24 s, each shown
    // as written with no blended frame between them.
    v.push_back(clip("dribble", 0.06f,
                     {K(runB(0.8f), 1),
                      K(from(runB(0.8f),
                             [](Pose& p) {
                                 p.legR = {30, 0, 35};
                             }),
                        1),
                      K(from(runA(0.8f),
                             [](Pose& p) {
                                 p.legR = {20, 0, 15};
                             }),
                        1),
                      K(runA(0.8f))}));
    // The airborne value falls from 0.35 to 0.15 before the last key drops it, so the body comes
    // down in steps instead of all at once. It takes 1 + 2 + 1 + 1 = 5 frames, 0.35 s.
    v.push_back(clip("dribbleJump", 0.07f,
                     {K(ready(), 1),
                      K(airborne(from(ready(),
                                      [](Pose& p) {
                                          p.legL.bend = 80;
                                          p.legR.bend = 70;
                                          p.armL.out = 60;
                                          p.armR.out = 60;
                                      }),
                                 0.35f),
                        2),
                      K(airborne(runB(), 0.15f), 1), K(runA())}));
    // The last key is still airborne, so the clip has no landing of its own; "land" is the
    // separate one that goes from ready() back to standA().
    v.push_back(clip("jump", 0.08f,
                     {K(ready(), 1), K(airborne(armsUp(from(standA(),
                                                            [](Pose& p) {
                                                                p.legL.bend = 35;
                                                                p.legR.bend = 25;
                                                            })),
                                                0.2f))}));
    v.push_back(clip("land", 0.07f, {K(ready(), 2), K(standA())}));
    // Starts from lyingFront(), while "getup2" starts from lyingBack(). The choice has to match
    // how the body lies, or the first frame turns it over at once. Both need 2 + 2 + 2 + 1 = 7
    // frames, 0.7 s.
    v.push_back(clip("getup", 0.1f,
                     {K(lyingFront(), 2),
                      K(from(kneeling(),
                             [](Pose& p) {
                                 p.lean = 40;
                                 p.armL = {60, 20, 20};
                                 p.armR = {60, 20, 20};
                             }),
                        2),
                      K(from(kneeling(),
                             [](Pose& p) {
                                 p.legR = {80, 6, 85};
                             }),
                        2),
                      K(standA())}));
    v.push_back(clip("getup2", 0.1f,
                     {K(lyingBack(), 2), K(sitting(), 2),
                      K(from(kneeling(),
                             [](Pose& p) {
                                 p.legR = {80, 6, 85};
                             }),
                        2),
                      K(standA())}));
    v.push_back(clip("invisible", 1.0f, {K(standA())}));
    // This has to follow the push of "invisible" directly, because back() is whichever clip was
    // added last and a clip put in between would be marked instead. frames() does not look at the
    // flag and still returns the standing frame, so whoever shows the clip must test empty.
    v.back().empty = true;
    // Kicks (right foot).
    v.push_back(clip("shoot_middle", 0.05f, kickKeys({-60, 20, 85, 0, 8, -28, 0})));
    // The kicks made with kickKeys share its keys and a 0.05 s interval and differ only in these
    // seven numbers, so a change in the helper reaches all of them. The kicks from "shoot_tall" on
    // spell out their own keys.
    v.push_back(clip("shoot_free", 0.05f, kickKeys({-50, 15, 70, -18, 4, -38, 0})));
    v.push_back(clip("shoot_low", 0.05f, kickKeys({-45, 20, 55, 0, 12, -10, 0})));
    v.push_back(clip("shoot_light", 0.05f, kickKeys({-25, 10, 35, -10, 6, 0, 0})));
    v.push_back(clip("kickout", 0.05f, kickKeys({-70, 30, 110, 0, -6, -15, 0})));
    // Each key starts again from its base pose, so nothing carries over by itself: the roll is
    // written out as -10, -30 and -35, and the last key drops it simply by not setting it. In the
    // same way the twist of -20 ends with its key and a yaw of -20 takes its place.
    v.push_back(clip("shoot_tall", 0.05f,
                     {K(from(ready(), [](Pose& p) { p.roll = -10; }), 2),
                      K(from(standA(),
                             [](Pose& p) {
                                 p.roll = -30;
                                 p.legR = {70, 45, 40};
                                 p.armL = {20, 80, 10};
                             }),
                        1),
                      K(from(standA(),
                             [](Pose& p) {
                                 p.roll = -35;
                                 p.legR = {95, 50, 10};
                                 p.armL = {20, 90, 10};
                                 p.twist = -20;
                             }),
                        2),
                      K(from(standA(), [](Pose& p) {
                          p.legR = {20, 10, 20};
                          p.yaw = -20;
                      }))}));
    // The head movement is the swing between the two airborne keys: lean goes from -18 to 20 and
    // nod from -25 to 35, with one blended frame halfway. The whole clip is 1 + 2 + 2 + 1 = 6
    // frames, 0.3 s.
    v.push_back(clip("shoot_top", 0.05f,
                     {K(ready(), 1),
                      K(airborne(from(standA(),
                                      [](Pose& p) {
                                          p.lean = -18;
                                          p.nod = -25;
                                          p.armL = {60, 40, 40};
                                          p.armR = {60, 40, 40};
                                          p.legL.bend = 50;
                                          p.legR.bend = 40;
                                      }),
                                 0.3f),
                        2),
                      K(airborne(from(standA(),
                                      [](Pose& p) {
                                          p.lean = 20;
                                          p.nod = 35;
                                          p.armL = {20, 50, 40};
                                          p.armR = {20, 50, 40};
                                          p.legL.bend = 30;
                                          p.legR.bend = 30;
                                      }),
                                 0.25f),
                        2),
                      K(standA())}));
    v.push_back(clip("shoot_heel", 0.05f,
                     {K(from(standA(),
                             [](Pose& p) {
                                 p.legR = {20, 0, 30};
                                 p.nod = 20;
                             }),
                        1),
                      K(from(standA(),
                             [](Pose& p) {
                                 p.legR = {-40, -8, 70};
                                 p.nod = 25;
                                 p.lean = 8;
                             }),
                        2),
                      K(from(standA(), [](Pose& p) {
                          p.legR = {-15, 0, 20};
                      }))}));
    // The lean runs on through -20, -70 and -120 while the airborne value rises to 0.9, and the
    // last key changes to lyingBack(). The clip therefore ends on the ground; "getup2" is the one
    // that begins from that base pose.
    v.push_back(clip("shoot_daogua", 0.05f,
                     {K(from(ready(), [](Pose& p) { p.lean = -20; }), 1),
                      K(airborne(from(standA(),
                                      [](Pose& p) {
                                          p.lean = -70;
                                          p.legL = {60, 5, 40};
                                          p.legR = {30, 5, 60};
                                          p.armL = {40, 80, 20};
                                          p.armR = {40, 80, 20};
                                      }),
                                 0.6f),
                        2),
                      K(airborne(from(standA(),
                                      [](Pose& p) {
                                          p.lean = -120;
                                          p.legL = {40, 5, 30};
                                          p.legR = {130, 5, 5};
                                          p.armL = {60, 90, 20};
                                          p.armR = {60, 90, 20};
                                      }),
                                 0.9f),
                        2),
                      K(from(lyingBack(), [](Pose& p) {
                          p.armL.out = 80;
                          p.armR.out = 80;
                      }))}));
    // The turn lives in the pose's yaw, which goes 0, -90, -160, -180, and nothing here turns the
    // body object. A following clip that starts with an unturned pose would swing the figure round
    // again unless the body itself has been turned by then.
    v.push_back(clip("turnBackKick", 0.05f,
                     {K(from(standA(),
                             [](Pose& p) {
                                 p.yaw = 0;
                                 p.legR = {-30, 0, 70};
                             }),
                        1),
                      K(from(standA(),
                             [](Pose& p) {
                                 p.yaw = -90;
                                 p.legR = {40, 30, 30};
                                 p.armL = {0, 80, 10};
                             }),
                        2),
                      K(from(standA(),
                             [](Pose& p) {
                                 p.yaw = -160;
                                 p.legR = {60, 20, 15};
                                 p.armL = {10, 60, 20};
                             }),
                        2),
                      K(from(standA(), [](Pose& p) { p.yaw = -180; }))}));
    // Ball control.
    v.push_back(clip("stopBall_top", 0.07f,
                     {K(from(standA(),
                             [](Pose& p) {
                                 p.nod = -30;
                                 p.lean = -6;
                                 p.armL = {30, 45, 30};
                                 p.armR = {30, 45, 30};
                             }),
                        2),
                      K(from(standA(), [](Pose& p) {
                          p.nod = 10;
                          p.armL.out = 30;
                          p.armR.out = 30;
                      }))}));
    // The four stopBall clips each take 2 + 1 = 3 frames, 0.21 s, and end in a calmer version of
    // the first key. holdPoint() lists all four with the ball at y 0.11, so a new last pose may
    // need a new point there as well.
    v.push_back(clip("stopBall_tall", 0.07f,
                     {K(from(standA(),
                             [](Pose& p) {
                                 p.lean = -16;
                                 p.nod = 15;
                                 p.armL = {10, 55, 40};
                                 p.armR = {10, 55, 40};
                             }),
                        2),
                      K(from(standA(), [](Pose& p) {
                          p.lean = -4;
                          p.nod = 25;
                          p.armL.out = 30;
                          p.armR.out = 30;
                      }))}));
    v.push_back(clip("stopBall_middle", 0.07f,
                     {K(from(standA(),
                             [](Pose& p) {
                                 p.legR = {70, 4, 80};
                                 p.nod = 30;
                                 p.armL.out = 40;
                             }),
                        2),
                      K(from(standA(), [](Pose& p) {
                          p.legR = {25, 4, 30};
                          p.nod = 25;
                      }))}));
    v.push_back(clip("stopBall_low", 0.07f,
                     {K(from(standA(),
                             [](Pose& p) {
                                 p.legR = {35, 4, 40};
                                 p.nod = 30;
                             }),
                        2),
                      K(from(standA(), [](Pose& p) {
                          p.legR = {20, 4, 25};
                          p.nod = 30;
                      }))}));
    // Tackles and defending.
    Pose slide = make([](Pose& p) {
        p.lean = -62;
        p.legR = {85, 5, 5};
        p.legL = {40, 5, 85};
        p.armL = {20, 70, 20};
        p.armR = {-20, 50, 10};
    });
    // The slide pose is shared so that clips join up: this one and "tacleBall" stop on it, while
    // "slideTacle_end" and "tacleBallResume" start from it. Editing slide moves both sides of the
    // join together; editing it in a single clip would make the figure jump. The key with lean -35
    // only leads into the full -62.
    v.push_back(clip("slideTacle", 0.06f, {K(runA(), 2), K(from(slide, [](Pose& p) { p.lean = -35; }), 2), K(slide)}));
    v.push_back(clip("slideTacle_end", 0.08f, {K(slide, 2), K(sitting(), 2), K(standA())}));
    v.push_back(clip("tacleBall", 0.06f, {K(runA(), 2), K(slide)}));
    // from() changes a copy, so slide stays as it is for the clips that follow. This variant
    // raises the right leg's first number from 85 to 110 and eases the lean to -50;
    // "tacleBallMiddle" lies between them with 95 and keeps the lean.
    v.push_back(clip("tacleBallTall", 0.06f, {K(runA(), 2), K(from(slide, [](Pose& p) {
                                                  p.legR = {110, 5, 5};
                                                  p.lean = -50;
                                              }))}));
    v.push_back(clip("tacleBallMiddle", 0.06f, {K(runA(), 2), K(from(slide, [](Pose& p) { p.legR = {95, 5, 20}; }))}));
    v.push_back(clip("tacleBallResume", 0.09f,
                     {K(slide, 2), K(sitting(), 2),
                      K(from(kneeling(),
                             [](Pose& p) {
                                 p.legR = {80, 6, 85};
                             }),
                        1),
                      K(standA())}));
    Pose lunge = make([](Pose& p) {
        p.lean = 30;
        p.legR = {60, 5, 30};
        p.legL = {-35, 5, 20};
        p.armL = {50, 50, 20};
        p.armR = {-20, 40, 20};
    });
    v.push_back(clip("taclePlayer", 0.07f, {K(runA(), 2), K(lunge)}));
    // The run-up and the lunge are both mirrored, which makes this the left-hand twin of
    // "taclePlayer". The reset has to match the side: "tacle_player_reset" starts from lunge and
    // "tacle_player_reset2" from its mirror image.
    v.push_back(clip("taclePlayer2", 0.07f, {K(runA().mirrored(), 2), K(lunge.mirrored())}));
    v.push_back(clip("tacle_player_reset", 0.09f, {K(lunge, 2), K(standA())}));
    v.push_back(clip("tacle_player_reset2", 0.09f, {K(lunge.mirrored(), 2), K(standA())}));
    Pose fly = airborne(make([](Pose& p) {
                            p.lean = -80;
                            p.legL = {20, 5, 10};
                            p.legR = {25, 5, 5};
                            p.armL = {40, 80, 20};
                            p.armR = {40, 80, 20};
                        }),
                        0.1f);
    // Stops on fly, the pose from which "flyTacleDrop" goes on. That one needs 2 + 3 + 1 = 6
    // frames, 0.48 s, and ends sitting, not standing.
    v.push_back(clip("flyTacle", 0.06f, {K(runA(), 2), K(fly)}));
    v.push_back(clip("flyTacleDrop", 0.08f, {K(fly, 2), K(lyingBack(), 3), K(sitting())}));
    v.push_back(clip("wall1", 0.2f, {K(from(standA(), [](Pose& p) {
                         p.armL = {22, -12, 25};
                         p.armR = {22, -12, 25};
                         p.legL.out = 1;
                         p.legR.out = 1;
                     }))}));
    v.push_back(clip("wall2", 0.2f, {K(from(armsCrossed(), [](Pose& p) {
                         p.armL.swing = 45;
                         p.armR.swing = 47;
                     }))}));
    // Ends only partly straightened, with lean going from 35 to 20 and bend from 25 to 15, so a
    // clip played after it starts from a body that is still doubled up.
    v.push_back(clip("pain", 0.08f,
                     {K(from(standA(),
                             [](Pose& p) {
                                 p.lean = 35;
                                 p.bend = 25;
                                 p.armL = {50, -5, 90};
                                 p.armR = {50, -5, 90};
                                 p.legL.bend = 25;
                                 p.legR.bend = 25;
                             }),
                        3),
                      K(from(standA(), [](Pose& p) {
                          p.lean = 20;
                          p.bend = 15;
                          p.armL = {40, 0, 80};
                          p.armR = {40, 0, 80};
                      }))}));
    // The yaw goes to 70 and back only as far as 40, so the last pose is still turned away.
    v.push_back(clip("avoidBall", 0.06f,
                     {K(standA(), 1),
                      K(from(standA(),
                             [](Pose& p) {
                                 p.yaw = 70;
                                 p.lean = -8;
                                 p.armL = {140, 10, 120};
                                 p.armR = {140, 10, 120};
                                 p.legR = {40, 0, 80};
                             }),
                        2),
                      K(from(standA(), [](Pose& p) {
                          p.yaw = 40;
                          p.armL = {60, 10, 100};
                          p.armR = {60, 10, 100};
                      }))}));
    // Every key counts for one frame, so the yaw steps straight to 35 and then 60 with nothing
    // blended between: 3 frames, 0.18 s.
    v.push_back(clip(
        "suddenRotate", 0.06f,
        {K(runA(), 1), K(from(runB(), [](Pose& p) { p.yaw = 35; }), 1), K(from(runA(), [](Pose& p) { p.yaw = 60; }))}));
    // Three strides on alternating sides, with the lean easing from 30 over 22 to 15 before
    // standA(), show the balance coming back. It takes 2 + 2 + 2 + 1 = 7 frames, 0.56 s.
    v.push_back(clip("stagger", 0.08f,
                     {K(from(runA(),
                             [](Pose& p) {
                                 p.lean = 30;
                                 p.armL = {70, 60, 10};
                                 p.armR = {-20, 70, 10};
                             }),
                        2),
                      K(from(runB().mirrored(),
                             [](Pose& p) {
                                 p.lean = 22;
                                 p.roll = 10;
                                 p.armL = {20, 80, 10};
                                 p.armR = {80, 50, 10};
                             }),
                        2),
                      K(from(runA().mirrored(), [](Pose& p) { p.lean = 15; }), 2), K(standA())}));
    // Appends to the same vector, behind the clips above. find() returns the first match, so a
    // name used again over there would be hidden by the one here.
    addReactionAndKeeperClips(v);
    return v;
}

}  // namespace

const std::vector<ClipDef>& ClipLibrary::all() {
    // A local static is built by the first caller, once, even if several threads arrive together.
    // The vector is const and never grows afterwards, so the pointers given out by find() stay
    // valid until the program shuts down.
    static const std::vector<ClipDef> clips = build();
    return clips;
}

// Compares the exact text from the front of the table, so names must be given as they are spelled
// there, "slideTacle" included. An unknown name gives null, which the caller has to test.
const ClipDef* ClipLibrary::find(const std::string& name) {
    for (const ClipDef& c : all())
        if (c.name == name) return &c;
    return nullptr;
}

// Turns keys into the poses shown one after another. Two keys with counts 2 and 5 give three
// frames without a loop (the first, halfway, the second) and 2 + 5 = 7 with one. A clip without
// keys gives an empty list.
std::vector<Pose> ClipLibrary::frames(const ClipDef& c) {
    std::vector<Pose> out;
    size_t n = c.keys.size();
    for (size_t i = 0; i < n; ++i) {
        bool last = i + 1 == n;
        // The last key of a clip that ends has nothing to lead to, so it is shown once and its
        // count is ignored.
        if (last && !c.cycle) {
            out.push_back(c.keys[i].pose);
            break;
        }
        const Pose& a = c.keys[i].pose;
        // In a loop the last key blends back to the first; i + 1 would be past the end there. A
        // loop of one key blends with itself.
        const Pose& b = c.keys[last ? 0 : i + 1].pose;
        // A count of zero or less still gives one frame, so no key is dropped and the division
        // below is never by zero.
        int f = std::max(1, c.keys[i].frames);
        // j stops short of f, so the blend never reaches b itself, which comes as the first frame
        // of the next key and is not shown twice. With f = 4 the steps are 0, 0.25, 0.5 and 0.75.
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
    // Only this map is asked, not the clip table, so a clip with no entry here and a name that
    // does not exist both give nullopt. Callers must check before using the point.
    auto it = points.find(clip);
    if (it == points.end()) return std::nullopt;
    return it->second;
}
