#pragma once
// The flat shadow a hanging target throws on the grass in front of the goal
// (left out when the game draws real shadows).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

/** A target's ground shadow (on the target, under its slot). */
class BullEyeShadow : public eng::Component {
public:
    /** The shadow's height over the grass, m. */
    static constexpr float GROUND_Y = 0.1f;
    /** The shadow's width as a share of the slot's scale. */
    static constexpr float WIDTH_SHARE = 0.8f;

    std::string shadowPrefab = "prefabs/BullEyeShadow";
    eng::Weak<eng::Object> _shadow;
    /** How far in front of the target (towards the pitch) the shadow falls, m. */
    float offsetZ = -0.3f;

    /** Shows or hides the shadow object. */
    void setShadowEnable(bool on);
    /** Puts the shadow under the target. */
    void place();

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};
