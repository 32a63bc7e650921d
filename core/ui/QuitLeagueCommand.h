#pragma once
// Leaving a running career (the career's quit and main-menu buttons).

/** Ends the career session: energy meter, top bar, career record and session object go. */
class QuitLeagueCommand {
public:
    static void excute();
};
