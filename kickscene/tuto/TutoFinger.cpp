/*
 * Switches the children by name: those not starting with "sprite" stay untouched, and a number
 * without a matching child hides every sprite.
 */
#include "kickscene/tuto/TutoFinger.h"

#include "engine/core/Object.h"

#include <string>

void TutoFinger::playAni(int aniDex) {
    const std::string want = "sprite" + std::to_string(aniDex);
    for (int i = 0; i < object().childCount(); ++i) {
        eng::Object* c = object().child(i);
        if (c->name.rfind("sprite", 0) == 0) c->setActive(c->name == want);
    }
}
