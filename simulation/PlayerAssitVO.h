#pragma once
// One row of an assist table.

#include "simulation/PlayerScoreVO.h"

/** An assist row: a scorer row whose name comes from the side's midfielders, with the assists. */
struct PlayerAssitVO : PlayerScoreVO {
    int assits = 0;

    bool operator==(const PlayerAssitVO&) const = default;
};
