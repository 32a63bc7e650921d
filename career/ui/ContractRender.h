#pragma once
// One row of a list of offers: the flag of the club's nation, the club's
// first league and name, its stars and the offer's state (closed, accepted,
// raised). A tap sends the offer up to the list's screen; in the
// first-contract list the row lights up green.

#include "engine/math/Color.h"

#include "core/ui/ARender.h"

/** An offer row ("ui/league/ContractRender"); its data is a PendingContractVO. */
class ContractRender : public ARender {
public:
    static inline const std::string TEMPLATE = "ui/league/ContractRender";
    eng::Color acceptedColor = eng::Color::hex(0x22c36b);
    eng::Color newContractColor = eng::Color::hex(0xffc83d);
    eng::Color closedColor = eng::Color::hex(0xec4a55);

    /** The state badge's text key of an offer and whether it shows; with its colour. */
    struct Badge {
        std::string key;  ///< empty: the badge is hidden
        eng::Color color;
    };
    Badge badgeOf(const struct PendingContractVO& c) const;

    void refreshView() override;
    void onClickRender() override;
    static void registerTemplate();
};
