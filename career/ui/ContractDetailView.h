#pragma once
// One contract shown in full: the club, the transfer fee and salary (with
// what was raised or asked), the goal and assist pay, the season's targets,
// the final award and its state. A new career signs its first contract here
// with the player's name; with a career it is an offer to sign or the
// running contract to read.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

#include "career/InitLeagueSession.h"
#include "core/career/PendingContractVO.h"

#include <functional>
#include <string>

class ContractMoreView;

/** What the detail view is showing. */
enum class ContractDetailViewType : int {
    FIRST_CONTRACT = 0,      ///< the new-career wizard's offer, signed with a name
    SIGLE_CONTRACT = 1,      ///< one contract on its own (the running one, one from the inbox)
    MULTIPLE_CONTRACTS = 2,  ///< an offer of the transfer list, paged through
};

/** The contract detail ("ui/league/ContractDetailView"). */
class ContractDetailView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/ContractDetailView";
    /** The name a first contract is signed with when the field is left empty. */
    static inline const std::string DEFAULT_NAME = "Bramwick";

    eng::Color closedColor = eng::Color::hex(0xec4a55);
    eng::Color acceptedColor = eng::Color::hex(0x22c36b);
    eng::Color normalColor = eng::Color::hex(0x1f4163);
    std::function<void()> onCloseHandler;  ///< called once when the view closes
    ContractDetailViewType type = ContractDetailViewType::SIGLE_CONTRACT;
    PendingContractVO pvo;
    /** The new-career wizard's choices, for a first contract: the signed name goes into them and they
     *  go on to the slot picker (and back to the offers). */
    InitLeagueSessionPtr wizard;
    bool destroyed = false;
    float hideDuration = 0.9f;
    bool createMoreView = false;
    eng::Weak<ContractMoreView> moreView;  ///< the paging strip over the transfer list's offers

    static ContractDetailView* create(const PendingContractVO& pvo, std::function<void()> onCloseHandler);
    /** A fee line: the key's text and the value, "first > now" once raised, "+ extra" in yellow when asked. */
    static std::string feeText(const std::string& key, int org, int value, int extra);

    /** Redraws the terms, targets, buttons and state. */
    void refreshView();
    /** Signs: the first contract with the typed name (then the slot picker), or an offer after a question. */
    void onOk();
    /** Closes (a first contract goes back to a new list of offers). */
    void onClose();
    /** Talks about the terms in the negotiation pop-up (needs two open offers); the view redraws when
     *  the pop-up closes. */
    void confirmNegotiate();
    /** Slides the view out (and its paging strip with it). */
    void hide();

    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    void setUp();
    /** Takes the offer as the career holds it now: negotiation changes the record's copy. */
    void syncFromCareer();
    bool hiding_ = false;
};
