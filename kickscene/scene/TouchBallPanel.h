#pragma once
// The contact-point tap ("prefabs/TouchBallPanel", made when the drag
// commits): a close-up ball crosses the panel's own view, drawn by its own
// camera into a texture that the HUD shows across the lower part of the
// screen. Where the user taps the ball sets the contact point, which lifts
// or drives the kick and curls it; a ball that leaves the view unhit lets
// the real ball fly on untouched.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <memory>

namespace eng {
class Camera;
class RenderTexture;
namespace ui {
class RawImage;
}
}  // namespace eng

/** The contact-point panel. */
class TouchBallPanel : public eng::Component {
public:
    /** Frames after the first in which taps are ignored. */
    static constexpr int IGNORED_FRAMES = 4;
    /** Seconds from the tap to switching the panel off, and to the kick. */
    static constexpr float DISABLE_DELAY = 0.3f, SHOOT_DELAY = 0.45f;
    /** Seconds from DisableSelf to the panel's destruction. */
    static constexpr float DESTROY_DELAY = 0.2f;
    /** Half the height of the panel's view, panel units. */
    static constexpr float VIEW_HALF_HEIGHT = 1.5f;
    /** Height of the panel on the HUD, canvas units (of 1280). */
    static constexpr float UI_HEIGHT = 440;
    /** Size of the panel's texture, pixels. */
    static constexpr int TEX_W = 720, TEX_H = 440;
    /** Where the panel's own world sits, far from the pitch. */
    static constexpr float WORLD_X = 10000;

    eng::Weak<eng::Camera> _cam;
    eng::Weak<eng::Object> _ball;
    eng::Weak<eng::ui::RawImage> _image;
    /** The HUD canvas that shows the panel's view. */
    eng::Weak<eng::Object> _ui;
    /** The contact point, in units of the close-up ball's radius. */
    eng::Vec2 touchPoint;
    int _startFrame = 0;
    bool clickedBall = false;
    eng::Vec3 _deltaPos;

    /** The ball holder is a free-kick taker and the side contact is at least 0.4 (a curled shot). */
    bool isCurveShoot() const;
    void DisableSelf();
    void shoot();
    /** The panel-world point under a screen point (through the HUD image and the panel's camera). */
    eng::Vec3 screenToPanel(eng::Vec2 screen) const;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

    /** Builds the template. */
    static eng::Object* build(eng::Object* parent);
};

/** Turns a kicking body towards targetDir over a few frames, then removes itself. */
class TurnBackKickHelper : public eng::Component {
public:
    /** Frames after which the body is turned the rest of the way at once. */
    static constexpr int MAX_FRAMES = 11;
    eng::Vec3 targetDir;
    int frame = 0;
    void update() override;
};

/** A timing slider that nothing places: its value runs to and fro until checked. */
class TouchBallSilder : public eng::Component {
public:
    eng::Weak<eng::Object> slider, aniObj, goodZone;
    float goodRatio = 0.5f;
    float spd = 1;
    bool isToRight = true;
    bool finished = false;
    float value = 0;
    bool isSuccess() const;
    bool checkSuccess();
    void start() override;
    void update() override;
};
