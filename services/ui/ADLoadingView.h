#pragma once
// The overlay that covers the screen while a rewarded video is being opened.
// It goes when the video was finished, or by itself after a few seconds
// (a skipped or failed video tells nobody).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

/** The waiting overlay ("ui/ADLoadingView"). */
class ADLoadingView : public eng::Component {
public:
    /** Game seconds after its first frame when the overlay removes itself. */
    static constexpr float TIME_OUT = 5.0f;
    /** The overlay on screen; null when none. */
    static inline eng::Weak<ADLoadingView> instance;
    bool destroyed = false;

    /** Puts the overlay up; null when one is up already. */
    static ADLoadingView* create();
    /** Removes the overlay once. */
    void destroy();

    void awake() override;
    void start() override;
    static eng::Object* build(eng::Object* parent);
};
