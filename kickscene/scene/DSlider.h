#pragma once
// The dribble duel's timing slider: the user presses and holds anywhere to
// push a marker along a bar, faster the longer he holds and slowed inside a
// good zone, and lets go inside the zone to beat the defender. A full bar
// loses the duel. Each won duel of a run puts the zone further right and
// makes the marker faster. In the dribble lesson the first duel opens the
// lesson pop-up first, and the first two duels cannot be lost by letting go
// early or late (only by filling the bar): they start again instead.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

#include <functional>

namespace eng::ui {
class Slider;
class Text;
}  // namespace eng::ui

/** The timing slider of a dribble duel ("ui/DSlider"). */
class DSlider : public eng::Component {
public:
    /** The tutorial number of the dribble lesson. */
    static constexpr int DRIBBLE_TUTO = 5;
    /** The panel stands this share of the screen height above the dribbler. */
    static constexpr float ABOVE_DRIBBLER = 0.125f;
    /** Each won duel moves the zone's centre this far right (of the 0..1 bar); its centre before any. */
    static constexpr float ZONE_STEP = 0.1f, ZONE_CENTRE = 0.5f;
    /** Spread of the zone's centre, drawn afresh for every duel. */
    static constexpr float ZONE_JITTER_MIN = -0.1f, ZONE_JITTER_MAX = 0.05f;
    /** The marker's acceleration factor and its rise per won duel. */
    static constexpr float BASE_ACC = 9.5f, ACC_STEP = 0.4f;
    /** Extra slow-down inside the zone in the lesson's first and second duels. */
    static constexpr float TUTO_SLOW = 0.03f, SUB_TUTO_SLOW = 0.05f;
    /** The marker moves at most this share of the zone's width in one frame. */
    static constexpr float MAX_STEP_OF_ZONE = 0.9f;

    /** Width of the good zone on the 0..1 bar; slow-down inside it (set by the creator). */
    float goodRatio = 0.1f;
    float slowRatio = 0.5f;
    float _middleRatio = ZONE_CENTRE;
    float acc = BASE_ACC;
    /** Duels already won in this run. */
    int _index = 0;
    /** Called once with the duel's result. */
    std::function<void(bool)> callBack;
    eng::Weak<eng::ui::Slider> slider;
    eng::Weak<eng::Object> goodZone, aniObj, startP, endP;
    eng::Color normalColor{1.0f, 0.78f, 0.24f, 0.9f};
    eng::Color successColor{0.2f, 0.9f, 0.35f, 1.0f};
    eng::Weak<eng::Object> targetTrans;
    float _startTime = 0;
    bool _isTuto = false, _isSubTuto = false, _inTuto = false;
    /** The lesson hint ("Panel/tuto") and its text. */
    eng::Weak<eng::Object> tutoAni;
    eng::Weak<eng::ui::Text> tutoTxt;
    bool finished = false;
    float _value = 0;
    bool _isDown = false;
    float _passedTime = 0;

    /** Opens a slider for the dribbler and the count of duels already won; the caller sets goodRatio
     *  and slowRatio before its first frame. */
    static DSlider* create(eng::Object* targetTrans, int index, std::function<void(bool)> callBack);
    /** The bar's value lies in the good zone (edges included). */
    bool inZone() const;
    float barValue() const;
    /** The dribble lesson's first duel opens the lesson pop-up first. */
    void checkNeedShowTuto();

    void start() override;
    void update() override;
    void onDestroy() override;

    static eng::Object* build(eng::Object* parent);
    static void registerTemplate();

private:
    void setBar(float v);
    void updateZoneColor();
    void report(bool won);
    void hide();
    bool _releaseShown = false;
};
