#pragma once
// Lays out a generated corner or side-line chance: which corner camera frames
// it, the ball at the flag or along the touchline, no wall and no wind, the
// ball waiting or played in, the team-mates in the box and the opponents
// marking them. Made by the league generator; used once.

#include "kickscene/placement/PosGrid.h"

#include <vector>

struct LevelData;

/** The corner and side-line situation's placement. */
class PlayerPosForCornor {
public:
    /** Which corner camera: drawn, left or right. */
    static constexpr int CORNOR_RANDOM = 0, CORNOR_LEFT = 1, CORNOR_RIGHT = 2;

    /** The grid: view ratios of the corner camera, cells about 0.0944 wide and 0.038 deep. */
    float minX = -0.85f, maxX = 0.85f;
    float minZ = 0.12f, maxZ = 0.88f;
    int numW = 18, numH = 20;
    std::vector<PosGrid> grids;
    /** The near corner cell of the grid (the ball's reference, not its position). */
    PosGrid bGrid;
    /** Team-mates, nearest to bGrid first. */
    std::vector<PosGrid> friendGrids;
    std::vector<PosGrid> enemeyGrids;
    int enemeyNum = 0, friendNum = 0;
    bool isCornor = true;
    int cornorCamIndex = CORNOR_RANDOM;
    LevelData* _levelData = nullptr;
    /** League difficulty 1 (bottom tier) to 3. */
    int _difficulty = 1;

    /** Fills data: camera, set-piece fields, ball, friends and enemeys (appended). */
    PlayerPosForCornor(LevelData& data, int fNum, int eNum, bool isCornor, int cornorCamIndex, int difficulty);

    /** 0.2 <= z ratio <= 0.8. */
    bool isFriendFarToDoor(const PosGrid& g) const;

    // The rules, public so their tests can read them.
    bool isLeftCam() const;
    bool isFriendFarToBall(const PosGrid& g) const;
    bool isFrendFarToOtherPlayers(const PosGrid& g) const;
    bool isEnemeyFarToBall(const PosGrid& g) const;
    bool isEnemeyFarToOtherPlayers(const PosGrid& g) const;
    bool isBlockPass(const PosGrid& g) const;
    bool isFrontEnemey(const PosGrid& g) const;
    bool isForwardEnemey(const PosGrid& g) const;
    bool isBehindEnemey(const PosGrid& g) const;

private:
    void initGrids();
    void setLevelData(LevelData& data);
    void setBallPos(LevelData& data);
    void setFriends();
    void setEnemeys();
    void assignData(LevelData& data) const;
};
