#pragma once
// The club and kit editor opened from the more menu.

/** The editor ("ui/league/CustomTeamView"). */
class CustomTeamView {
public:
    /** Not in this build yet: logged, the more menu comes back, null. */
    static CustomTeamView* create();
};
