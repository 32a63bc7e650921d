#pragma once
// Plays attempts through the real inputs of the kick scene on whatever steps
// the frames (a test harness, the auto-play run): waits until the kicker can
// be aimed, pulls the aim drag, taps the close-up ball, plays the dribble
// slider, and reads where the session and the scene stand.

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include "ai/scene/BaseAI.h"
#include "ai/scene/ShootAI.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/BigBall.h"
#include "kickscene/scene/DSlider.h"
#include "kickscene/scene/DragBallDirtection.h"
#include "kickscene/scene/DribbleTutoView.h"
#include "kickscene/scene/InitScene.h"
#include "kickscene/scene/TouchBallPanel.h"
#include "kickscene/scene/TutoImageView.h"

#include <functional>
#include <string>
#include <typeinfo>

/** Injected pointer input for the kick scene's attempts. Frames run through the stepper it is given. */
class AttemptDriver {
public:
    /** Runs n frames of 1/60 s. */
    using Stepper = std::function<void(int)>;
    explicit AttemptDriver(Stepper stepper) : h{std::move(stepper)} {}
    /** Anything with step(int frames) (the test harness). */
    template <class H, class = decltype(std::declval<H&>().step(1))>
    explicit AttemptDriver(H& harness) : h{[&harness](int n) { harness.step(n); }} {}

    /** The frame stepper with the few input helpers the driver uses. */
    struct Frames {
        Stepper stepFn;
        static constexpr float DT = 1.0f / 60.0f;
        void step(int n = 1) { stepFn(n); }
        void runFor(float seconds) {
            const int n = static_cast<int>(seconds / DT + 0.5f);
            step(n < 1 ? 1 : n);
        }
        bool runUntil(const std::function<bool()>& pred, float seconds) {
            for (float t = 0; t < seconds; t += DT) {
                if (pred()) return true;
                step(1);
            }
            return pred();
        }
        void pointerDown(eng::Vec2 p) { eng::Input::queuePointerDown(0, p); }
        void pointerMove(eng::Vec2 p) { eng::Input::queuePointerMove(0, p); }
        void pointerUp(eng::Vec2 p) { eng::Input::queuePointerUp(0, p); }
        void tap(eng::Vec2 p) {
            pointerDown(p);
            step(1);
            pointerUp(p);
            step(1);
        }
    };
    Frames h;

    static GameSession* session() { return GameSession::instance.get(); }
    static eng::Camera* cam() {
        InitScene* i = InitScene::instance.get();
        ACam* c = i ? i->enableCam.get() : nullptr;
        return c ? c->cam() : nullptr;
    }
    static eng::Vec2 screenOfGround(const eng::Vec3& g) {
        eng::Vec3 s = cam()->worldToScreenPoint({g.x, 0, g.z});
        return {s.x, s.y};
    }
    /** The body holding the ball in a kicking state that waits for the user. */
    static ShootAI* holder() {
        GameSession* s = session();
        eng::Object* o = s ? s->HoldingBallTeamMate() : nullptr;
        ShootAI* k = o ? o->getComponent<ShootAI>() : nullptr;
        return k && k->started() && !k->_shooting ? k : nullptr;
    }
    /** The user may aim now. */
    static bool canAim() {
        GameSession* s = session();
        return s && !s->shooted && s->isFirstBallReady && !s->isEnd && holder() && cam();
    }
    /** Closes a picture tutorial that stands in the way, as the user would (it freezes the game). */
    void closeTutorial() {
        TutoImageView* t = eng::Object::findObjectOfType<TutoImageView>();
        if (!t) return;
        h.runFor(1.2f);  // it takes touches once it has zoomed in
        if (eng::Object* b = t->object().find("Panel/closeBtn")) {
            eng::Vec2 c[4];
            eng::ui::RectTransform::of(b)->worldCorners(c);
            h.tap((c[0] + c[2]) * 0.5f);
        } else {
            t->close();
        }
        h.step(2);
    }
    bool waitAim(float seconds = 10) {
        if (!h.runUntil([] { return canAim(); }, seconds)) return false;
        h.step(DragBallDirtection::IGNORED_FRAMES + 3);
        if (eng::Object::findObjectOfType<TutoImageView>()) {
            closeTutorial();
            // The lesson's finger starts its first demonstration as the game runs again.
            h.runFor(0.5f);
        }
        return canAim() && eng::Time::timeScale() == 1;
    }

