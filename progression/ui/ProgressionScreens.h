#pragma once
// Registers the templates of the player's own screens: the top status bar,
// the activity hub, the daily award and the read-only skill screen; and sets
// the replay slot shop's way to the coin and gem shop.

/** Template registration (once per engine). */
struct ProgressionScreens {
    static void registerTemplates();
    /** Sets the shop's and the top bar's openers in the screen links (core/ui/ScreenLinks.h). */
    static void registerLinks();
};
