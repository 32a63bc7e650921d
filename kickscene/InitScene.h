#pragma once
// The kick scene's set-up component: it publishes itself, the situation of
// the attempt and the camera it enabled. This holds the camera and ball part
// of the set-up (switch on the camera the situation names, init it, put the
// ball, choose the pitch look); placing the keeper and the people comes with
// the launch of an attempt.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>

class ACam;
class ForwardCam;
class KickStadium;
struct LevelData;

/** The scene set-up of "KickScene". */
class InitScene : public eng::Component {
public:
    static inline eng::Weak<InitScene> instance;

    /** The five gameplay cameras by camera type (FORWARD, LEFT_CORNOR, RIGHT_CORNOR, LEFT_SIDE, RIGHT_SIDE). */
    std::array<eng::Weak<ACam>, 5> cams;
    eng::Weak<ForwardCam> forwardCam;
    eng::Weak<KickStadium> stadium;
    /** The gameplay camera enabled for this attempt; none until chosen. */
    eng::Weak<ACam> enableCam;

    /** The attempt's situation, looked up on each read. */
    LevelData* levelData() const;
    /** Switches on the situation's camera (the others off), inits it, puts the ball, sets the pitch look. */
    void setUpCameraAndBall();
    /** Places the keeper for the situation (the penalty keeper on penalties; none without a keeper). */
    void initKeeper();

    void awake() override;
    void start() override;
};
