/*
 * Runs one hold-and-release duel on a bar and hands the result to a callback. build wires the
 * object tree as a template, create makes an instance of it, and start places the panel and the
 * zone and sets the speed from _index. From then on update turns the time held into _value, copies
 * it to the slider and judges it against the zone. Both endings go through report, which closes
 * the duel before calling back. goodRatio and slowRatio must be set between create and start,
 * because start sizes the zone from goodRatio.
 */
#include "kickscene/scene/DSlider.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/LM.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/DribbleTutoView.h"
#include "kickscene/scene/LevelManager.h"

#include <algorithm>
#include <cmath>

using namespace eng;
using namespace eng::ui;

namespace {
/** Above the kick scene's controls, below its pop-ups. */
constexpr int SLIDER_ORDER = 400;
/** Size of the panel and of the bar, canvas units. */
constexpr Vec2 PANEL_SIZE{600, 220}, BAR_SIZE{520, 56};
/** Height of the zone over the bar, canvas units. */
constexpr float ZONE_HEIGHT = 34;
/** Pulse of the hold glow and the lesson hint, per second. */
constexpr float PULSE_RATE = 6;
Image* imageOf(const Weak<Object>& o) {
    return o.get() ? o.get()->getComponent<Image>() : nullptr;
}
}  // namespace

// When the template gives no DSlider, cb has already run with true by the time nullptr comes back,
// so the caller must not report the duel again.
DSlider* DSlider::create(Object* target, int index, std::function<void(bool)> cb) {
    Object* o = Templates::instantiate("ui/DSlider");
    DSlider* s = o ? o->getComponent<DSlider>() : nullptr;
    if (!s) {
        Log::warn("ui/DSlider has no DSlider; the duel is let through");
        if (o) Object::destroy(o);
        if (cb) cb(true);  // the run must not stay stopped
        return nullptr;
    }
    s->targetTrans = target;
    s->_index = index;
    s->callBack = std::move(cb);
    return s;
}

// Reads the slider, so zone tests judge the marker as shown; _value stands in when there is no
// slider.
float DSlider::barValue() const {
    Slider* sl = slider.get();
    return sl ? sl->value() : std::clamp(_value, 0.0f, 1.0f);
}

bool DSlider::inZone() const {
    const float v = barValue();
    // With a centre of 0.5 and goodRatio 0.1 the zone runs from 0.45 to 0.55.
    return v >= _middleRatio - goodRatio / 2 && v <= _middleRatio + goodRatio / 2;
}

void DSlider::setBar(float v) {
    if (Slider* sl = slider.get()) sl->setValue(v, false);
}

void DSlider::start() {
    // The panel stands above the dribbler on the screen.
    if (Object* panel = object().find("Panel"))
        if (Object* t = targetTrans.get())
            if (Camera* cam = Camera::main()) {
                const float sh = static_cast<float>(Screen::height()), sw = static_cast<float>(Screen::width());
                auto* canvas = getComponent<Canvas>();
                const Vec2 ref = canvas ? canvas->referenceResolution : Vec2{720, 1280};
                // Canvas units to pixels, the tighter of the two axes. A 1080 x 1920 screen with a
                // 720 x 1280 reference gives 1.5, so the 240 pixels of ABOVE_DRIBBLER become 160
                // units.
                float scale = std::min(sw / std::max(1.0f, ref.x), sh / std::max(1.0f, ref.y));
                // A screen size of zero would otherwise make the division below fail.
                if (!(scale > 0)) scale = 1;
                const float y = cam->worldToScreenPoint(t->transform().position()).y + ABOVE_DRIBBLER * sh;
                auto* rt = RectTransform::of(panel);
                rt->setAnchoredPosition({rt->anchoredPosition().x, y / scale});
            }
    LevelData* d = LevelManager::sceneLevel();
    const bool lesson = d && d->tuto == DRIBBLE_TUTO && !GameSession::sceneAttempt().isReplay;
    // These two flags drive the extra slow-down and the retry in update; replays get neither.
    _isTuto = lesson && _index == 0;
    _isSubTuto = lesson && _index == 1;
    if (Object* tuto = tutoAni.get()) tuto->setActive(_isTuto);
    if (Text* t = tutoTxt.get()) t->setText(LM::getText("press"));
    if (Object* a = aniObj.get()) a->setActive(false);
    _startTime = Time::time();
    setBar(0);
    if (Object* z = goodZone.get()) {
        // build makes the zone as wide as the whole bar, so the x scale is its share of the bar:
        // 0.1 of 520 units is 52.
        z->transform().setLocalScale({goodRatio, 1, 1});
        if (Image* img = z->getComponent<Image>()) img->color = normalColor;
        // After two won duels the centre falls between 0.6 and 0.75: 0.2 + 0.5, plus a draw from
        // -0.1 to 0.05.
        _middleRatio =
            static_cast<float>(_index) * ZONE_STEP + ZONE_CENTRE + Random::range(ZONE_JITTER_MIN, ZONE_JITTER_MAX);
        auto* rt = RectTransform::of(z);
        // Both anchors sit at the ratio itself, so the zone's centre matches the slider's 0..1
        // value whatever the bar's width.
        rt->anchorMin = rt->anchorMax = {_middleRatio, 0.5f};
        rt->setAnchoredPosition({0, 0});
    }
    checkNeedShowTuto();
    acc = BASE_ACC + ACC_STEP * static_cast<float>(_index);
}

