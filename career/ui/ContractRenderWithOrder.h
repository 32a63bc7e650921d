#pragma once
// A transfer-list row: the flag of the club's league, the club with its
// league, table place and stars, an arrow for a promotion or relegation
// place, and the offer's status badge. A tap hands the offer to the list.

#include "engine/math/Color.h"

#include "core/ui/ARender.h"

#include <string>

/** One offer of the transfer list ("ui/league/ContractRenderWithOrder"); its data is a PendingContractVO. */
class ContractRenderWithOrder : public ARender {
public:
    static inline const std::string TEMPLATE = "ui/league/ContractRenderWithOrder";
    /** Row height, canvas units. */
    static constexpr float ROW_H = 120;

    /** Badge colours: accepted, raised above the first offer, broken off. */
    eng::Color acceptedColor;
    eng::Color newContractColor;
    eng::Color closedColor;

    void refreshView() override;
    void onClickRender() override;
    static void registerTemplate();
};
