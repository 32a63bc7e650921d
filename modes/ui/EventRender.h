#pragma once
// One row of the event list: both sides with their stars (a national team
// with its flag), the event's name, its coins and experience for a win, and
// a play button per side with the gem price. A won event shows its stored
// score and "done" in place of the buttons; an open one counts down to its
// end once a second and, once it has ended, asks the list to refresh and
// removes itself.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include "core/career/EventMatchResultVO.h"
#include "core/data/EventVO.h"
#include "core/ui/ARender.h"

class LeagueStatusVO;
class TeamStarBar;
namespace eng::ui {
class Button;
class Image;
class Text;
}  // namespace eng::ui

/** The event row ("ui/league/EventRender"); its data is an EventVOPtr. */
class EventRender : public ARender {
public:
    static inline const std::string TEMPLATE = "ui/league/EventRender";
    /** Seconds between two count-down steps. */
    static constexpr float TICK_SECONDS = 1.0f;

    eng::Weak<eng::ui::Text> team1Txt, team2Txt;
    eng::Weak<eng::ui::Image> team1Icon, team2Icon;
    eng::Weak<TeamStarBar> team1Star, team2Star;
    eng::Weak<eng::ui::Text> awardTxt, expTxt, titleTxt;
    eng::Weak<eng::ui::Button> btn1, btn2;  ///< play for the first side, for the second
    eng::Weak<eng::Object> doneObj, btnsObj;
    eng::Weak<eng::ui::Text> timeTxt, pointTxt;

    /** The row's event, or null. */
    EventVOPtr event() const;
    /** The career has won this event. */
    bool isDone() const;
    /** The career's record of this event, or null. */
    const EventMatchResultVO* result() const;
    bool isOutDate() const;

    void refreshView() override;
    /** Starts the event's match for the first side (true) or the second. */
    void startMatch(bool homeTeam);

    static void registerTemplate();

private:
    eng::Routine countDown();
    void showTeam(int team, eng::ui::Text* name, eng::ui::Image* icon, TeamStarBar* star, const LeagueStatusVO* career);
    eng::RoutineHandle countDown_;
};
