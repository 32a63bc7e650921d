#pragma once
// Registers the templates of the player's own screens: the top status bar,
// the activity hub, the daily award and the read-only skill screen.

/** Template registration (once per engine). */
struct ProgressionScreens {
    static void registerTemplates();
};
