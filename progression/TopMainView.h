#pragma once
// The top status bar of the career screens.

#include "engine/core/Component.h"

/** The career's top status bar (coins, gems, energy, level). */
class TopMainView : public eng::Component {
public:
    static inline eng::Weak<TopMainView> instance;
    bool hidden = false;
    /** Opens the bar unless one is up (its coins, gems, energy and level come with the shop); the bar. */
    static TopMainView* create();
    void awake() override;
    /** Marks the bar hidden and takes it away. */
    void hide();
};
