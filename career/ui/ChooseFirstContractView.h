#pragma once
// The second step of a new career: one first-contract offer from a weaker
// club of each lowest division (and of each league outside the promotion
// ladder), clubs of the player's nation first. Choosing one opens its
// contract to sign; back returns to the nation list.

#include "engine/core/Component.h"

#include "career/InitLeagueSession.h"
#include "core/career/PendingContractVO.h"
#include "core/data/TeamVO.h"

#include <string>
#include <vector>

/** The first-contract list ("ui/league/ChooseFirstContractView"). */
class ChooseFirstContractView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/ChooseFirstContractView";
    float hideDuration = 1.0f;
    std::vector<TeamVOPtr> res;  ///< the clubs drawn, kept while the list lives
    /** The wizard's choices, handed on to the contract (and back to the nation list). */
    InitLeagueSessionPtr wizard;

    /** The offers of the wizard whose choices those are (none: a new wizard). */
    static ChooseFirstContractView* create(InitLeagueSessionPtr wizard = nullptr);
    /** One club at random from the weaker half of each taking-part league, in league order, then those of
     *  the nation first (order kept otherwise). A league without such a club gives none (warning). */
    static std::vector<TeamVOPtr> drawClubs(int nationID);
    /** The first-contract offer of a club, priced for its first league. */
    static PendingContractVO offerOf(const TeamVO& team);

    /** Lists the offers of the wizard's drawn clubs (drawn on the first call of a wizard), the nation's
     *  clubs first. */
    void refreshList();
    /** An offer was chosen: its contract opens to be signed. */
    void onChooseContract(const PendingContractVO& c);
    /** Back to the nation list. */
    void onCancel();

    void awake() override;
    void start() override;
    static void registerTemplate();

private:
    void hide(int direction);
    bool hiding_ = false;
};
