#pragma once
// The hint's animation: its picture breathes (grows and shrinks a little,
// for ever) while the component is enabled, and rests at its own size when it
// is disabled.

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

/** A looping pulse of the object's scale. */
class HintPulse : public eng::Component {
public:
    static constexpr float SCALE = 1.18f;  ///< largest scale of a beat
    static constexpr float BEAT = 0.55f;   ///< game seconds from rest to the largest scale

    void onEnable() override;
    void onDisable() override;

private:
    eng::Tween tween_;
};
