#pragma once
// Registers the templates of the standings and results screens: the tables
// screen with its tabs and rows, the team card and team rows, the pickers'
// rows, the round's results, the mini standings, the highlights, and the
// small screens they lead to.

/** The standings screens' templates. */
struct StandingsScreens {
    static void registerTemplates();
    /** Sets the match day's openers in the screen links (core/ui/ScreenLinks.h). */
    static void registerLinks();
};
