/*
 * Derives text key and icon path from kind and id: coin boost 101 gives "agent101" and
 * "items/coinBoost101".
 */
#include "core/data/BoostVO.h"

#include "core/LM.h"

std::string BoostVO::name() const {
    return LM::getText((isBoostCoin() ? "agent" : "trainer") + std::to_string(id));
}

std::string BoostVO::icon() const {
    return (isBoostCoin() ? "items/coinBoost" : "items/expBoost") + std::to_string(id);
}
