/*
 * Adds the celebrations, the disappointments and the goalkeeper's saves and catches to the clip
 * table. One function pushes them in turn onto the vector its caller passes and leaves what is
 * already there alone. Poses that several clips need, such as fist, diveMid, diveLow, back and
 * hold, are made once as locals ahead of their first use. Many movements are split over two clips,
 * where the second starts from the pose on which the first stopped, so a shared pose has to be
 * changed with both in mind.
 */
#include "kickscene/ClipPoses.h"

namespace clipkit {

void addReactionAndKeeperClips(std::vector<ClipDef>& v) {
    // Reactions.
    Pose fist = make([](Pose& p) {
        p.armR = {170, 15, 30};
        p.armL = {20, 20, 90};
    });
    // Starts and ends on fist, so it can be played again without a visible jump. It has 2 + 2 + 1
    // = 5 frames, 0.45 s.
    v.push_back(clip("celebrate", 0.09f, {K(fist, 2), K(airborne(armsUp(standA()), 0.2f), 2), K(fist)}));
    // Stops in the air at 0.5. "cele1_drop" picks the body up at 0.3 and takes it through ready()
    // down to its knees, so this clip alone never brings the figure back to the ground.
    v.push_back(clip("cele1", 0.07f,
                     {K(ready(), 1), K(airborne(armsUp(from(standA(),
                                                            [](Pose& p) {
                                                                p.legL.bend = 60;
                                                                p.legR.bend = 60;
                                                                p.lean = -10;
                                                            })),
                                                0.5f))}));
    v.push_back(clip("cele1_drop", 0.08f,
                     {K(airborne(armsUp(standA()), 0.3f), 1), K(ready(), 1), K(armsUp(kneeling(), 150, 40))}));
    // A single still pose: the clip does not move the body forward, so any sliding has to come
    // from moving the body itself.
    v.push_back(clip("kneeSlide", 0.1f, {K(from(kneeling(), [](Pose& p) {
                         p.lean = -22;
                         p.armL = {120, 60, 20};
                         p.armR = {120, 60, 20};
                         p.nod = -25;
                     }))}));
    // Only the first key is airborne, so the two frames after it bring the body down and the loop
    // back lifts it again: a hop every 4 frames, 0.4 s.
    v.push_back(clip("happy", 0.1f,
                     {K(airborne(armsUp(standA()), 0.18f), 2), K(from(standA(),
                                                                      [](Pose& p) {
                                                                          p.armL = {150, 30, 40};
                                                                          p.armR = {150, 30, 40};
                                                                          p.legL.bend = 20;
                                                                          p.legR.bend = 20;
                                                                      }),
                                                                 2)},
                     true));
    // The second key is built from fist, so the left arm stays as it is and only the right arm and
    // the lean move. The loop takes 2 + 2 = 4 frames, 0.48 s.
    v.push_back(clip("happy2", 0.12f,
                     {K(fist, 2), K(from(fist,
                                         [](Pose& p) {
                                             p.armR = {120, 15, 110};
                                             p.lean = 10;
                                         }),
                                    2)},
                     true));
    // Counts of 1 leave no blended frame, so the arms switch straight between -12 and 10 every
    // 0.09 s, which makes one clap each 0.18 s. Higher counts would soften the clap and slow it
    // down.
    v.push_back(clip("applause", 0.09f,
                     {K(make([](Pose& p) {
                            p.armL = {60, -12, 80};
                            p.armR = {60, -12, 80};
                        }),
                        1),
                      K(make([](Pose& p) {
                            p.armL = {60, 10, 80};
                            p.armR = {60, 10, 80};
                        }),
                        1)},
                     true));
    v.push_back(clip("sad", 0.12f, {K(standA(), 2), K(from(handsOnHead(standA()), [](Pose& p) {
                                        p.nod = 25;
                                        p.lean = 6;
                                    }))}));
    // handsOnHead() is applied to the kneeling pose, so the sequence goes from standing to
    // kneeling to bowed over: 2 + 2 + 1 = 5 frames, 0.6 s.
    v.push_back(clip("selfgoal", 0.12f,
                     {K(standA(), 2), K(handsOnHead(kneeling()), 2), K(from(handsOnHead(kneeling()), [](Pose& p) {
                          p.lean = 40;
                          p.nod = 30;
                      }))}));
    // The third key repeats the first, so the arms go out, in and out again, and the clip stops
    // with them spread. As it does not loop, that is 5 frames, 0.5 s.
    v.push_back(clip("nogoal", 0.1f,
                     {K(make([](Pose& p) {
                            p.armR = {90, 50, 20};
                            p.armL = {90, 50, 20};
                        }),
                        2),
                      K(make([](Pose& p) {
                            p.armR = {90, 10, 20};
                            p.armL = {90, 10, 20};
                        }),
                        2),
                      K(make([](Pose& p) {
                          p.armR = {90, 50, 20};
                          p.armL = {90, 50, 20};
                      }))}));
    // Field players' disappointments (1..6) and the keeper's (1..5).
    v.push_back(clip("disapoint1", 0.12f, {K(standA(), 2), K(from(handsOnHead(standA()), [](Pose& p) {
                                               p.lean = -8;
                                               p.nod = -20;
                                           }))}));
    // The field players' clips are spelled with one p and the keeper's with two, and find()
    // compares the exact text. "disapoint2" runs once from standing into the bent pose, while
    // "disappoint2" loops around a similar one, so a slip in the spelling plays the wrong clip
    // without any error.
    v.push_back(clip("disapoint2", 0.12f, {K(standA(), 2), K(make([](Pose& p) {
                                               p.lean = 42;
                                               p.legL = {25, 8, 35};
                                               p.legR = {25, 8, 35};
                                               p.armL = {55, 8, 25};
                                               p.armR = {55, 8, 25};
                                               p.nod = 10;
                                           }))}));
    v.push_back(clip("disapoint3", 0.12f, {K(standA(), 2), K(from(handsOnHips(), [](Pose& p) {
                                               p.nod = 40;
                                               p.lean = 5;
                                           }))}));
    v.push_back(clip("disapoint4", 0.12f, {K(standA(), 2), K(make([](Pose& p) {
                                               p.legL = {60, 12, 120};
                                               p.legR = {60, 12, 120};
                                               p.lean = 30;
                                               p.armL = {70, 10, 60};
                                               p.armR = {70, 10, 60};
                                               p.nod = 25;
                                           }))}));
    // A kick at nothing: the right leg's first number goes from -40 to 60. It is the only one of
    // the six that comes back to standA(); the others end in their dejected pose.
    v.push_back(clip("disapoint5", 0.08f,
                     {K(standA(), 1),
                      K(from(standA(),
                             [](Pose& p) {
                                 p.legR = {-40, 0, 70};
                             }),
                        1),
                      K(from(standA(),
                             [](Pose& p) {
                                 p.legR = {60, 0, 10};
                                 p.armL = {30, 40, 30};
                             }),
                        2),
                      K(standA())}));
    v.push_back(clip("disapoint6", 0.12f, {K(standA(), 2), K(make([](Pose& p) {
                                               p.armL = {60, 70, 30};
                                               p.armR = {60, 70, 30};
                                               p.lean = -8;
                                               p.nod = -10;
                                           }))}));
    v.push_back(clip("disappoint1", 0.15f, {K(keeperReady(), 2), K(from(kneeling(), [](Pose& p) {
                                                p.lean = 25;
                                                p.nod = 40;
                                                p.armL = {10, 10, 10};
                                                p.armR = {10, 10, 10};
                                            }))}));
    // Lean moves between 42 and 38 and nod between 15 and 25, small enough to read as heavy
    // breathing. A round takes 3 + 3 = 6 frames, 0.9 s. Of the keeper's five, only this one and
    // "disappoint3" loop.
    v.push_back(clip("disappoint2", 0.15f,
                     {K(make([](Pose& p) {
                            p.lean = 42;
                            p.legL = {25, 8, 35};
                            p.legR = {25, 8, 35};
                            p.armL = {55, 8, 25};
                            p.armR = {55, 8, 25};
                            p.nod = 15;
                        }),
                        3),
                      K(make([](Pose& p) {
                            p.lean = 38;
                            p.legL = {25, 8, 35};
                            p.legR = {25, 8, 35};
                            p.armL = {55, 8, 25};
                            p.armR = {55, 8, 25};
                            p.nod = 25;
                        }),
                        3)},
                     true));
    v.push_back(clip("disappoint3", 0.2f,
                     {K(lyingBack(), 3), K(from(lyingBack(),
                                                [](Pose& p) {
                                                    p.armL = {150, 40, 140};
                                                    p.armR = {150, 40, 140};
                                                }),
                                           3)},
                     true));
    // The right arm drops from 120 to 60 while the lean grows from 35 to 45, like a blow at the
    // ground. It starts and ends on kneeling(), so it can be repeated without a jump.
    v.push_back(clip("disappoint4", 0.1f,
                     {K(kneeling(), 1),
                      K(from(kneeling(),
                             [](Pose& p) {
                                 p.lean = 35;
                                 p.armR = {120, 10, 10};
                             }),
                        1),
                      K(from(kneeling(),
                             [](Pose& p) {
                                 p.lean = 45;
                                 p.armR = {60, 10, 10};
                             }),
                        2),
                      K(kneeling())}));
    v.push_back(clip("disappoint5", 0.15f, {K(keeperReady(), 2), K(from(sitting(), [](Pose& p) { p.nod = 30; }))}));
    // The keeper's saves. Dives go to the body's right (+x).
    Pose diveMid = airborne(make([](Pose& p) {
                                p.roll = 72;
                                p.armL = {175, 20, 10};
                                p.armR = {175, 5, 10};
                                p.legL = {10, 10, 20};
                                p.legR = {0, 20, 10};
                                p.nod = 0;
                            }),
                            0.15f);
    // Built from diveMid, so the legs follow any change made there. Its own are the arms, a
    // smaller roll of 55 against 72, and the airborne value of 0.5.
    Pose diveHigh = airborne(from(diveMid,
                                  [](Pose& p) {
                                      p.roll = 55;
                                      p.armL = {178, 10, 5};
                                      p.armR = {178, 0, 5};
                                  }),
                             0.5f);
    Pose diveLow = from(diveMid, [](Pose& p) {
        p.roll = 84;
        // The copied pose has been through airborne(), so the flag is set explicitly for the dive
        // along the ground. diveMid keeps its own value.
        p.grounded = true;
        p.armL = {150, 30, 15};
        p.armR = {160, 20, 10};
    });
    // The push-off that opens "fly2" to "fly5" and "late". Its roll of 25 lies between the ready
    // stance and the 55 to 84 of the dives, so a blend from it already tips the right way.
    Pose push = from(keeperReady(), [](Pose& p) {
        p.roll = 25;
        p.legL = {10, 30, 40};
        p.legR = {10, 10, 10};
    });
    // No dive, unlike the other fly clips: it sets no roll, hops at 0.1 and ends in a pose built
    // on standA().
    v.push_back(clip("fly1", 0.06f,
                     {K(keeperReady(), 1),
                      K(airborne(from(keeperReady(),
                                      [](Pose& p) {
                                          p.armL = {90, 10, 60};
                                          p.armR = {90, 10, 60};
                                          p.lean = 5;
                                      }),
                                 0.1f),
                        2),
                      K(from(standA(), [](Pose& p) {
                          p.armL = {70, 0, 100};
                          p.armR = {70, 0, 100};
                      }))}));
    // Three frames, 0.18 s: push, halfway, diveMid. It stops in mid-air, and "fly2_end" starts on
    // the same diveMid to bring the body down on its side.
    v.push_back(clip("fly2", 0.06f, {K(push, 2), K(diveMid)}));
    v.push_back(clip("fly2_end", 0.08f, {K(diveMid, 2), K(lyingSide(), 2), K(from(lyingSide(), [](Pose& p) {
                                             p.armR = {100, 10, 60};
                                         }))}));
    v.push_back(clip("fly3", 0.06f, {K(push, 2), K(diveLow)}));
    // The extra key takes the roll from 25 over 40 to 55. Being a copy of diveHigh, it already has
    // the full height and stretched arms, so only the roll changes in the last step. "fly4_end"
    // goes on from diveHigh.
    v.push_back(clip("fly4", 0.06f, {K(push, 2), K(from(diveHigh, [](Pose& p) { p.roll = 40; }), 1), K(diveHigh)}));
    v.push_back(clip("fly4_end", 0.08f, {K(diveHigh, 2), K(lyingSide(), 2), K(from(lyingSide(), [](Pose& p) {
                                             p.armR = {100, 10, 60};
                                         }))}));
    // A count of 1 on push leaves no blended frame, so the whole clip is two frames, 0.12 s. It
    // stops on a variant of diveLow with less roll and a bent left leg.
    v.push_back(clip("fly5", 0.06f, {K(push, 1), K(from(diveLow, [](Pose& p) {
                                         p.roll = 70;
                                         p.legL.bend = 60;
                                     }))}));
    // Goes up to 0.3 and stops at 0.2, still in the air, after 1 + 2 + 1 = 4 frames, 0.28 s. The
    // landing is not part of it.
    v.push_back(clip("jumpUp", 0.07f,
                     {K(keeperReady(), 1),
                      K(airborne(armsUp(from(standA(),
                                             [](Pose& p) {
                                                 p.legL.bend = 30;
                                                 p.legR.bend = 20;
                                             }),
                                        175, 10),
                                 0.3f),
                        2),
                      K(airborne(armsUp(standA(), 170, 15), 0.2f))}));
    Pose back = airborne(armsUp(make([](Pose& p) {
                                    p.lean = -35;
                                    p.legL = {30, 5, 40};
                                    p.legR = {20, 5, 30};
                                }),
                                175, 8),
                         0.35f);
    // The last key changes the lean of back to -60, and "jumpBack_end" opens with the same edit
    // written out again. Keep the two values equal, or the figure jumps where one clip follows the
    // other.
    v.push_back(
        clip("jumpBack", 0.07f, {K(keeperReady(), 1), K(back, 2), K(from(back, [](Pose& p) { p.lean = -60; }))}));
    v.push_back(clip("jumpBack_end", 0.09f,
                     {K(from(back, [](Pose& p) { p.lean = -60; }), 2), K(lyingBack(), 2), K(sitting())}));
    // Both edited keys start from back, so the right arm set in the first does not carry over: in
    // the last key it has the value of back again, while roll goes on from 30 to 35 and lean from
    // -35 to -55.
    v.push_back(clip("saveBack", 0.07f,
                     {K(keeperReady(), 1),
                      K(from(back,
                             [](Pose& p) {
                                 p.roll = 30;
                                 p.armR = {178, 0, 0};
                             }),
                        2),
                      K(from(back, [](Pose& p) {
                          p.lean = -55;
                          p.roll = 35;
                      }))}));
    // Comes back to keeperReady(), so the keeper is on his feet and can react again after 4
    // frames, 0.28 s.
    v.push_back(clip("save_low", 0.07f,
                     {K(keeperReady(), 1),
                      K(make([](Pose& p) {
                            p.lean = 50;
                            p.legL = {40, 15, 90};
                            p.legR = {40, 15, 90};
                            p.armL = {80, 10, 20};
                            p.armR = {80, 10, 20};
                            p.nod = 20;
                        }),
                        2),
                      K(keeperReady())}));
    // The same keys as "fly3", shown for 0.07 s each instead of 0.06, so the dive takes 0.21 s
    // rather than 0.18.
    v.push_back(clip("late", 0.07f, {K(push, 2), K(diveLow)}));
    // Begins on diveLow, the pose on which "fly3" and "late" stop, and so serves as the ending of
    // both.
    v.push_back(clip("end", 0.15f, {K(diveLow, 2), K(lyingSide())}));
    v.push_back(clip("laydown", 0.15f, {K(lyingFront())}));
    // The loop leads from the lowered arm back to the raised one, one blow every 2 + 2 = 4 frames,
    // 0.4 s.
    v.push_back(clip("beatPost", 0.1f,
                     {K(make([](Pose& p) {
                            p.armR = {120, 40, 60};
                            p.lean = 10;
                        }),
                        2),
                      K(make([](Pose& p) {
                            p.armR = {60, 40, 90};
                            p.lean = 15;
                            p.nod = 20;
                        }),
                        2)},
                     true));
    // The keeper's catches: the ball held at chest height after each.
    Pose hold = make([](Pose& p) {
        p.armL = {75, -5, 95};
        p.armR = {75, -5, 95};
        p.nod = 10;
    });
    // The four catches each take 2 + 1 = 3 frames, 0.18 s, and finish on hold or a leaning copy of
    // it. ClipLibrary::holdPoint() has a fixed ball position for each of them, so moving the arms
    // of hold means adjusting those points too.
    v.push_back(clip("pick_top", 0.06f, {K(airborne(armsUp(standA(), 175, 12), 0.25f), 2), K(hold)}));
    v.push_back(clip("pick_high", 0.06f,
                     {K(from(standA(),
                             [](Pose& p) {
                                 p.armL = {110, 5, 40};
                                 p.armR = {110, 5, 40};
                             }),
                        2),
                      K(hold)}));
    v.push_back(clip("pick_middle", 0.06f, {K(from(hold, [](Pose& p) { p.lean = 12; }), 2), K(hold)}));
    // Ends with a lean of 15 instead of the plain hold, and its hold point differs to match: y 1.0
    // and z 0.36 against 1.05 and 0.34 for the other three.
    v.push_back(clip("pick_low", 0.06f,
                     {K(make([](Pose& p) {
                            p.lean = 55;
                            p.legL = {35, 10, 40};
                            p.legR = {35, 10, 40};
                            p.armL = {75, 5, 10};
                            p.armR = {75, 5, 10};
                        }),
                        2),
                      K(from(hold, [](Pose& p) { p.lean = 15; }))}));
}

}  // namespace clipkit
