#pragma once
// A word that flies in and out when an attempt is decided: "GOAL!" for a
// scored shot outside league chances (those show the card instead), a miss
// word for a failed pass or dribble, and words for a pass and a dribble
// that came off. Each letter rises from below, overshooting into place one
// after another, and sinks away a second later. The letters are made a few
// frames into the scene (one word a frame), or at once if the word shows
// before: the scene's first frames do not wait for them.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>
#include <vector>

struct LevelData;
namespace eng {
class SpriteRenderer;
}

/** One word of the goal effects. */
class GoalEffect : public eng::Component {
public:
    /** What the word is for. */
    static constexpr int GOAL = 1, FAILED = 2, PASS_DONE = 3, DRIBBLE_DONE = 4;
    /** How far below its place a letter waits, and where it sinks to, effect-camera units. */
    static constexpr float START_DROP = 6.5f, END_DROP = 6.0f;
    /** Seconds: the fade in, the rise, the gap between letters, the word's stay, the fade out. */
    static constexpr float FADE_IN = 0.2f, MOVE = 0.45f, LETTER_GAP = 0.1f, STAY = 1.0f, FADE_OUT = 0.5f;

    /** Frames after the start before the first word makes its letters (each next word a frame later). */
    static constexpr int LETTERS_AFTER_FRAMES = 4;

    /** Makes the word's letters as children of the word, into spriteArr (set by the builder). */
    std::function<void(GoalEffect&)> makeLetters;
    std::vector<eng::Weak<eng::SpriteRenderer>> spriteArr;
    bool _needUpdate = true;
    int type = GOAL;
    bool _isPass = false;     ///< the attempt is a pass level
    bool _isDribble = false;  ///< the attempt is a dribble level

    void show();
    void hide();
    /** Makes the letters now if they are not made yet. */
    void ensureLetters();

    void start() override;
    void lateUpdate() override;

private:
    bool lettersMade_ = false;
    int framesToLetters_ = 0;
};
