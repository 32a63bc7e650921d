/*
 * Destroys its own object at start unless the scene's attempt is in ACADEMY mode and
 * isPracticeTraining holds for the career, which goes in as null once it has expired.
 */
#include "modes/ArcadePracticeTxt.h"

#include "engine/core/Object.h"

#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"

void ArcadePracticeTxt::start() {
    const bool practice = LeagueSession::isPracticeTraining(career.lock().get());
    if (GameSession::sceneAttempt().mode != GameMode::ACADEMY || !practice) eng::Object::destroy(&object());
}
