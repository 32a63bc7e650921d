#pragma once
// The screen of the user's running match: both teams, the score (and a
// second leg's aggregate), the clock and the speed button over the
// commentary, the continue button at half time, full time and after extra
// time, and the highlights. Its object carries the simulator and the
// commentary too and survives the trips to the kick scene, where it hides.
// Leaving the match hands the result to the end of the round and then to the
// reward screen.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "core/career/EncounterVO.h"
#include "core/career/MatchResult.h"
#include "simulation/MatchEventManager.h"

#include <memory>
#include <string>

class MatchSimulator;
namespace eng::ui {
class Image;
class Text;
struct Sprite;
}  // namespace eng::ui

/** The live match view (template "ui/league/MatchSimulateView"). */
class MatchSimulateView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/MatchSimulateView";
    /** Seconds from close to the object's end (and to the event result screen). */
    static constexpr float HIDE_DURATION = 0.8f;
    /** A counted goal reaches the score this long after its message. */
    static constexpr float SCORE_DELAY = 0.65f;
    /** The clock label is written this often. */
    static constexpr float CLOCK_EVERY = 0.05f;
    /** The aggregate panel fades in after a delay. */
    static constexpr float AGG_DELAY = 0.55f, AGG_FADE = 0.65f, AGG_HIDE = 0.5f;
    /** The backdrop fades in after a delay, and out at close. */
    static constexpr float BACKDROP_DELAY = 0.25f, BACKDROP_FADE = 0.7f, BACKDROP_HIDE = 0.65f, MASK_HIDE = 0.65f;
    /** After the league runner calls back: the busy overlay, then the reward screen. */
    static constexpr float LOADING_DELAY = 0.5f, REWARD_DELAY = 1.0f;
    /** The pace the first match of a run starts at. */
    static constexpr float FIRST_PACE = 0.5f;

    std::shared_ptr<eng::ui::Sprite> normalIcon, fastIcon, fastestIcon;  ///< speed icons of paces 1, 0.5, 0.1
    EncounterVO evo;
    std::string gg = "'";  ///< the minute's suffix
    float hideDuration = HIDE_DURATION;
    /** The pace chosen last; the next match of the run starts at it. Kept in memory only. */
    static inline float _lastTimeScale = FIRST_PACE;

    static MatchSimulateView* create(const EncounterVO& evo);

    // The simulator's messages.
    void handleGoalEvent(const MatchEventVO& vo);
    void hanldeFirstHalfEndEvent(const MatchEventVO& vo);
    void hanldeSecondHalfEndEvent(const MatchEventVO& vo);
    void hanldeETEndEvent(const MatchEventVO& vo);
    /** Starts the chance the simulator handed over in the kick scene. */
    void onGoKickScene();

    // Buttons.
    /** The pace goes 1 → 0.5 → 0.1 → 1 and is kept for the next match. */
    void onAcc();
    /** Second half, extra time, or leaving the match (only while the button shows and takes input). */
    void onContinue();
    void onHighLights();

    /** Redraws the score at once, or SCORE_DELAY later. */
    void refreshScore(bool now);
    void refreshScoreNow();
    /** Leaves the match: fades, destroys the object 0.8 s later and starts the round's end. */
    void close();

    /** The clock label for a minute of a period. */
    static std::string clockText(int currentTime, bool firstHalf, bool extraTime);
    /** The text of the added-time clock ("ET"). */
    static std::string et();

    MatchSimulator* simulator() const { return _simulator.get(); }
    bool closing() const { return _closing; }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    eng::Routine clock();
    void showContinue(const std::string& labelKey, bool highlights, bool pulse);
    void updateSpeedIcon();
    void onSceneLoaded(const std::string& scene);
    void onItemViewShow();
    void onItemViewHide();
    void setCanvas(bool on);
    void startRoundEnd(std::shared_ptr<MatchResult> result);

    eng::Weak<MatchSimulator> _simulator;
    eng::Weak<eng::ui::Text> _timeTxt;
    eng::Weak<eng::ui::Image> _maskBg;
    int sceneLoadedHandler_ = 0;
    bool _closing = false;
    float backdropAlpha_ = 1;
};
