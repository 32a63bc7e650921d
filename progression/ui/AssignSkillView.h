#pragma once
// The skill-point screen, opened after a match day while points wait: two
// skills are offered at a time, a point adds 5 to one, and the screen closes
// when no point is left (or when every skill is full, once per level).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "progression/SkillPoints.h"

#include <string>

/** The skill-point screen ("ui/league/AssignSkillView"); its rows are the children 0..4 of
 *  "Panel/ItemBuffUI" in the order power, spin, drop, volly, dribble. */
class AssignSkillView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/AssignSkillView";
    /** Points a spent skill point adds, and a skill's top. */
    static constexpr int STEP = SkillPoints::STEP, TOP = SkillPoints::TOP;
    /** Seconds before the screen closes after the last point, and after the all-full notice. */
    static constexpr float LAST_POINT_CLOSE = 1.0f, ALL_FULL_CLOSE = 3.0f;
    /** Seconds from the close to the next screen. */
    static constexpr float NEXT_DELAY = 1.0f;
    /** The open screen (the shop commands stay shut while it is up). */
    static inline eng::Weak<AssignSkillView> instance;
    bool backToEventView = false;  ///< the close goes to the event list instead of the league scene
    bool _isFirstRefresh = true;
    bool _destroyed = false;

    static AssignSkillView* create();
    /** Whether a screen that ends a match day goes to this screen (points wait, and not every skill
     *  is full or the level is above the last notice's). */
    static bool shouldShow();
    /** Row dex is one of the pair the next point is offered for (a full skill never is). */
    static bool needShow(int dex);
    /** The value of skill dex (0 power .. 4 dribble) of the career; 0 without one. */
    static int skillValue(int dex);
    /** Redraws the level, the rows offered and the bars. */
    void refreshView();
    /** Spends a point on skill dex. */
    void addSkill(int dex);
    void showHelp(int dex);
    void onFaq();
    void close();
    /** The screen no longer takes input (it is closing or showing its notice). */
    bool locked() const { return locked_; }

    void awake() override;
    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    void closeAfter(float seconds);
    bool locked_ = false;
    bool closing_ = false;
};
