#pragma once
// One achievement's card: its badge, name, what it asks, and whether it is
// done. Opened from the career history screen.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

/** The card ("ui/league/AchievementIntroView"). */
class AchievementIntroView : public eng::Component {
public:
    eng::Color doneColor = eng::Color::hex(0x22c36b);
    eng::Color unDoneColor = eng::Color::hex(0x9fb6cc);
    bool unlock = false;
    /** The achievement's number, 1..28. */
    int id = 1;

    static AchievementIntroView* create(int id, bool unlock);
    void onClose();
    void start() override;
    static eng::Object* build(eng::Object* parent);

private:
    bool closing_ = false;
};
