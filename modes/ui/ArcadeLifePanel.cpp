/*
 * Shows the lives of an academy run and reveals an effect when they rise. start hides the panel in
 * other modes and in replays; otherwise it writes the count and subscribes to the session's life
 * changes, and onDestroy unsubscribes.
 */
#include "modes/ui/ArcadeLifePanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"

#include <string>

void ArcadeLifePanel::start() {
    if (GameSession::sceneAttempt().mode != GameMode::ACADEMY || GameSession::sceneAttempt().isReplay) {
        object().setActive(false);
        return;
    }
    GameSession* s = GameSession::instance.get();
    // Without a live session the count comes from the attempt data.
    oldLife = s ? s->life() : GameSession::sceneAttempt().life;
    if (eng::Object* fx = lifeAddEffect.get()) fx->setActive(false);
    if (auto* t = txt.get()) t->setText("x" + std::to_string(oldLife));
    eng::Weak<ArcadeLifePanel> self(this);
    if (s)
        _handler = s->onLifeChangeHander.add([self] {
            if (ArcadeLifePanel* p = self.get()) p->onLifeChange();
        });
}

void ArcadeLifePanel::onLifeChange() {
    GameSession* s = GameSession::instance.get();
    const int lives = s ? s->life() : GameSession::sceneAttempt().life;
    if (auto* t = txt.get()) t->setText("x" + std::to_string(lives));
    // oldLife keeps the starting count: after a start at 3, a change from 1 to 2 shows no effect,
    // while 4 does.
    if (lives > oldLife)
        if (eng::Object* fx = lifeAddEffect.get()) fx->setActive(true);
}

void ArcadeLifePanel::onDestroy() {
    if (GameSession* s = GameSession::instance.get())
        if (_handler) s->onLifeChangeHander.remove(_handler);
}
