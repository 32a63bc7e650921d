/*
 * Holds the one ordered list of achievement ids and answers two questions about an id: its place
 * in that list and its step count. number() depends on the order in all(), while stepsNeeded()
 * compares ids directly and is unaffected by reordering.
 */
#include "services/AchievementIDS.h"

#include <algorithm>

const std::vector<std::string>& AchievementIDS::all() {
    // Built on the first call and shared by reference afterwards. The order matters: putting a new
    // id before achievement_hat_trick would move it from 2 to 3 and shift every later number, and
    // with them the text keys; appending leaves existing numbers alone.
    static const std::vector<std::string> ids = {achievement_first_contract,
                                                 achievement_hat_trick,
                                                 achievement_first_goal,
                                                 achievement_first_assist,
                                                 achievement_freekick_master,
                                                 achievement_top_club,
                                                 achievement_top_scorer_10_times,
                                                 achievement_key_man,
                                                 achievement_loyalty,
                                                 achievement_1000_goals,
                                                 achievement_20_seasons,
                                                 achievement_champions_10_times,
                                                 achievement_500_assists,
                                                 achievement_unstopable,
                                                 achievement_own_goal,
                                                 achievement_nice_boots,
                                                 achievement_10_star_man,
                                                 achievement_local_hero,
                                                 achievement_retirement,
                                                 achievement_pass_master,
                                                 achievement_golden_ball,
                                                 achievement_champion_cup,
                                                 achievement_union_cup,
                                                 achievement_world_champion,
                                                 achievement_euro_champion,
                                                 achievement_asia_champion,
                                                 achievement_copa_america,
                                                 achievement_lib_cup};
    return ids;
}

int AchievementIDS::number(const std::string& id) {
    const auto& ids = all();
    auto it = std::find(ids.begin(), ids.end(), id);
    // The offset from the start plus one: the first id has offset 0 and gives 1,
    // achievement_lib_cup has offset 27 and gives 28. Starting from 1 keeps 0 free for unknown
    // ids.
    return it == ids.end() ? 0 : static_cast<int>(it - ids.begin()) + 1;
}

int AchievementIDS::stepsNeeded(const std::string& id) {
    if (id == achievement_1000_goals) return 1000;
    if (id == achievement_500_assists) return 500;
    if (id == achievement_20_seasons) return 20;
    if (id == achievement_champions_10_times || id == achievement_top_scorer_10_times) return 10;
    // Unknown ids also end here, so 0 alone does not prove that an id exists; number() tells the
    // two apart.
    return 0;
}
