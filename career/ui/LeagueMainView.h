#pragma once
// The career hub: the player's next fixture (both sides with their places,
// or the cup round with the first leg's goals or the group places), his name
// with his season's goals and assists, his club, league, season and stars,
// and the buttons that lead to every career screen. At the season's end the
// big button starts the next season once a contract is signed, or the
// transfer button leads to the offers; a retired player's button says so.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "core/career/EncounterVO.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class LeagueKitsView;
namespace eng::ui {
class Image;
}

/** The hub ("ui/league/LeagueMainView"). */
class LeagueMainView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/LeagueMainView";
    /** Seconds of the slide-out before the next screen opens and the hub goes. */
    static constexpr float HIDE_DURATION = 0.96f;
    /** Seconds from the next season's OK to the new season's hub. */
    static constexpr float NEXT_SEASON_DELAY = 1.5f;

    static inline eng::Weak<LeagueMainView> instance;
    eng::Weak<eng::Object> transferBtn;                ///< leads to the contract list at the season's end
    eng::Weak<eng::Object> startBtnBig;                ///< next match, next season or retired
    std::vector<eng::Weak<eng::ui::Image>> buffIcons;  ///< kept empty
    eng::Weak<LeagueKitsView> kitView;
    float hideDuration = HIDE_DURATION;
    bool isHide = false;  ///< the hub is leaving; its buttons do nothing

    /** Opens the hub (a second one removes itself). */
    static LeagueMainView* create();
    /** The user's fixture of the current round, or none. */
    static std::shared_ptr<EncounterVO> nextFixture();
    /** The league season and every cup of the season are over. */
    static bool seasonOver();
    /** Rounds of the league the user's club plays in. */
    static int totalRounds();

    /** Fills the hub: the fixture card (or a round skip while the user has none), the buttons, the header. */
    void refreshView();
    /** The big button: the inbox hint with unread mail, else the confirmation (or the next season). */
    void onNextMatch();
    /** Straight to the pre-match pop-up after the slide-out, or the next season when the season is over. */
    void confirmStartNextMatch();
    /** Asks for the next season (only OK with unread mail, which opens the inbox). */
    void onNextSeason();
    void onMore();
    /** Opens the inbox (the "scheduleBtn"; called onSchedule before). */
    void onInbox();
    /** Opens the shop on its boots tab (the "scorerBtn"; called onScorer before). */
    void onShop();
    void onLeaderBoard();
    void onCoinKick();
    void onTranster();
    void onReplay();
    /** Leaving the career, after a confirmation; the slot stays. */
    void onQuit();
    /** Sets the back key to ask about quitting (a press acts once: staying on the hub arms it again). */
    void armBackKey();
    /** The card of a side of the next fixture (the hub stays). */
    void onTeamInfo(bool homeTeam);
    /** Starts the slide-out; the hub goes after hideDuration. */
    void onClose();

    void awake() override;
    void start() override;
    void onDestroy() override;
    void update() override;
    static void registerTemplate();

private:
    bool refreshAfterSkip_ = false;
    /** Closes the hub and opens a screen after the slide-out; back to a hub when it opened nothing. */
    void leaveTo(std::function<bool()> open);
    bool own_ = false;
};
