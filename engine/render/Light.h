#pragma once
// The scene's light: one directional light (the first enabled one) plus an
// ambient term from RenderSettings. Lit materials use both.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace eng {

/** A directional light shining along its object's forward (+z). */
class Light : public Component {
public:
    Color color = Color::white();
    float intensity = 1.0f;

    /** The light lit materials use this frame: the first enabled light, or null. */
    static Light* active();
    /** Direction the light travels (towards the ground for a sun above). */
    Vec3 direction() const;

    void onEnable() override;
    void onDisable() override;
    ~Light() override;
};

/** Scene-wide drawing settings. */
struct RenderSettings {
    /** Light reaching every surface, whatever its facing. */
    static inline Color ambientLight = Color(0.42f, 0.45f, 0.5f);
    /** Light direction and colour used when no Light component is on. */
    static inline Vec3 defaultLightDirection = Vec3(0.3f, -1.0f, 0.45f);
    static inline Color defaultLightColor = Color(0.75f, 0.73f, 0.68f);
};

}  // namespace eng
