#pragma once
// The busy overlay shown while a background runner works. It stays at
// least 1 s on screen, so a quick job does not flash it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

/** The busy overlay ("ui/league/AsynLoadingView"). */
class AsynLoadingView : public eng::Component {
public:
    static inline eng::Weak<AsynLoadingView> instance;
    bool needDestroy = false;
    bool _hiding = false;
    /** Engine game time it went up (it stays up across a scene load). */
    double _startTime = 0;

    static constexpr float MIN_SECONDS = 1.0f;   ///< least time on screen
    static constexpr float FADE_SECONDS = 0.3f;  ///< the fade out, in place

    /** Puts the overlay up; none when one is already registered. */
    static AsynLoadingView* create();
    /** Asks the registered overlay to go (after its least time) and unregisters it at once. */
    static void close();
    /** Slides the overlay out and removes it. */
    void hide();

    void awake() override;
    void update() override;
    void onDestroy() override;
};
