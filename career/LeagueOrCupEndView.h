#pragma once
// The season or cup end card ("ui/league/LeagueOrCupEndView"), shown when
// the user's league season or his cup run is over. So far a titled card
// whose close brings the hub back; the season's figures come with the
// career screens.

#include "engine/core/Component.h"

#include <string>

/** The end-of-competition card. */
class LeagueOrCupEndView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/LeagueOrCupEndView";
    /** Game seconds between the close and the hub. */
    static constexpr float HUB_DELAY = 0.8f;

    static LeagueOrCupEndView* create();
    void close();
    static void registerTemplate();

private:
    bool closing_ = false;
};
