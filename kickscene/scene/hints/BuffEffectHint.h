#pragma once
// The floating icon that announces a shoe buff taking effect over a player
// ("prefabs/BuffEffectHint"): it pops up, rises, fades and goes in about a
// second.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace eng {
class SpriteRenderer;
class Texture;
}  // namespace eng

/** A shoe buff's icon over a player. */
class BuffEffectHint : public eng::Component {
public:
    /** Metres above the target. */
    static constexpr float HEIGHT = 2.0f;

    std::shared_ptr<eng::Texture> KeeperLoseSprite, defenderLoseSprite;
    eng::Weak<eng::SpriteRenderer> render;
    eng::Weak<eng::Object> _myTrans, targetTrans;
    /** Id of the shoe whose buff took effect. */
    int buffID = 0;

    static BuffEffectHint* create(eng::Object* targetTrans, int buffID);

    void start() override;
    void update() override;
};
