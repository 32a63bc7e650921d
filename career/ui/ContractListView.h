#pragma once
// The season-end transfer list: it makes the season's offers on its first
// opening, lists them with the wished-for club first, lets the player wish
// for one club a season, and opens an offer's detail view under the paging
// strip. Once a contract is signed, going back returns to the hub.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "core/career/PendingContractVO.h"

#include <string>

/** The transfer list ("ui/league/ContractListView"); at most one at a time. */
class ContractListView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/ContractListView";
    static inline eng::Weak<ContractListView> instance;
    /** Seconds of the slide-out before the hub opens. */
    float hideDuration = 1.0f;
    /** Seconds of the fade-in when the list comes back from a detail view. */
    static constexpr float BACK_FADE = 0.5f;

    /** Opens the list; none while one is open. */
    static ContractListView* create();
    void refreshView();
    /** A row was tapped: the list hides and the offer's detail view opens on the next frame. */
    void onChooseContract(const PendingContractVO& c);
    /** A detail view closed: back to the hub once a contract is signed, else the list again. */
    void onBack();
    /** The wish button: the league-and-club picker. */
    void onSet();
    /** The picker's answer: the club's id as text; empty or not a club: cancelled. */
    void onExpectTeamChosen(const std::string& answer);
    void close();

    void awake() override;
    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    void setShown(bool on);
    bool own_ = false;
    bool closing_ = false;
    bool picking_ = false;
};