void DSlider::checkNeedShowTuto() {
    LevelData* d = LevelManager::sceneLevel();
    if (GameSession::sceneAttempt().isReplay || !d || d->tuto != DRIBBLE_TUTO || _index != 0) return;
    // While the pop-up is open the canvas is hidden and _inTuto makes update return at once, so
    // presses made in the pop-up never reach the duel.
    auto* canvas = getComponent<Canvas>();
    if (canvas) canvas->setEnabled(false);
    _inTuto = true;
    // The slider may be gone when the pop-up closes, so the closure holds a weak handle and does
    // nothing then.
    Weak<DSlider> self(this);
    DribbleTutoView::create([self] {
        DSlider* me = self.get();
        if (!me) return;
        me->_inTuto = false;
        if (auto* c = me->getComponent<Canvas>()) c->setEnabled(true);
    });
}

void DSlider::update() {
    if (_inTuto || finished) return;
    const float dt = Time::deltaTime();
    if (Input::getMouseButtonDown(0)) {
        // Speed depends on this time, so each press starts from rest: its first held frame has a
        // step of zero.
        _passedTime = 0;
        _isDown = true;
    }
    // _isDown is set by a press this update has seen, so a button already held when the duel
    // begins does not push the marker.
    if (Input::getMouseButton(0) && _isDown) {
        // The step grows with the square of the time held. After 0.5 s with acc 9.5 at 60 frames a
        // second it is 0.25 * 9.5 / 60, about 0.04 of the bar.
        float step = _passedTime * _passedTime * acc * dt;
        if (inZone()) {
            // With slowRatio 0.5 that 0.04 becomes 0.02, and about 0.0006 in the first lesson
            // duel. The hold time also grows more slowly here, which keeps the marker from
            // speeding up as fast.
            step *= slowRatio * (_isTuto ? TUTO_SLOW : _isSubTuto ? SUB_TUTO_SLOW : 1.0f);
            _passedTime += dt * slowRatio;
        } else {
            _passedTime += dt;
        }
        // The cap is less than the zone's width, so a slow frame cannot carry the marker over the
        // zone: with goodRatio 0.1 it moves at most 0.09.
        _value += std::min(step, MAX_STEP_OF_ZONE * goodRatio);
        setBar(_value);
        // Filling the bar loses in the lesson too. The return matters because report has already
        // begun destroying this object.
        if (_value >= 1) {
            report(false);
            return;
        }
        // Must follow setBar, since inZone reads the slider's value.
        updateZoneColor();
        if (Object* a = aniObj.get()) {
            a->setActive(true);
            const float pulse = 1 + 0.04f * std::sin((Time::time() - _startTime) * PULSE_RATE);
            a->transform().setLocalScale({pulse, pulse, 1});
        }
    }
    // A tap too short to move the marker leaves _value at 0 and gives no result.
    if (Input::getMouseButtonUp(0) && _value != 0 && _isDown) {
        if (Object* a = aniObj.get()) a->setActive(false);
        const bool in = inZone();
        if (in || (!_isTuto && !_isSubTuto)) {
            report(in);
            return;
        }
        // A lesson duel let go outside the zone: the user tries again.
        _value = 0;
        // The bar goes back before the colour update, so the zone returns to its normal colour.
        // The hold time is left to the next press, which zeroes it.
        setBar(0);
        finished = false;
        updateZoneColor();
    }
    if (Object* tuto = tutoAni.get(); tuto && tuto->activeSelf()) {
        const float pulse = 1 + 0.08f * std::sin((Time::time() - _startTime) * PULSE_RATE);
        tuto->transform().setLocalScale({pulse, pulse, 1});
    }
}

