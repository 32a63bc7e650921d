/*
 * Turns on the text child matching the tutorial number, or destroys its object when the number is
 * outside 1 to 3.
 */
#include "kickscene/scene/tuto/TouchBallTutoUI.h"

#include "engine/core/Object.h"

#include "kickscene/scene/tuto/TutoLevel.h"

#include <string>

void TouchBallTutoUI::start() {
    const int t = tuto::current();
    if (t < 1 || t > 3) {
        eng::Object::destroy(&object());
        return;
    }
    if (eng::Object* text = object().find("Panel/Text" + std::to_string(t))) text->setActive(true);
}
