#pragma once
// Plays the career through its real screens for the auto-play run.

#include "engine/core/Handle.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

class AutoPlayRun;
namespace eng {
class Object;
namespace ui {
class Button;
}
}  // namespace eng

/**
 * The screens-mode driver of an auto-play run. Each step it finds the screen on top (the active root
 * canvas drawn last) and applies that screen's rule from a table keyed by screen name: rules tap the
 * buttons a player would (through injected pointer input), play the kick scene's chances with the
 * attempt driver, take the paid offers when a seeded toss says so and the player can pay, or wait. The
 * driver draws from its own generator (seeded from the run's seed), so the game's draws stay its own. A
 * screen that waits for a person and has no rule makes no progress, and the run's stall check fails it,
 * naming the screen.
 */
class ScreenDriver {
public:
    /** One rule: the screen (root canvas name) it serves and its action, which steps frames through the
     *  run and returns whether it did something (false: nothing to do on this step). */
    struct Rule {
        std::string screen;
        std::function<bool(eng::Object& screen)> act;
    };
    /** Seconds a screen is left to open before the driver presses anything on it. */
    static constexpr float SETTLE_SECONDS = 0.6f;
    /** Seconds the driver waits for a screen to go after pressing its button. */
    static constexpr float LEAVE_SECONDS = 3.0f;
    /** The chance of taking an affordable paid offer (a retry, a goal attempt, the instant replay). */
    static constexpr double TAKE_OFFER = 0.5;
    /** Award buttons pressed in one visit of the inbox at most (a row that does not take the tap is left). */
    static constexpr int MAX_AWARD_PRESSES = 12;

    explicit ScreenDriver(AutoPlayRun& run);
    /** Opens the scene the run starts in (the career scene, as a player would). */
    void begin(const std::string& scene);
    /** One step of the driver: the rule of the screen on top, or a frame when nothing waits. */
    void tick();
    /** The name of the screen on top (the active root canvas drawn last), "no screen" when none. */
    std::string topScreen() const;
    /** Told of the screen on top once it has settled, before its rule acts, each step until it answers
     *  true (the layout check, which waits for the screen's effects to end). */
    std::function<bool(eng::Object& screen)> onSettled;
    /** The screens the table has rules for, in table order. */
    std::vector<std::string> screensWithRules() const;

    /** The active, interactable button named name below o; null when none. */
    static eng::ui::Button* findButton(eng::Object& o, const std::string& name);
    /** The button's middle lies on the screen. */
    static bool onScreen(eng::ui::Button& b);

    /** The screen on top: the active root canvas drawn last, overlays that never wait for a person aside. */
    static eng::Object* topCanvas();

private:
    /** Taps a button as a player would and waits for its screen to change; false when it is not there. */
    bool press(eng::Object& screen, const std::string& button);
    /** The first of the buttons there is, pressed. */
    bool pressAny(eng::Object& screen, const std::vector<std::string>& buttons);
    bool toss(double chance);
    void buildRules();
    bool kickScene();
    bool playAttempt();
    bool liveMatch(eng::Object& screen);
    bool hub(eng::Object& screen);
    bool outOfEnergy(eng::Object& screen);
    /** A paid offer: taken when a seeded toss says so and the player can pay, else refused. */
    bool paidOffer(eng::Object& screen, const std::string& take, const std::string& refuse, bool affordable);
    /** Without a career and with no new-career screen in this build: the career the wizard would make. */
    bool newCareer();
    /** The season is over and this build has no contract screens: the harness's stay-or-move rule signs
     *  the next contract and the next season starts, as the contract review and the hub would. */
    bool nextSeason();

    AutoPlayRun& run_;
    std::vector<Rule> rules_;
    std::mt19937_64 gen_;
    int leagueOrder_ = 0;
    eng::Weak<eng::Object> seen_;  ///< the top screen when it was first seen
    eng::Weak<eng::Object> told_;  ///< the last screen onSettled was told of
    float seenAt_ = 0;             ///< game time then
    const void* career_ = nullptr;
    int inboxSeason_ = 0;          ///< the season whose inbox was visited
    int inboxPresses_ = 0;         ///< award presses in this visit  ///< the career in memory when last seen
    int attemptsInScene_ = 0;      ///< attempts played since the kick scene loaded
    uint64_t kickSceneFrame_ = 0;  ///< frame of that load
};
