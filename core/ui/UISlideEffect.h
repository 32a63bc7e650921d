#pragma once
// How full views appear and go: the panel slides in from a side (and leaves
// the way it came), with the view's input off while it moves.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"
#include "engine/math/Vector.h"

namespace eng::ui {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace eng::ui

/** The side a view enters from. */
enum class SlideDirection { leftToRight = 0, rightToLeft = 1, topToBottom = 2, bottomToTop = 3 };

/** The full-view slide (on a view's panel). Positions are the panel's anchored position. */
class UISlideEffect : public eng::Component {
public:
    eng::Vec2 _orgLocalPos;  ///< home position
    eng::Weak<eng::ui::Canvas> _canvas;
    eng::Weak<eng::ui::CanvasGroup> _cg;
    float duration = 0.7f;  ///< seconds
    bool autoShow = true;
    SlideDirection showEffect = SlideDirection::rightToLeft;
    float delay = 0;  ///< seconds
    eng::Ease showEase = eng::Ease::OutSine;
    eng::Ease hideEase = eng::Ease::OutSine;
    bool fadeWithAlpha = false;
    bool _isHide = false;
    eng::Tween _tween;
    bool realTime = false;  ///< moves on real time (while the game time is stopped)

    void show();
    void show(SlideDirection d);
    void hide(bool destroy);
    void hide(SlideDirection d, bool destroy);
    /** Where the panel sits hidden on a side. */
    eng::Vec2 getHideLocalPos(SlideDirection d) const;
    /** Moves the panel to a position; with destroy the view goes when it arrives. */
    void to(eng::Vec2 target, bool destroy, eng::Ease ease);

    void start() override;

private:
    void bind();
    bool bound_ = false;
};
