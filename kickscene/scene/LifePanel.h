#pragma once
// The lives of a challenge page on the kick scene's controls: one ball per
// life, and a short animation on the slot of every life lost or won back. A
// life won back also sends up a floating "+1".

#include "engine/core/Component.h"

/** The lives panel (challenge mode only). */
class LifePanel : public eng::Component {
public:
    /** Life slots the panel has ("ball1".."ball5"); lives never exceed 3. */
    static constexpr int SLOTS = 5;

    /** Shows or hides each slot's ball for the current lives, animating the ones that change. */
    void onLifeChange();

    void start() override;
    void onDestroy() override;

private:
    int _handler = 0;
};

/** A floating text that rises over 1.3 s, fades after 0.7 s and goes after 1.8 s. */
class LifeAddPopUp : public eng::Component {
public:
    static constexpr float RISE_SECONDS = 1.3f;
    /** How far it rises, in its own space's units (3 m in the pitch; canvas units on the controls). */
    float rise = 3.0f;
    static constexpr float FADE_AFTER = 0.7f, FADE_KEEP = 0.9f, FADE_END = 0.01f;
    static constexpr float LIFETIME = 1.8f;
    void start() override;

private:
    eng::Routine fade();
};
