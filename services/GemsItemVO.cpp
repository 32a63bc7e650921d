/*
 * Builds a gem product's display name from a looked-up word and the amount, so num 50 ends in " +
 * 50".
 */
#include "services/GemsItemVO.h"

#include "core/LM.h"

std::string GemsItemVO::name() const {
    return LM::getText("gems") + " + " + std::to_string(num);
}
