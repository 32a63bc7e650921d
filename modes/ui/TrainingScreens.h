#pragma once
// The training run's screen templates: the entry screen
// ("ui/league/CoinKickView"), the run's result ("ui/ArcadeResultView") and
// the curved-path intro ("ui/BullEyeIntroView").

/** Registers the training screens' templates. */
class TrainingScreens {
public:
    /** Sorting order of the entry screen (a full view of the league scene). */
    static constexpr int ENTRY_ORDER = 50;
    /** Sorting order of the kick scene's pop-ups. */
    static constexpr int POPUP_ORDER = 600;

    static void registerTemplates();
};
