#pragma once
// Lays out the people of a generated shot chance: the ball's cell, then the
// team-mates (away from the goal mouth, the ball and each other), then the
// opponents (apart from each other, one between ball and goal, one across the
// pass lane, the team-mates kept onside), and writes them into the situation.
// Made by the league generator and used once.

#include "kickscene/placement/PosGrid.h"

#include <vector>

struct LevelData;

/** The shot situation's placement. */
class PlayerPosForShoot {
public:
    /** Where the ball may lie. */
    static constexpr int BALL_DIS_RANDOM = 0, BALL_DIS_NEAR = 1, BALL_DIS_FAR = 2, BALL_DIS_EASY = 3, BALL_DIS_GT = 4;

    /** The grid: view ratios across and from the goal, cells 0.0375 wide and 0.018 deep. */
    float minX = -0.75f, maxX = 0.75f;
    float minZ = 0.08f, maxZ = 0.8f;
    int numW = 40, numH = 40;
    std::vector<PosGrid> grids;

    int _friendNum = 0;
    int _ballPosType = BALL_DIS_RANDOM;
    bool easyShot = false;
    /** League difficulty 1 (bottom tier) to 3. */
    int _difficulty = 1;

    PosGrid bGrid;
    std::vector<PosGrid> friendGrids;
    std::vector<PosGrid> enemeyGrids;

    /** Places everything and appends it to data (ballPos replaced, friends and enemeys appended). */
    PlayerPosForShoot(int friendNum, int enemeyNum, LevelData& data, int ballPosType, int difficulty, bool easySHot);

    bool isGT() const { return _ballPosType == BALL_DIS_GT; }
    /** Within 6 cells of the ball. */
    bool isNearBall(const PosGrid& g) const;

    // The rules, public so their tests can read them.
    bool isFriendFarToDoor(const PosGrid& g) const;
    bool isFriendFarToBall(const PosGrid& g, int i) const;
    bool isFrendFarToOtherPlayers(const PosGrid& g) const;
    bool isEnemeyFarToOtherPlayers(const PosGrid& g) const;
    bool isEnemeyFarToBall(const PosGrid& g) const;
    bool isAvoidOffside(const PosGrid& g) const;
    bool isAvoidbehind(const PosGrid& g) const;
    bool isBlockEnemey(const PosGrid& g) const;
    bool isBlockPass(const PosGrid& g) const;
    bool isEasyEnemeyPos(const PosGrid& g) const;

private:
    void initGrids();
    void setBallPos();
    void setFriends(int friendNum);
    void setEnemeys(int enemeyNum);
    void setEnemeyForEasy(const std::vector<PosGrid>& good);
    void assignData(LevelData& data) const;
};
