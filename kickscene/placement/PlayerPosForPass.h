#pragma once
// Lays out a generated pass chance: the ball far from the goal, one or two
// team-mates nearer the goal to pass to, and opponents that press the ball,
// stand across the lane to the main team-mate and cover the other side. Its
// cell draws walk the repeatable random list from the chance's seed (handed in
// by its caller: the kick scene's ChanceSeed), so a
// retried chance is laid out the same way (only the lane opponents' spot on
// the lane is drawn afresh). Made by the league generator and the debug
// grid view; used once.

#include "kickscene/Randomor.h"
#include "kickscene/placement/PosGrid.h"

#include <vector>

struct LevelData;

/** The pass situation's placement. */
class PlayerPosForPass {
public:
    /** The grid: view ratios across and from the goal, cells 0.085 wide and about 0.0295 deep. */
    float minX = -0.85f, maxX = 0.85f;
    float minZ = 0.15f, maxZ = 0.8f;
    int numW = 20, numH = 22;
    std::vector<PosGrid> grids;

    /** League difficulty 1 (bottom tier) to 3. */
    int _difficulty = 1;
    Randomor _randomor;
    PosGrid bGrid;
    /** Team-mates, farthest from the ball first: the first is the main team-mate. */
    std::vector<PosGrid> friendGrids;
    std::vector<PosGrid> enemeyGrids;
    /** 0.65 minus the ball's nearest row ratio (0.05 for difficulty 1 and 2, 0 for 3). */
    float offsetZ = 0;

    /** Places everything and appends it to data (ballPos replaced, friends and enemeys appended); the cell
     *  draws walk from |chanceSeed|. */
    PlayerPosForPass(int friendNum, int enemeyNum, LevelData& data, int difficulty, int chanceSeed);

    /** The team-mate zone of a difficulty, less offsetZ. */
    void getZoneForFriends(int diff, float& maxZ, float& minZ) const;

    // The rules, public so their tests can read them.
    bool isFriendInZone(const PosGrid& g) const;
    bool isFriendFarToBallSimple(const PosGrid& g) const;
    bool isFrendFarToOtherPlayers(const PosGrid& g) const;
    bool isFriendXNotTooBig(const PosGrid& g, int friendNum) const;
    bool isEnemeyFarToBall(const PosGrid& g) const;
    bool isEnemeyFarToOtherPlayers(const PosGrid& g) const;
    bool isStandNearBall(const PosGrid& g) const;
    /** Draws the lane point afresh from the engine's generator on every call. */
    bool isBlockPass(const PosGrid& g);
    bool isStandLeftOrRight(const PosGrid& g) const;
    /** The cell at the rounded blend of two cells' column and row numbers. */
    PosGrid lerp(const PosGrid& p1, const PosGrid& p2, float value);

private:
    void setFriends(int friendNum);
    void initGrids();
    void setBallPos();
    void setEnemeys(int enemeyNum);
    void assignData(LevelData& data) const;
    /** One cell of a non-empty list from the repeatable random list. */
    const PosGrid& draw(const std::vector<PosGrid>& from);
};
