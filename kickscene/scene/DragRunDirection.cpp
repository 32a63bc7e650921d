/*
 * Before the kick, a press near a team-mate starts a drag whose end point is handed on at release;
 * a second camera mirrors the gameplay camera, and a label shows the distance to the goal. The
 * parts share no fields but all read GameSession: the kick stops the drag and the mirroring, and
 * choosing power and direction hides the label. Pointer positions reach the pitch through the
 * camera found in start().
 */
#include "kickscene/scene/DragRunDirection.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

#include "ai/GeometryUtil.h"
#include "core/ui/ScreenLinks.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/DashLine.h"
#include "kickscene/scene/InitScene.h"
#include "kickscene/scene/LevelManager.h"

#include <cmath>

using eng::Vec3;

namespace {
eng::Camera* gameplayCamera() {
    InitScene* init = InitScene::instance.get();
    ACam* c = init ? init->enableCam.get() : nullptr;
    return c ? c->cam() : nullptr;
}
}  // namespace

void DragRunDirection::start() {
    cam = gameplayCamera();
    if (eng::Object* r = eng::Templates::instantiate("dragRange/BallDragRange")) {
        r->setActive(false);
        _rangeObj = r;
    }
}

Vec3 DragRunDirection::groundPoint() const {
    eng::Camera* c = cam.get();
    if (!c) return {};
    eng::Vec2 m = eng::Input::mousePosition();
    eng::Ray r = c->screenPointToRay({m.x, m.y, 0});
    return GeometryUtil::linePlane(_plane, r.origin, r.direction);
}

void DragRunDirection::update() {
    GameSession* s = GameSession::instance.get();
    eng::Object* range = _rangeObj.get();
    if (!s) return;
    if (s->shooted) {
        // The dash line stays after a release and is reused by later drags; the kick removes it.
        if (eng::Object* l = _dashLine.get()) eng::Object::destroy(l);
        if (range) range->setActive(false);
        return;
    }
    if (s->HoldingBallTeamMate() == &object()) {
        if (range) range->setActive(false);
        return;
    }
    Vec3 me = transform().position();
    if (range) {
        range->setActive(true);
        range->transform().setPosition({me.x, 0.1f, me.z});
        // The scale is a diameter: a dragRange of 2 gives 4.
        range->transform().setLocalScale(Vec3::one() * (2 * dragRange));
    }
    if (eng::Input::getMouseButtonDown(0)) {
        Vec3 g = groundPoint();
        if (Vec3::distance(g, {me.x, 0, me.z}) <= dragRange) {
            _isDraging = true;
            // Fixed at the press, so the line keeps its start even if he moves during the drag.
            _startPoint = me;
        }
    }
    if (!_isDraging) return;
    _endPoint = groundPoint();
    if (!_dashLine.get()) _dashLine = eng::Templates::instantiate("dashline/DashLine");
    if (eng::Object* l = _dashLine.get())
        if (auto* dl = l->getComponent<DashLine>())
            dl->setPos({_startPoint.x, 0.3f, _startPoint.z}, {_endPoint.x, 0.3f, _endPoint.z});
    // A release during a drag hands over the end point whatever the length; _endPoint was
    // refreshed earlier in this same frame.
    if (eng::Input::getMouseButtonUp(0)) {
        _isDraging = false;
        screenLinks().setWaitingRun(object(), _endPoint);
    }
}

void DragDirectionCam::start() {
    if (GameSession::sceneAttempt().isReplay) setEnabled(false);
}

// After the kick the copying stops, and this camera stays at the last view it took.
void DragDirectionCam::lateUpdate() {
    GameSession* s = GameSession::instance.get();
    if (s && s->shooted) return;
    eng::Camera* src = gameplayCamera();
    auto* mine = getComponent<eng::Camera>();
    if (!src || !mine) return;
    transform().setPositionAndRotation(src->transform().position(), src->transform().rotation());
    mine->orthographicSize = src->orthographicSize;
}

std::string DisTxt::textFor(float d) {
    int r = static_cast<int>(std::lround(d));
    // Rounding comes before the test: 16.4 becomes 16 and stays blank, while 16.5 becomes 17 and
    // reads "17m".
    return r > MIN_SHOWN ? std::to_string(r) + "m" : "";
}

void DisTxt::setText(const std::string& t) {
    if (auto* tx = object().getComponentInChildren<eng::ui::Text>(true)) tx->setText(t);
}

void DisTxt::start() {
    LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
    if (GameSession::sceneAttempt().isReplay || (d && d->isPassOrDribble())) {
        object().setActive(false);
        return;
    }
    setText("");
}

void DisTxt::lateUpdate() {
    GameSession* s = GameSession::instance.get();
    if (s && s->powerAndDirSelected) {
        object().setActive(false);
        return;
    }
    // Measured here and not in start() because the ball is placed in InitScene::start(). There is
    // one attempt: if ball or goal is missing then, the label stays empty.
    if (_measured) return;
    _measured = true;
    eng::Object* b = ball.get() ? ball.get() : KickSceneObjects::ball();
    eng::Object* g = door.get() ? door.get() : KickSceneObjects::door();
    // Only depth counts: a ball 20 m short of the goal and 10 m to the side reads "20m".
    if (b && g) setText(textFor(g->transform().position().z - b->transform().position().z));
}
