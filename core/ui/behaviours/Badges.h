#pragma once
// Badges and one-off hints that template objects carry: each decides by
// itself, from its own callbacks, whether it shows. A badge shows by making
// its fade group opaque and hides by making it transparent.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng::ui {
class CanvasGroup;
}

/** Badge of the activity button: a training run, the daily award or an event match is waiting. */
class ShowWhenHaveActivity : public eng::Component {
public:
    eng::Weak<eng::ui::CanvasGroup> _canvasGroup;
    /** Game seconds before the first check, and between two checks. */
    static constexpr float FIRST_CHECK = 0.1f, CHECK_EVERY = 2.0f;
    /** The career must be past this round of its first season before the training run and the
     *  daily award count. */
    static constexpr int FIRST_SEASON_QUIET_ROUNDS = 3;

    /** The daily training run is due (network clock ready, past the quiet rounds, a day since the last run). */
    static bool trainingReady();
    /** The daily award is due (the same rule on the last award's time). */
    static bool dailyAwardReady();
    /** Whether the badge shows now. */
    static bool haveActivity();
    void start() override;

private:
    eng::Routine poll();
};

/** Badge that is opaque while an event match is available (checked every 2 s). */
class ShowWhenHaveEvent : public eng::Component {
public:
    static constexpr float CHECK_EVERY = 2.0f;  ///< game seconds between two checks
    /** An event match is open to the career in memory (none without a career). */
    static bool eventOpen();
    void start() override;

private:
    eng::Routine poll();
};

/** Switches its object off when the player has no free skill point. */
class ShowWhenHaveSkillPoints : public eng::Component {
public:
    void start() override;
};

/** An object reserved for the Polish language (or, without the flag, hidden for it). */
class ShowWhenPolish : public eng::Component {
public:
    /** Shown only on a Polish device (or in debug); without it, hidden on a Polish device. */
    bool needShowWHenPolish = false;
    /** Whether the device's system language is Polish. */
    static bool systemIsPolish();
    void start() override;
};

/** The shop's badge for the world cup pack: stays only until the pack has been seen. */
class ShopHint : public eng::Component {
public:
    void start() override;
};

/** The hint that team details can be opened: from league round 8 on, until dismissed once. */
class CanSeeTeamInfoHint : public eng::Component {
public:
    /** Round of the career from which the hint shows. */
    static constexpr int FROM_ROUND = 8;
    /** Dismisses the hint for good. */
    void onClick();
    void start() override;
};
