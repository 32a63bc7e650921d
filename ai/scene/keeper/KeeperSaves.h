#pragma once
// Two short keeper states on the spot: the low block and the keeper beaten
// at close range.

#include "ai/scene/BaseAI.h"

/** The low block: the keeper drops onto the ball where he stands. */
class KeeperSaveLowAI : public BaseAI {
public:
    void onAniPlayed();
    void getUp();
    void resetAI();
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;
};

/** Beaten at close range: a late lunge, then back to the chain. */
class KeeperLateAI : public BaseAI {
public:
    bool _aniShown = false;
    void showAni();
    void onEnd();
    void start() override;
    void update() override;
};