    /** The ground point under a screen point. */
    static eng::Vec3 groundOf(eng::Vec2 s) {
        eng::Ray r = cam()->screenPointToRay({s.x, s.y, 0});
        float t = -r.origin.y / r.direction.y;
        return r.getPoint(t);
    }
    /** Pulls dis metres on the ground against the aim, and releases. The pull starts a metre behind
     *  the ball, or in the middle of the screen when that would leave it (only the pull's direction
     *  and length count); a pull that would end near the screen's edge is shortened. */
    void pull(const eng::Vec3& aim, float dis, int frames = 12) {
        eng::Vec3 b = KickSceneObjects::ball()->transform().position();
        eng::Vec3 a = eng::Vec3(aim.x, 0, aim.z).normalized();
        const float margin = DragBallDirtection::EDGE_PX + 20;
        auto inside = [&](const eng::Vec3& g) {
            eng::Vec2 p = screenOfGround(g);
            return p.x > margin && p.y > margin && p.x < static_cast<float>(eng::Screen::width()) - margin &&
                   p.y < static_cast<float>(eng::Screen::height()) - margin;
        };
        eng::Vec3 press = eng::Vec3(b.x, 0, b.z) - a * 1.0f;
        if (!inside(press) || !inside(press - a * dis))
            press = groundOf(
                {static_cast<float>(eng::Screen::width()) * 0.5f, static_cast<float>(eng::Screen::height()) * 0.5f});
        while (dis > 0.5f && !inside(press - a * dis)) dis *= 0.9f;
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
    static TouchBallPanel* panel() { return eng::Object::findObjectOfType<TouchBallPanel>(); }
    /** Taps the close-up ball at a contact point (in units of its radius). */
    bool tap(eng::Vec2 contact) {
        if (!h.runUntil([] { return panel() != nullptr; }, 1)) return false;
        h.step(6);
        TouchBallPanel* p = panel();
        if (!p) return false;
        eng::Object* ballObj = p->object().find("ball");
        BigBall* bb = ballObj->getComponent<BigBall>();
        eng::Vec3 w = ballObj->transform().position() + eng::Vec3(contact.x, contact.y, 0) * bb->ballRadius;
        eng::Vec3 vp = p->_cam.get()->worldToViewportPoint(w);
        eng::Vec2 c[4];
        p->_image.get()->getComponent<eng::ui::RectTransform>()->worldCorners(c);
        eng::Vec2 s{c[0].x + vp.x * (c[2].x - c[0].x), c[0].y + vp.y * (c[2].y - c[0].y)};
        h.pointerDown(s);
        h.step();
        h.pointerUp(s);
        h.step();
        return true;
    }
    /** A whole kick: wait for the aim, pull, tap. */
    bool kick(const eng::Vec3& aim, float dis, eng::Vec2 contact = {0, -0.2f}) {
        if (!waitAim()) return false;
        pull(aim, dis);
        return tap(contact);
    }
    /** The aim from the ball towards a pitch point. */
    static eng::Vec3 aimAt(const eng::Vec3& target) {
        eng::Vec3 b = KickSceneObjects::ball()->transform().position();
        return eng::Vec3(target.x - b.x, 0, target.z - b.z).normalized();
    }
    /** Taps the middle of a UI element. */
    void tapUI(eng::Object* o) {
        eng::Vec2 c[4];
        eng::ui::RectTransform::of(o)->worldCorners(c);
        h.tap((c[0] + c[2]) * 0.5f);
    }
    static DSlider* slider() { return eng::Object::findObjectOfType<DSlider>(); }
    /** Closes the dribble lesson pop-up with its button, as the user would. */
    void closeDribbleLesson() {
        DribbleTutoView* v = eng::Object::findObjectOfType<DribbleTutoView>();
        if (!v) return;
        h.runFor(1.2f);  // it takes touches once it has zoomed in
        if (eng::ui::Button* b = v->closeBtn.get())
            tapUI(&b->object());
        else
            v->close();
        h.step(2);
    }
    /** Plays one duel of the timing slider: waits for it, closes the lesson pop-up it opens, presses
     *  and holds, and lets go once the marker is at `at` of the good zone's width from its centre
     *  (-0.5 and 0.5 are its edges; beyond them is outside). False when no slider came. */
    bool playDuel(float at = 0, float wait = 12) {
        if (!h.runUntil([] { return slider() != nullptr; }, wait)) return false;
        h.step();
        closeDribbleLesson();
        DSlider* s = slider();
        if (!s) return false;
        eng::Weak<DSlider> w(s);
        const eng::Vec2 p{static_cast<float>(eng::Screen::width()) * 0.5f,
                          static_cast<float>(eng::Screen::height()) * 0.3f};
        h.pointerDown(p);
        h.step();
        for (int i = 0; i < 1200 && w; ++i) {
            const float target = w->_middleRatio + at * w->goodRatio;
            if (w->barValue() >= target) break;
            h.step();
        }
        h.pointerUp(p);
        h.step();
        return true;
    }
    /** The state components on a body, by type name (for failure messages). */
    static std::string states(const eng::Object& o) {
        std::string st;
        for (auto& c : o.components())
            if (auto* a = dynamic_cast<BaseAI*>(c.get())) st += std::string(typeid(*a).name()) + " ";
        return st;
    }
};
