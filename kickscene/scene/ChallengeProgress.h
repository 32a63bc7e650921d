#pragma once
// The challenge page's progress on the kick scene's controls: five dots for
// the page's levels (won ones in the win colour), a marker on the current
// level, the level number, and when the attempt ends the marker fades to the
// win or loss colour.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

#include <vector>

/** The page progress dots. */
class ChallengeProgress : public eng::Component {
public:
    /** Seconds of the marker's fade at the end. */
    static constexpr float FADE_SECONDS = 0.8f;

    eng::Color winColor = eng::Color::hex(0x22c36b);
    eng::Color loseColor = eng::Color::hex(0xec4a55);
    /** The current level's marker ("DotEffect"). */
    eng::Weak<eng::Object> effect;
    /** "dot1" to "dot5" in order. */
    std::vector<eng::Weak<eng::Object>> dots;

    /** Dot i white from the number of results on, else the colour of result i. */
    void refresh();

    void start() override;

private:
    eng::Routine waitEnd();
    /** Puts o on the place of at (its layout place when both are laid-out siblings). */
    static void moveOnto(eng::Object& o, eng::Object* at);
};
