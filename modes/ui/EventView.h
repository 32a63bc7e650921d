#pragma once
// The event list: one row per published event that has not ended (won events
// included, shown as done), a note when none is open, and a retry area while
// no list has been downloaded. Choosing a side hands the match to the
// pre-match pop-up with the event's gem price, or opens the shop's gem tab
// when the gems fall short; the list stays under the shop and comes back
// when it closes. It opens only on the network clock: without it the
// connection prompt stands in, and the career hub is the fallback.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include "core/data/EventVO.h"

#include <memory>
#include <string>

struct EncounterVO;
class SimpleVList;
namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

/** The event list ("ui/league/EventView"). */
class EventView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/EventView";
    /** Seconds from hide() to the screen's end, and from the close to the activity hub. */
    static constexpr float HIDE_DURATION = 1.0f;
    /** Seconds from choosing a side to the pre-match pop-up. */
    static constexpr float CONFIRM_DELAY = 1.0f;
    /** Seconds from a row's event ending to the list's refresh. */
    static constexpr float OUT_OF_DATE_REFRESH = 0.5f;
    /** Seconds the list takes to fade back in when the shop over it closes. */
    static constexpr float SHOW_AGAIN_FADE = 0.5f;
    /** Seconds the retry and no-event areas take to fade out as the list hides. */
    static constexpr float AREA_FADE = 0.5f;
    /** Sorting order of the list (a full view of the career scene, under the shop and pop-ups). */
    static constexpr int SORTING_ORDER = 50;
    /** Canvas units left free at the top for the career's top bar (coins and gems stay in sight). */
    static constexpr float TOP_BAR_SPACE = 116;

    /** The open list, if any. */
    static inline eng::Weak<EventView> instance;

    eng::Weak<eng::ui::Text> timeTxt;     ///< the title
    eng::Weak<eng::Object> noEventObj;    ///< shown when a list is read and no event is open
    eng::Weak<eng::Object> retryObj;      ///< shown while no list has been read
    eng::Weak<eng::ui::Text> loadingTxt;  ///< the retry area's message
    eng::Weak<eng::ui::Button> retryBtn;
    eng::Weak<SimpleVList> list;
    bool _hiding = false;
    bool _destroyed = false;

    /** Opens the list when the network clock is ready; otherwise opens the connection prompt (its
     *  callback opens the list once the clock is ready, else the career hub) and returns null. */
    static EventView* create();
    /** As EventUtil::isOutDate. */
    static bool isOutDate(const EventVO& e);

    /** The rows: the events of the list that have not ended, in list order. */
    void refreshView();
    /** A side was chosen: the shop's gem tab when the gems fall short, else the pre-match pop-up. */
    void startEventMatch(std::shared_ptr<EncounterVO> evo, const EventVO& e);
    /** A row's event ended: the list refreshes OUT_OF_DATE_REFRESH later (replacing a pending one). */
    void onEventOutOfDate();
    /** Downloads the list again; the retry button waits for the answer. */
    void onRetry();
    /** Slides the screen out and ends it HIDE_DURATION later. */
    void hide();
    /** Leaves for the activity hub. */
    void onClose();

    void awake() override;
    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    eng::Routine refreshLater();
    void onItemViewShow();
    void onItemViewHide();
    eng::RoutineHandle pendingRefresh_;
};
