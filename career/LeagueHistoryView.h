#pragma once
// The career history screen. Until it comes the more menu's history button brings the menu back.

/** The history screen ("ui/league/LeagueHistoryView"). */
class LeagueHistoryView {
public:
    /** Not in this build yet: logged, nothing opens, null. */
    static LeagueHistoryView* create();
};
