#pragma once
// The reward screen after a career match: the match's coins and experience
// line by line (goals, assists, salary, win bonus, bull's-eye, the match,
// passes, dribbles, man of the match), each counting up as it appears, then
// the totals with the armed boosts' extras, the free energy of a boost and a
// video for more coins. OK pays everything, ages the equipped items, saves
// the career once and goes on to the round's results.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "core/career/MatchResult.h"
#include "progression/MatchRewardUtil.h"

#include <string>
#include <vector>

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

/** The reward screen ("ui/league/MyMatchResultView"). */
class MyMatchResultView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/MyMatchResultView";
    /** Seconds from OK to the round's results. */
    static constexpr float NEXT_DELAY = 0.8f;
    /** Coins of the rewarded video. */
    static constexpr int watchAdAwardCoins = 100;
    /** The reward lines under "Panel/content", in their order. */
    static inline const std::vector<std::string> LINES = {"goal",  "assist", "salary",  "win", "bullEye",
                                                          "match", "pass",   "dribble", "man"};
    /** Career week of the last video watched here (not saved; far back at start). */
    static inline int watchAdRound = -2;
    static inline eng::Weak<MyMatchResultView> instance;

    MatchResult result;
    eng::Weak<eng::ui::Button> adBtn, closeBtn;
    int renderIndex = 0;
    int totalCoin = 0, totalExp = 0, extraExp = 0, extraCoin = 0;
    float time = 1.0f;  ///< seconds of every count-up
    float maxDelay = 0;
    bool adShown = false;
    bool destroyed = false;
    MatchReward reward;  ///< the match's pay, worked out on the first frame

    static MyMatchResultView* create(const MatchResult& result);
    /** The number a label shows, or 0 when it shows none. */
    static int shownNumber(const eng::ui::Text& t);
    /** Counts a label from what it shows to a target over seconds after a delay; each update calls onStep. */
    void countUp(const std::string& path, int target, float delay, std::function<void(int step, float t)> onStep = {});

    /** Pays, ages the items, saves once, and goes on to the round's results. */
    void onOk();
    /** Plays the video for more coins. */
    void watchAD();
    void onClickExpBoost();
    void onClickCoinBoost();

    void awake() override;
    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    void setUpLines();
    void decideAdOffer();
    bool paid_ = false;
};
