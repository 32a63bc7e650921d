#pragma once
// Persistent watchers of the app's state.

#include "engine/core/Component.h"

/** Drops the frame rate to 4 while the app is in the background and restores 60 when it returns. */
class AppStatusManager : public eng::Component {
public:
    static inline eng::Weak<AppStatusManager> instance;
    static constexpr int PAUSED_FRAME_RATE = 4;  ///< frames per second in the background
    void awake() override;
    void onApplicationPause(bool paused) override;
};

/** Logs the screen orientation whenever the screen changes size, and asks for portrait when it is not. */
class ListenScreenChange : public eng::Component {
public:
    static inline eng::Weak<ListenScreenChange> instance;
    void start() override;
    void update() override;

private:
    int w_ = 0, h_ = 0;
};
