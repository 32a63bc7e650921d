#pragma once
// Small row components: alternating row colours, rows that pop in and out,
// and rows that slide in one after another.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"
#include "engine/math/Color.h"

namespace eng::ui {
class CanvasGroup;
}

/** Colours its picture by the row's place: even rows (47, 114, 15), odd rows that x 1.2. */
class RenderStyle : public eng::Component {
public:
    static constexpr eng::Color EVEN = eng::Color(47 / 255.0f, 114 / 255.0f, 15 / 255.0f, 1);
    static eng::Color colorFor(int renderOrder);
    void start() override;
};

/** A row that pops in (fade and springy scale after a random delay) and out. */
class RenderAppearEffect : public eng::Component {
public:
    eng::Weak<eng::ui::CanvasGroup> _canvasGroup;
    void appear();
    void disappear();
    void start() override;
};

/** A row that slides in from the right, one after another by its place, and leaves to the left. */
class FBSocreRenderEffect : public eng::Component {
public:
    eng::Ease showEase = eng::Ease::OutSine;
    bool noShowEffect = false;
    float duration = 0.5f;      ///< seconds
    float renderDelay = 0.05f;  ///< seconds between rows

    static constexpr float SHOW_OFFSET = 600.0f;  ///< canvas units right of its place at the start
    static constexpr float HIDE_OFFSET = 800.0f;  ///< canvas units left of its place at the end
    static constexpr float HIDE_FADE = 0.5f;      ///< seconds

    virtual void show();
    virtual void hide();
    virtual void onShown() {}
    void awake() override;
    void start() override;

protected:
    /** The row's place in its list (its parent's sibling index). */
    int order() const;
};

/** The slide-in of a list row (ListKit::row): rows come in one after another from the top; rows far
 *  down a long list (beyond what one screen shows) are simply there, so a 160-row board is whole at
 *  once instead of trickling in for eight seconds. (Once StandingsRowEffect, in the standings.) */
class ListRowEffect : public FBSocreRenderEffect {
public:
    /** Rows from this place on appear at once (a screen shows about 14 rows). */
    static constexpr int STAGGERED_ROWS = 16;
    void show() override;
};
