#pragma once
// The toast: a short message that rises and fades away by itself. Callers
// pass red for failures, green for successes and white for neutral news.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <string>

/** A toast ("ui/GameHint"). */
class GameHint : public eng::Component {
public:
    std::string desc;
    eng::Color color = eng::Color::white();

    static constexpr float RISE_DELAY = 0.3f;    ///< seconds before the panel rises
    static constexpr float RISE_SECONDS = 1.0f;  ///< seconds of the rise
    static constexpr float RISE_UNITS = 60.0f;   ///< canvas units of the rise

    static GameHint* create(const std::string& text, eng::Color color);
    void start() override;
};

/** The toast template's own ending: it fades out and removes the toast. */
class GameHintFade : public eng::Component {
public:
    static constexpr float FADE_START = 1.4f;    ///< seconds after it appears
    static constexpr float FADE_SECONDS = 0.4f;  ///< seconds of the fade
    void start() override;
};
