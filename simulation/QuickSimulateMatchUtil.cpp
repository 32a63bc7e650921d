#include "simulation/QuickSimulateMatchUtil.h"

#include "engine/core/Random.h"

void QuickSimulateMatchUtil::initRandom() {
    randomInited = true;
    randomIndex = 0;
    randomList.clear();
    randomList.reserve(RANDOM_COUNT);
    for (int i = 0; i < RANDOM_COUNT; ++i) randomList.push_back(eng::Random::range(0.0f, 1.0f));
}
