#pragma once
// The activity hub: three tiles (the daily award, the daily training run, the
// event matches), each showing whether it is ready or counting down to it on
// the network clock. Without the network clock the connection prompt stands
// in for it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>

/** The activity hub ("ui/league/ActivityView"); its tiles are the children of "Panel/list". */
class ActivityView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/ActivityView";
    /** Player level from which the events tile opens the event list. */
    static constexpr int EVENT_LEVEL = 10;
    static inline eng::Weak<ActivityView> instance;
    eng::RoutineHandle _corForDailyAward, _corForCoinKick;
    float hideDuration = 0.7f;

    /** Opens the hub when the network clock is ready; otherwise the connection prompt, whose end opens
     *  the hub (clock ready by then) or the career hub, and none is returned. */
    static ActivityView* create();
    /** A tile: 0 the daily award, 1 the training run, 2 the events; any other only hides the hub. */
    void onClickRender(int dex);
    /** The close button: back to the career hub. */
    void close();
    /** Input stops; the hub slides away and goes after hideDuration. */
    void hide();

    void awake() override;
    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    eng::Routine tileCountdown(int dex);
    eng::Object* tile(int dex) const;
    bool hiding_ = false;
};
