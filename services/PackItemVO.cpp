/*
 * Looks up a pack's title with its product id as the key, so a new pack needs a text under that
 * id.
 */
#include "services/PackItemVO.h"

#include "core/LM.h"

std::string PackItemVO::name() const {
    return LM::getText(productID);
}
