#pragma once
// A league chance's situation as the kick scene generates it: the rule
// (LeagueLevelManager::generate) with what the running match gives (the
// chance's seed, the match's extra-team-mate buff flag), into the current
// session of attempts (the chance's launch keeps it).

struct LevelDataCondition;

/** The kick scene's league situation generator (static). */
struct LeagueChance {
    /** LeagueLevelManager::generate in the loaded world with ChanceSeed::current, the running match's
     *  buff flag, the current career and the career session's fixture, into AttemptSession::current().league. */
    static void generate(const LevelDataCondition& c);
};
