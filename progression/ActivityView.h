#pragma once
// The activity hub (the daily training run, the daily award and the event
// matches). Its screen comes with the career hub; until then opening it only
// logs that it is not there, and the screen that asked stays behind.

/** The activity hub ("ui/league/ActivityView"). */
class ActivityView {
public:
    /** Opens the hub; not in this build yet (logged, nothing opens, null). */
    static ActivityView* create();
};
