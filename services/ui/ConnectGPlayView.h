#pragma once
// The sign-in offer on the way into a new career: sign in to the games
// profile, or go on without. A failed sign-in says so and lets the player
// try again or go on.

#include "engine/core/Component.h"

#include <functional>

/** The offer ("ui/league/ConnectGPlayView"). */
class ConnectGPlayView : public eng::Component {
public:
    /** What going on opens: the career hub. Until the hub's screen exists it loads "LeagueScene",
     *  whose entry opens the hub for the career just made; the hub sets its own opener here. */
    static inline std::function<void()> openCareerHub;

    static ConnectGPlayView* create();
    void onOk();
    void onCancel();

    void start() override;
    void onDestroy() override;
    static eng::Object* build(eng::Object* parent);

private:
    void goOn();
    void removeHandlers();
    bool hide_ = false;
    int successId_ = 0, failId_ = 0;
};
