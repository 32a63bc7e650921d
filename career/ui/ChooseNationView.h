#pragma once
// The first step of a new career: the player's nation, from every nation of
// the world in its list order. Choosing one slides the list out and brings
// the first-contract offers.

#include "engine/core/Component.h"

#include "career/InitLeagueSession.h"
#include "core/data/NationVO.h"

#include <string>

/** The nation list ("ui/league/ChooseNationView"). */
class ChooseNationView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/ChooseNationView";
    /** Seconds of the slide-out before the offers open. */
    float hideDuration = 1.0f;
    /** The wizard's choices, handed on to the offers. */
    InitLeagueSessionPtr wizard;

    /** The nation list of the wizard whose choices those are (none: a new wizard). */
    static ChooseNationView* create(InitLeagueSessionPtr wizard = nullptr);
    /** The nations in list order (their order value, smallest first). */
    static std::vector<NationVOPtr> sortedNations();
    /** A row was chosen: the nation into the wizard's choices, then the offers. */
    void onSelectTeam(const NationVOPtr& nation);

    void start() override;
    static void registerTemplate();

private:
    bool hiding_ = false;
};
