#pragma once
// The daily training run's entry screen: the 24-hour count-down to the next
// rewarded run (on the network clock), the best run, the leaderboard, and
// the buttons that start a rewarded run (when due) or a practice run, which
// can be played at any time and pays nothing.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui
class GPlayService;  // namespace eng::ui

/** The training entry screen ("ui/league/CoinKickView"). */
class CoinKickView : public eng::Component {
public:
    /** Network seconds between two rewarded runs. */
    static constexpr double COOL_DOWN_SECONDS = 86400;
    /** Seconds from leaving the screen to the next step (the run's start, the activity hub). */
    static constexpr float HIDE_SECONDS = 1.0f;
    /** The stored preference naming the training leaderboard on the games service, and its default. */

    eng::Weak<eng::ui::Text> timeTxt;
    eng::Weak<eng::ui::Button> playBtn;
    eng::Weak<eng::ui::Button> practiceBtn;
    eng::Weak<eng::ui::Text> bestTxt;

    static CoinKickView* create();
    /** The training leaderboard's id. */
    static std::string leaderboardID();
    /** Network seconds until the next rewarded run, for a last rewarded start at lastTrainTime; not
     *  floored (0 or less: due). */
    static double leftSeconds(double lastTrainTime);
    /** A rewarded run is due for the current career. */
    static bool isReady();
    /** Opens the training leaderboard when signed in, else the sign-in prompt; the games service, or
     *  null (logged) when there is none. */
    static GPlayService* openLeaderboard();

    void play();
    void practice();
    void confirmPractice();
    void leaderboard();
    void close();
    /** Takes the screen away: input off, the bottom bar and the panel slide out. */
    void hide(bool isBack);
    void OnGPlayConnected();
    /** Shows the count-down (or "ready") once. */
    void refreshTime();

    void start() override;
    void onDestroy() override;

private:
    eng::Routine countDown();
    void startRun(bool practiceRun);
    void unsubscribeGPlay();
    bool _hiding = false;
    int _gpHandler = 0;
};
