#pragma once
// The cloud replay browser ("ui/replay/ReplayCloudView"). The cloud store is
// not in this build yet: the browser says so, and closing it opens the local
// replay library again.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

/** The cloud replay browser. */
class ReplayCloudView : public eng::Component {
public:
    static inline eng::Weak<ReplayCloudView> instance;
    /** Game seconds between closing the browser and the library opening. */
    static constexpr float REOPEN_DELAY = 0.88f;

    static ReplayCloudView* create();
    /** Leaves for the local replay library (once). */
    void onClose();

    void awake() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    bool closing_ = false;
};