void DSlider::updateZoneColor() {
    const bool in = inZone();
    if (Image* img = imageOf(goodZone)) img->color = in ? successColor : normalColor;
    // The hint turns to "release" once and stays so through later tries.
    if (in && _isTuto && !_releaseShown) {
        _releaseShown = true;
        if (Text* t = tutoTxt.get()) t->setText(LM::getText("release"));
        if (Image* hint = imageOf(tutoAni)) hint->color = successColor;
    }
}

void DSlider::report(bool won) {
    finished = true;
    // hide destroys the object and onDestroy clears callBack, so the function is moved to a local
    // first and called last. Nothing after the call may touch members.
    auto cb = std::move(callBack);
    callBack = nullptr;
    hide();
    if (cb) cb(won);
}

void DSlider::hide() {
    object().setActive(false);
    Object::destroy(&object());
}

void DSlider::onDestroy() {
    // A slider destroyed from outside, before report, ends without giving a result.
    callBack = nullptr;
}

Object* DSlider::build(Object* parent) {
    Canvas* c = Style::canvas("DSlider", SLIDER_ORDER);
    Object* root = &c->object();
    if (parent) root->transform().setParent(&parent->transform(), false);
    Object* panel = Style::element("Panel", root);
    // Anchored to the bottom middle, which is why start can use a screen height as y; start keeps
    // this x and replaces the 400.
    RectTransform::of(panel)->place({0.5f, 0}, {0, 400}, PANEL_SIZE, {0.5f, 0.5f});

    // The glow shown while the user holds, behind the bar.
    Image* glow = Style::image(panel, "aniObj", Color(1, 1, 1, 0.28f), Style::pill());
    glow->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, -30}, {BAR_SIZE.x + 36, BAR_SIZE.y + 30});
    glow->raycastTarget = false;

    Slider* bar = Style::slider(panel, "slider", 0, 1);
    // The user presses anywhere, not on the bar; the marker is moved by setBar.
    bar->interactable = false;
    RectTransform::of(&bar->object())->place({0.5f, 0.5f}, {0, -30}, BAR_SIZE);
    for (Image* img : bar->object().getComponentsInChildren<Image>(true)) img->raycastTarget = false;
    if (Object* bg = bar->object().find("Background"))
        if (Image* img = bg->getComponent<Image>()) img->color = Color(0.05f, 0.1f, 0.16f, 0.85f);
    if (Object* fill = bar->object().find("Fill Area/Fill"))
        if (Image* img = fill->getComponent<Image>()) img->color = Color(1, 1, 1, 0.55f);

    Image* zone = Style::image(&bar->object(), "goodZone", Color::white(), Style::roundedSmall());
    zone->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {BAR_SIZE.x, ZONE_HEIGHT});
    zone->raycastTarget = false;
    zone->object().transform().setSiblingIndex(1);  // over the bar's ground, under its fill and marker
    Object* startMark = Style::element("startP", &bar->object());
    RectTransform::of(startMark)->place({0, 0.5f}, {0, 0}, {0, 0});
    Object* endMark = Style::element("endP", &bar->object());
    RectTransform::of(endMark)->place({1, 0.5f}, {0, 0}, {0, 0});

    // The lesson's hint above the bar.
    Image* tuto = Style::image(panel, "tuto", Color(1, 1, 1, 0.95f), Style::pill());
    tuto->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 60}, {340, 70});
    tuto->raycastTarget = false;
    Text* txt = Style::text(&tuto->object(), "Text", LM::getText("press"), TypeSize::heading, Palette::textDark,
                            TextAnchor::MiddleCenter, true);
    txt->getComponent<RectTransform>()->stretch();

    // start and update reach the parts through these handles, while "Panel" is looked up by name,
    // so renaming it would leave the panel at its built position.
    auto* s = root->addComponent<DSlider>();
    s->slider = bar;
    s->goodZone = &zone->object();
    s->aniObj = &glow->object();
    s->startP = startMark;
    s->endP = endMark;
    s->tutoAni = &tuto->object();
    s->tutoTxt = txt;
    return root;
}

void DSlider::registerTemplate() {
    Templates::add("ui/DSlider", build);
}
