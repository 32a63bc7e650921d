#pragma once
// The scan-line effect of a replay camera, shown while the user scrubs: while
// the component is enabled, everything its camera draws is covered by one
// screen-filling pass of its material (scrolling scan lines with a rolling
// bright band), drawn after the scene, so the picture reads as a tape being
// wound. The pass is a quad just in front of the camera's near plane, sized to
// its view every frame, on no layer the other cameras draw.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace eng {
class Material;
}

/** The scrubbing screen effect (on a replay camera's object; off until scrubbing starts). */
class ScreenScanLine : public eng::Component {
public:
    /** Render queue of the pass: after everything else the camera draws. */
    static constexpr int PASS_QUEUE = 5000;
    /** Scan-line pattern repeats over the view's height. */
    static constexpr float LINES_PER_VIEW = 48;
    /** How fast the pattern rolls up, repeats per second. */
    static constexpr float ROLL_SPEED = 0.6f;

    /** The material the camera's image is passed through (set when built). */
    std::shared_ptr<eng::Material> screenMat;
    const std::shared_ptr<eng::Material>& ScreenMat() const { return screenMat; }
    /** The pass's quad (a child of the camera's object). */
    eng::Weak<eng::Object> pass;

    /** The effect's material: the scan-line texture, alpha-blended, without depth. */
    static std::shared_ptr<eng::Material> makeMaterial();
    /** Adds the effect, switched off, to a camera's object. */
    static ScreenScanLine* addTo(eng::Object& cameraObject);

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    void fit();
};
