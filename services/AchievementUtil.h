#pragma once
// Games-service achievements. This build has no games-service plug-in: an
// unlock is reported only while the service is connected and otherwise logs
// a warning (it never is connected here, see GPlayService).

#include <string>

/** The achievements' games-service ids. */
struct AchievementIDS {
    static inline const std::string achievement_first_goal = "achievement_first_goal";
    static inline const std::string achievement_hat_trick = "achievement_hat_trick";
    static inline const std::string achievement_first_assist = "achievement_first_assist";
    static inline const std::string achievement_freekick_master = "achievement_freekick_master";
    static inline const std::string achievement_key_man = "achievement_key_man";
    static inline const std::string achievement_pass_master = "achievement_pass_master";
    static inline const std::string achievement_unstopable = "achievement_unstopable";
    static inline const std::string achievement_own_goal = "achievement_own_goal";
    static inline const std::string achievement_first_contract = "achievement_first_contract";
};

/** Achievement reports. */
class AchievementUtil {
public:
    /** Unlocks an achievement while the games service is connected; otherwise a warning
     *  "achievement <id> not unlocked: the games service is not connected". */
    static void unlock(const std::string& id);
};
