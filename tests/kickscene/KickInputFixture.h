#pragma once
// The kick scene driven through its real inputs: pointer positions of the
// pitch and of the close-up ball, a scripted pull and a tap on the panel.

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include "KickFixture.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/BigBall.h"
#include "kickscene/scene/DragBallDirtection.h"
#include "kickscene/scene/TouchBallPanel.h"

#include <cmath>

class KickInputFixture : public KickFixture {
protected:
    eng::Camera& cam() { return *InitScene::instance.get()->enableCam.get()->cam(); }
    /** Screen pixels of a world point seen by the gameplay camera. */
    eng::Vec2 screenOf(const eng::Vec3& p) {
        eng::Vec3 s = cam().worldToScreenPoint(p);
        return {s.x, s.y};
    }
    /** The ground point under a screen point (as the drag sees it). */
    eng::Vec3 groundOf(eng::Vec2 s) {
        eng::Ray r = cam().screenPointToRay({s.x, s.y, 0});
        float t = -r.origin.y / r.direction.y;
        return r.getPoint(t);
    }
    /** Screen point whose ground point lies at g. */
    eng::Vec2 screenOfGround(const eng::Vec3& g) { return screenOf({g.x, 0, g.z}); }

    DragBallDirtection* drag() { return eng::Object::findObjectOfType<DragBallDirtection>(); }
    TouchBallPanel* panel() { return eng::Object::findObjectOfType<TouchBallPanel>(); }

    /** Pulls from a press point a little behind the ball to one dis metres further back on the ground
     *  against the aim, over frames, and releases. */
    void pullFor(const eng::Vec3& aim, float dis, int frames = 12) {
        eng::Vec3 b = ballObj().transform().position();
        eng::Vec3 a = eng::Vec3(aim.x, 0, aim.z).normalized();
        eng::Vec3 press = eng::Vec3(b.x, 0, b.z) - a * 1.0f;
        eng::Vec3 release = press - a * dis;
        eng::Vec2 s0 = screenOfGround(press), s1 = screenOfGround(release);
        h.pointerDown(s0);
        h.step();
        for (int i = 1; i <= frames; ++i) {
            h.pointerMove(s0 + (s1 - s0) * (static_cast<float>(i) / frames));
            h.step();
        }
        h.pointerUp(s1);
        h.step();
    }
    /** Screen pixels of a point of the close-up ball, (x, y) in units of its radius. */
    eng::Vec2 panelPointOf(TouchBallPanel& p, eng::Vec2 contact) {
        eng::Object* ballObj = p.object().find("ball");
        BigBall* bb = ballObj->getComponent<BigBall>();
        eng::Vec3 w = ballObj->transform().position() + eng::Vec3(contact.x, contact.y, 0) * bb->ballRadius;
        eng::Vec3 vp = p._cam.get()->worldToViewportPoint(w);
        eng::Vec2 c[4];
        p._image.get()->getComponent<eng::ui::RectTransform>()->worldCorners(c);
        return {c[0].x + vp.x * (c[2].x - c[0].x), c[0].y + vp.y * (c[2].y - c[0].y)};
    }
    /** Taps the close-up ball at a contact point (press and release). */
    void tapBall(eng::Vec2 contact) {
        TouchBallPanel* p = panel();
        ASSERT_NE(p, nullptr);
        eng::Vec2 s = panelPointOf(*p, contact);
        h.pointerDown(s);
        h.step();
        h.pointerUp(s);
        h.step();
    }
};
