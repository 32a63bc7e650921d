#pragma once
// A row of the local achievement list: badge, name, what it asks, and done
// or the steps so far.

#include "core/ui/ARender.h"

/** What one row shows. */
struct LocalAchievementRow {
    int number = 0;  ///< 1..28
    bool unlocked = false;
    int steps = 0;
    int stepsNeeded = 0;  ///< 0 for an achievement without steps
};

/** The row ("ui/league/LocalAchievementRender"); its data is a LocalAchievementRow. */
class LocalAchievementRender : public ARender {
public:
    void refreshView() override;
    static eng::Object* build(eng::Object* parent);
};
