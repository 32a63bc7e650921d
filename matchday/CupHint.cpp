/*
 * Looks at the stored flag at the start and then once a second in a routine, which ends by
 * disabling the pulse once the flag is set.
 */
#include "matchday/CupHint.h"

#include "engine/core/Object.h"

#include "core/Cookie.h"
#include "matchday/HintPulse.h"

void CupHint::start() {
    if (Cookie::cupHint()) {
        still();
        return;
    }
    startRoutine(tick());
}

eng::Routine CupHint::tick() {
    while (true) {
        co_await eng::WaitSeconds{CHECK_SECONDS};
        if (Cookie::cupHint()) {
            still();
            co_return;
        }
    }
}

void CupHint::still() {
    if (HintPulse* p = getComponent<HintPulse>()) p->setEnabled(false);
}
