#pragma once
// The 28 achievements. Each constant is the achievement's id at the games
// service (a platform plug-in maps it to its own); the local profile keeps
// them under these ids. Their shown names are the texts "acheveName<n>" and
// "acheveDesc<n>", n being the place in all() from 1.

#include <string>
#include <vector>

/** The achievements' ids, in the games service's order. */
struct AchievementIDS {
    static inline const std::string achievement_first_contract = "achievement_first_contract";
    static inline const std::string achievement_hat_trick = "achievement_hat_trick";
    static inline const std::string achievement_first_goal = "achievement_first_goal";
    static inline const std::string achievement_first_assist = "achievement_first_assist";
    static inline const std::string achievement_freekick_master = "achievement_freekick_master";
    static inline const std::string achievement_top_club = "achievement_top_club";
    static inline const std::string achievement_top_scorer_10_times = "achievement_top_scorer_10_times";
    static inline const std::string achievement_key_man = "achievement_key_man";
    static inline const std::string achievement_loyalty = "achievement_loyalty";
    static inline const std::string achievement_1000_goals = "achievement_1000_goals";
    static inline const std::string achievement_20_seasons = "achievement_20_seasons";
    static inline const std::string achievement_champions_10_times = "achievement_champions_10_times";
    static inline const std::string achievement_500_assists = "achievement_500_assists";
    static inline const std::string achievement_unstopable = "achievement_unstopable";
    static inline const std::string achievement_own_goal = "achievement_own_goal";
    static inline const std::string achievement_nice_boots = "achievement_nice_boots";
    static inline const std::string achievement_10_star_man = "achievement_10_star_man";
    static inline const std::string achievement_local_hero = "achievement_local_hero";
    static inline const std::string achievement_retirement = "achievement_retirement";
    static inline const std::string achievement_pass_master = "achievement_pass_master";
    static inline const std::string achievement_golden_ball = "achievement_golden_ball";
    static inline const std::string achievement_champion_cup = "achievement_champion_cup";
    static inline const std::string achievement_union_cup = "achievement_union_cup";
    static inline const std::string achievement_world_champion = "achievement_world_champion";
    static inline const std::string achievement_euro_champion = "achievement_euro_champion";
    static inline const std::string achievement_asia_champion = "achievement_asia_champion";
    static inline const std::string achievement_copa_america = "achievement_copa_america";
    static inline const std::string achievement_lib_cup = "achievement_lib_cup";

    /** All 28 in order. */
    static const std::vector<std::string>& all();
    /** The place of an id in all(), from 1; 0 for an unknown id. */
    static int number(const std::string& id);
    /** Steps an incremental achievement needs (1000 goals, 500 assists, 20 seasons, 10 titles,
     *  10 top-scorer awards); 0 for one that unlocks at once. */
    static int stepsNeeded(const std::string& id);
};
