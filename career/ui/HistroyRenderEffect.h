#pragma once
// A history page's entrance: it slides in like a list row, but only once
// the screen's loading cover has had its time; when it has arrived the page
// may grow with its contents.

#include "engine/core/Tween.h"

#include "core/ui/RowEffects.h"

/** The slide-in of a season page (on its "Panel"). */
class HistroyRenderEffect : public FBSocreRenderEffect {
public:
    /** Seconds from the page's first frame to its slide-in. */
    static constexpr float SHOW_DELAY = 1.15f;

    bool _hide = false;
    bool _shown = false;
    bool hided() const { return _hide; }

    void start() override;
    void onShown() override;
    /** Cancels a pending slide-in; slides out once it was shown. */
    void hide() override;

private:
    eng::Tween pending_;
};
