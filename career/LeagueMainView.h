#pragma once
// The career hub. Its full set of buttons (mail, shop, contracts,
// activities, replays) comes with the career screens; this hub shows the
// player, his club and season, the user's next fixture with its kits, the
// next-match button that opens the pre-match pop-up and the table button
// that opens the tables screen. Its back key asks whether to leave the
// career.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "simulation/EncounterVO.h"

#include <memory>
#include <string>

class LeagueKitsView;

/** The hub ("ui/league/LeagueMainView"). */
class LeagueMainView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/LeagueMainView";
    /** Seconds of the slide-out before the next screen opens and the hub goes. */
    static constexpr float HIDE_DURATION = 0.96f;

    static inline eng::Weak<LeagueMainView> instance;
    eng::Weak<LeagueKitsView> kitView;
    float hideDuration = HIDE_DURATION;
    bool isHide = false;  ///< the hub is leaving; its buttons do nothing

    /** Opens the hub (a second one removes itself). */
    static LeagueMainView* create();
    /** The user's fixture of the current round, or none. */
    static std::shared_ptr<EncounterVO> nextFixture();
    /** Fills the hub: the fixture card (or a round skip while the user has none), the header. */
    void refreshView();
    /** The next match: the fixture into the session and, after the slide-out, the pre-match pop-up. */
    void onNextMatch();
    /** The table button: after the slide-out, the tables screen on the user's competition. */
    void onTable();
    /** Leaving the career, after a confirmation. */
    void onQuit();
    /** Starts the slide-out; the hub goes after hideDuration. */
    void onClose();

    void awake() override;
    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    bool own_ = false;
};
