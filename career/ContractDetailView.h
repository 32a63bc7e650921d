#pragma once
// One contract on screen: the club, its terms (fee, salary, goal and assist
// pay), its season targets and final award, and where the offer stands. It
// signs the offer and opens the negotiation pop-up; on the transfer list it
// sits under the paging strip that turns from offer to offer.

#include "career/PendingContractVO.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

#include <functional>
#include <string>

class ContractMoreView;

/** What a detail view serves. */
enum class ContractDetailViewType {
    FIRST_CONTRACT = 0,      ///< the new-career wizard's offers
    SIGLE_CONTRACT = 1,      ///< one contract alone (the running one, one opened from the inbox)
    MULTIPLE_CONTRACTS = 2,  ///< an offer of the transfer list, under the paging strip
};

/** The contract detail view ("ui/league/ContractDetailView"). */
class ContractDetailView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/ContractDetailView";
    using Action = std::function<void()>;

    /** Status colours: broken off, accepted, the plain status line. */
    eng::Color closedColor;
    eng::Color acceptedColor;
    eng::Color normalColor;
    Action onCloseHandler;  ///< called once when the view closes
    ContractDetailViewType type = ContractDetailViewType::SIGLE_CONTRACT;
    PendingContractVO pvo;
    eng::Weak<ContractMoreView> moreView;  ///< the paging strip (MULTIPLE_CONTRACTS)
    bool destroyed = false;
    /** Seconds from the start of the closing to the destroy. */
    float hideDuration = 0.9f;
    bool createMoreView = true;  ///< (MULTIPLE_CONTRACTS) the view finds or makes the paging strip

    /** Opens the view for an offer; the caller sets type right after. */
    static ContractDetailView* create(const PendingContractVO& pvo, Action onCloseHandler);
    /** Redraws terms, targets, buttons and status from the career as it is now. */
    void refreshView();

    // Career actions.
    /** Opens the negotiation pop-up, or says why not ("cantNegotiate" with fewer than two open offers). */
    void confirmNegotiate();
    /** Signs the offer after the player confirms (at once under auto-play), then closes. */
    void onOk();
    /** Slides (or zooms) the view out and, after hideDuration, calls the handler once and goes. */
    void onClose();
    void hide();

    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    void sign();
    void syncFromCareer();
    bool closing_ = false;
};
