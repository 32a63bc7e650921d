#pragma once
// A selectable team row: a tap tells the screen above it which team was
// picked (the fixtures tabs show that team's fixtures); the selected row's
// background fades in.

#include "core/ui/ARender.h"

/** A selectable team row; its data is a TeamVOPtr. It shows nothing of its own. */
class TeamRenderForStartLeague : public ARender {
public:
    /** Seconds of the selected background's fade-in. */
    static constexpr float SELECT_FADE = 1.0f;

    void refreshView() override {}
    void onClickRender() override;
    void onSelect() override;
    void onDisSelect() override;
};
