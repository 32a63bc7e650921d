#pragma once
// One kick situation: the kind of kick, where the ball and the people stand
// (as view ratios of the chosen camera), the keeper, the camera and the wind.

#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

/** The kind of situation. */
enum class KickType : int32_t {
    NORMAL = 0,     ///< open-play shot
    CORNOR = 1,     ///< corner kick
    SLIDELINE = 2,  ///< ball played in from the side, laid out like a corner
    FREEKICK = 3,
    PENALTY = 4,
    PASS = 5,     ///< the task is a pass to a team-mate
    DRIBBLE = 6,  ///< the task is to dribble past opponents
};

/** The gameplay camera that frames the attempt. */
enum class CamType : int32_t { FORWARD = 0, LEFT_CORNOR = 1, RIGHT_CORNOR = 2, LEFT_SIDE = 3, RIGHT_SIDE = 4 };

/** Variant of the forward camera. */
enum class ForwardCamType : int32_t { MIDDLE = 0, LEFT = 1, RIGHT = 2, RANDOM = 3 };

/** A kick situation. Positions are view ratios: x across in half view widths from the view's
 *  centre, z back from the goal line in view depths; y lifts the ball for the forward camera. */
struct LevelData {
    int level = 0;            ///< level number (0 for league situations)
    bool haveKeeper = false;  ///< a keeper stands in goal
    bool useModel = false;    ///< wall and opponents are motionless mannequins
    eng::Vec3 ballPos;        ///< ball position as view ratios
    int playerWallNum = 0;    ///< figures in the free-kick wall, 0 for none
    CamType camType = CamType::FORWARD;
    ForwardCamType forwardCamType = ForwardCamType::MIDDLE;
    float wind = 0;          ///< wind strength, 0..1
    float ballComeTime = 0;  ///< seconds in which the ball is played to the kicker, 0: at his feet
    float keeperDis = 3;     ///< metres from the goal centre towards the ball where the keeper starts
    int groundID = 1;        ///< pitch look, 1-based
    KickType kickType = KickType::CORNOR;
    int tuto = 0;                    ///< tutorial number, 0 for none
    bool bullEye = false;            ///< a bull's-eye target may be shown
    bool showBezier = false;         ///< the curved-path guide is shown
    bool ballNoDribble = false;      ///< the ball lies still
    bool isGT = false;               ///< a goal attempt of the simulated match
    std::vector<eng::Vec3> enemeys;  ///< opponents (not wall, not keeper) as view ratios
    std::vector<eng::Vec3> friends;  ///< team-mates of the kicker as view ratios
    eng::Vec3 windVel;               ///< horizontal wind vector whose length is the applied strength

    /** Five levels to a page: ceiling(level / 5); level 0 gives page 0. */
    int page() const;
    bool isNormal() const { return kickType == KickType::NORMAL; }
    bool isCornor() const { return kickType == KickType::CORNOR; }
    bool isSideLine() const { return kickType == KickType::SLIDELINE; }
    bool isFreeKick() const { return kickType == KickType::FREEKICK; }
    bool isPenalty() const { return kickType == KickType::PENALTY; }
    bool isPass() const { return kickType == KickType::PASS; }
    bool isDribble() const { return kickType == KickType::DRIBBLE; }
    bool isPassOrDribble() const { return isPass() || isDribble(); }
    bool isCornorCam() const { return camType == CamType::LEFT_CORNOR || camType == CamType::RIGHT_CORNOR; }
    bool isSideCam() const { return camType == CamType::LEFT_SIDE || camType == CamType::RIGHT_SIDE; }
    /** Corner, free kick or penalty, or a still ball that nobody plays in. */
    bool isBallStatic() const;
    /** The ball is at the kicker's feet with opponents to beat and no wall (not a penalty). */
    bool needDribble() const;
    /** DRIBBLE when any flag is set, else NORMAL. */
    static KickType getKickType(bool isCornor, bool isPass, bool isDribble);
};
