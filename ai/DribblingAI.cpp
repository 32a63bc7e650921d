#include "ai/DribblingAI.h"

#include "ai/DribbleKickAI.h"
#include "engine/core/Object.h"
#include "kickscene/DragBallDirtection.h"

void DribblingAI::start() {
    // The duel plays without the aim drag; until the duel exists the kicker shoots with it.
    if (auto* drag = eng::Object::findObjectOfType<DragBallDirtection>()) drag->setEnabled(true);
    setAI<DribbleKickAI>();
}
