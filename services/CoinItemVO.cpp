/*
 * Builds a coin pack's picture path from its id, but its text from its amount.
 */
#include "services/CoinItemVO.h"

#include "core/LM.h"

std::string CoinItemVO::icon() const {
    return "shop/coin/" + std::to_string(id);
}

std::string CoinItemVO::name() const {
    return LM::getText("coinsadd_", num);
}
