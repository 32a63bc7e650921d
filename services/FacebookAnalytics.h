#pragma once
// The social network's app activation, reported at start and at every return
// to the foreground where its SDK exists. There is none on this computer: the
// log says once that no activation is sent, and nothing is.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

/** Persistent app-activation reporter (persistent-singleton rule at creation: a copy per scene
 *  would pile up, as every scene carries one). */
class FacebookAnalytics : public eng::Component {
public:
    static inline eng::Weak<FacebookAnalytics> instance;

    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;

private:
    void activate();
    bool primary_ = false;
    bool told_ = false;
};
