#pragma once
// The kick scene's set-up, on its first frame: it switches on the camera the
// situation names (which inits itself and places the ball), places the keeper
// for the kind of kick, and has PutPlayer create the people with their first
// AI states. It publishes itself and the chosen camera for the other
// kick-scene classes. The scene adds it before the outcome checker and the
// game status, so both find the ball placed and the people listed on their
// own first frames.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "kickscene/LevelData.h"

#include <array>

class ACam;
class ForwardCam;
class KickStadium;
class PutPlayer;

/** The scene set-up of "KickScene". */
class InitScene : public eng::Component {
public:
    /** Orthographic half height of the camera of a dribble duel, m. */
    static constexpr float DRIBBLE_CAM_SIZE = 17.0f;
    /** The keeper never starts closer to his line than this, m. */
    static constexpr float KEEPER_LINE_MARGIN = 0.5f;
    /** The keeper's place in front of the goal centre at penalties and corners, m. */
    static constexpr float KEEPER_SET_PIECE_DEPTH = 1.3f;
    /** The pitch look used when the situation's is not one of the four. */
    static constexpr int DEFAULT_GROUND = 3, GROUND_LOOKS = 4;

    static inline eng::Weak<InitScene> instance;

    /** The five gameplay cameras by camera type (FORWARD, LEFT_CORNOR, RIGHT_CORNOR, LEFT_SIDE, RIGHT_SIDE). */
    std::array<eng::Weak<ACam>, 5> cams;
    eng::Weak<ForwardCam> forwardCam;
    eng::Weak<KickStadium> stadium;
    eng::Weak<PutPlayer> putPlayer;
    eng::Weak<eng::Object> door, ball, keeper;
    CamType camType = CamType::FORWARD;
    /** The gameplay camera enabled for this attempt; none until chosen. */
    eng::Weak<ACam> enableCam;

    /** The attempt's situation, looked up on each read. */
    LevelData* levelData() const;
    /** Switches on the situation's camera (the others off), inits it, puts the ball, sets the pitch look. */
    void setUpCameraAndBall();
    void initCam();
    void initBall();
    void initKeeper();
    void initPlayers();
    /** The pitch look for a situation's ground id (DEFAULT_GROUND outside 1..GROUND_LOOKS). */
    static int groundLook(int groundID);

    void awake() override;
    void start() override;
};
