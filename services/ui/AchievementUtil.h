#pragma once
// The one entry every screen uses for achievements. A report counts only
// while the games service is signed in; otherwise it is lost with a warning
// (nothing is queued).

#include "services/AchievementIDS.h"

#include <string>

/** Achievement reports (static). */
class AchievementUtil {
public:
    /** Unlocks an achievement while signed in; otherwise warns "achievement <id> not unlocked: the
     *  games service is not signed in". */
    static void unlock(const std::string& id);
    /** Adds steps to an incremental achievement while signed in; otherwise warns likewise. */
    static void increase(const std::string& id, int num);
    /** Opens the achievement list when signed in; otherwise starts the sign-in (the list does not
     *  open by itself afterwards). Without the service only warns. */
    static void show();
    /** Resets every achievement of the signed-in player (the start page's clear button). */
    static void clearAchivements();
};
