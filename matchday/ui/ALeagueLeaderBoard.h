#pragma once
// The base of every tab view of the tables screen (the league table, the cup
// groups, the bracket, the fixtures, the scorer and assist boards). The frame
// creates a tab view, keeps its object and asks it to close; the views that
// can show another competition in place override the switches. The leaving
// and in-place switching steps every tab view shares live here too.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

class SimpleVList;

/** A tab view of the tables screen. */
class ALeagueLeaderBoard : public eng::Component {
public:
    /** The club (or national side) whose fixtures a fixtures tab shows. */
    int selectedTeam = 0;

    /** Game seconds from a close to the view's destruction. */
    static constexpr float LEAVE_SECONDS = 1.0f;
    /** An in-place switch: rows leave for this long, the list is refilled this much later, and input
     *  comes back after the last span (1.66 s in all). */
    static constexpr float ROWS_OUT_SECONDS = 0.8f;
    static constexpr float REFILL_SECONDS = 0.06f;
    static constexpr float INPUT_BACK_SECONDS = 0.8f;

    /** The view leaves: it animates out and destroys itself. */
    virtual void close() {}
    /** Shows another league in place. */
    virtual void switchLeague(const std::string& leagueIndex) { (void)leagueIndex; }
    /** Shows another cup in place. */
    virtual void swichCup(int cupID) { (void)cupID; }

    /** A close has started (the view is on its way out). */
    bool isClosing() const { return closing_; }

protected:
    /** The shared leaving: input off, the slide effect at slidePath (none when empty) leaves left to
     *  right without destroying, every row effect leaves, the lists go back to their top, and the object
     *  is destroyed LEAVE_SECONDS later. False (nothing done) when the view is already closing. */
    bool leave(const std::string& slidePath);
    /** The view's canvas takes touches or not. */
    void setInput(bool on);
    /** Every row effect of the view leaves. */
    void hideRows();
    /** Every scroll view of the view goes back to its top. */
    void scrollToTop();
    /** The view's main list ("mask/list"), or null. */
    SimpleVList* mainList() const;
    /** Starts the in-place switch: input off, rows leave, ROWS_OUT_SECONDS later the rows go,
     *  REFILL_SECONDS later refill runs and the slide sound plays, INPUT_BACK_SECONDS later input is
     *  back. A running switch is stopped first. */
    void startSwitch(std::function<void()> refill);

    bool closing_ = false;
    eng::RoutineHandle switching_;

private:
    eng::Routine switchView(std::function<void()> refill);
};
