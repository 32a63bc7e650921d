/*
 * Shows the goal count of a training run and zooms it when it changes. start removes the object
 * outside ACADEMY mode; update compares the attempt's goalNum with the number last shown, and on a
 * difference rewrites the text and calls playZoom.
 */
#include "modes/ui/ArcadeTxt.h"

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"

#include <cmath>
#include <string>

void ArcadeTxt::start() {
    if (GameSession::sceneAttempt().mode != GameMode::ACADEMY) {
        eng::Object::destroy(&object());
        return;
    }
    _lastGoalNum = GameSession::sceneAttempt().goalNum;
    if (auto* t = txt.get()) t->setText(std::to_string(_lastGoalNum));
}

void ArcadeTxt::update() {
    if (GameSession::sceneAttempt().goalNum == _lastGoalNum) return;
    _lastGoalNum = GameSession::sceneAttempt().goalNum;
    if (auto* t = txt.get()) t->setText(std::to_string(_lastGoalNum));
    playZoom();
}

void ArcadeTxt::playZoom() {
    eng::ui::Text* t = txt.get();
    if (!t) return;
    // A goal within 0.35 s of the last restarts the zoom, so two tweens never set the scale at
    // once.
    _zoom.kill();
    eng::Weak<eng::Object> label(&t->object());
    _zoom = eng::Tweens::value(this, 0, 1, PUNCH_SECONDS, [label](float k) {
                // Half a sine wave starts and ends at scale 1 and peaks midway, at k = 0.5, with 1
                // + 0.4 = 1.4.
                if (eng::Object* o = label.get())
                    o->transform().setLocalScale(eng::Vec3::one() * (1 + PUNCH_SCALE * std::sin(k * eng::Mathf::PI)));
            }).setEase(eng::Ease::Linear);
}
