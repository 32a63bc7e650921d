#pragma once
// Plays the career through its real screens for the auto-play run.

#include <functional>
#include <string>
#include <vector>

class AutoPlayRun;

/**
 * The screens-mode driver of an auto-play run: each step it finds the screen on top and applies that
 * screen's rule (a table keyed by screen; rules tap the buttons a player would, play the kick scene by
 * injected pointer input, or wait). A screen that waits for a person and has no rule fails the run,
 * naming it.
 */
class ScreenDriver {
public:
    /** One rule: the screen it serves (a name for the messages), when it applies, and its action (which
     *  steps frames through the run). */
    struct Rule {
        std::string screen;
        std::function<bool()> applies;
        std::function<void()> act;
    };

    explicit ScreenDriver(AutoPlayRun& run);
    /** Opens the scene the run starts in (the career scene, as a player would). */
    void begin(const std::string& scene);
    /** One step of the driver: the rule of the screen on top, or a frame when nothing waits. */
    void tick();
    /** The name of the screen on top (the active canvas drawn last), "no screen" when none. */
    std::string topScreen() const;
    /** The rules, in the order they are tried. */
    const std::vector<Rule>& rules() const { return rules_; }

private:
    AutoPlayRun& run_;
    std::vector<Rule> rules_;
};
