#pragma once
// A delayed reveal, and components that take their object away: when the
// item shop opens, or at the end of an animation clip.

#include "engine/core/Component.h"

/** Keeps its view's canvas off (and all input blocked) for a moment after it appears. */
class DelayShow : public eng::Component {
public:
    /** Game seconds the canvas stays off. */
    static constexpr float DELAY_SHOW = 0.085f;
    void start() override;

private:
    eng::Routine reveal();
};

/** Destroys its object when the item shop shows. */
class DestroyWhenItemViewShow : public eng::Component {
public:
    void start() override;
    void onDestroy() override;

private:
    int handler_ = 0;
};

/** Switches its object off at the end of an animation clip (the older spelling of the name). */
class DiableWhenAniEnd : public eng::Component {
public:
    void onAniEnd();
};

/** Switches its object off, or destroys its parent, at the end of an animation clip. */
class DisableWhenAniEnd : public eng::Component {
public:
    void onAniEnd();
    void onAniEnd2();
};

/** Rewinds and plays its particle effects (with its children's) the first time it is enabled. */
class RestartPaticle : public eng::Component {
public:
    bool _enabled = false;
    void onEnable() override;
};
