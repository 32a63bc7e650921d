#pragma once
// The crowd along the bottom of the screen: invisible until the attempt is
// won, then it jumps with raised arms ("cheer") and shakes with joy.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace eng::ui {
class CanvasGroup;
class Image;
struct Sprite;
}  // namespace eng::ui

/** The cheering crowd (on a picture with a fade group). */
class CheerWhenGoal : public eng::Component {
public:
    /** Seconds each frame of the cheer shows. */
    static constexpr float CHEER_FRAME = 0.16f;
    /** The shake after the cheer starts: delay and length (s), strength (canvas units), vibrations. */
    static constexpr float SHAKE_DELAY = 0.5f, SHAKE_TIME = 3.8f, SHAKE_STRENGTH = 10.0f;
    static constexpr int SHAKE_VIBRATO = 20;

    /** The cheer's frames: arms down, arms up. */
    std::vector<std::shared_ptr<eng::ui::Sprite>> frames;
    /** The animation state playing ("" none, "cheer"). */
    const std::string& state() const { return _state; }
    /** Plays an animation state from its start. */
    void play(const std::string& name);
    /** The shake on its own. */
    void shake();

    void awake() override;
    void start() override;
    void update() override;

private:
    eng::Routine waitForWin();
    std::string _state;
    float _stateTime = 0;
};
