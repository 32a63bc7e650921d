#pragma once
// The kick scene's banners and development aids: the offside banner, the
// one-time hint on the replay screen, the list of the worn shoe buffs and
// the marker over the last player who touched the ball (the last two only
// while developing), and the ring under a player that nothing creates.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "core/ui/ARender.h"

/** The HUD banner "ui/OffsideHint" (no behaviour of its own). */
class OffsideHint : public eng::Component {
public:
    static OffsideHint* create();
};

/** Shown on the replay screen until the user's first touch, once per installation. */
class SwithReplayCamHint : public eng::Component {
public:
    /** The stored preference that marks the hint as seen. */
    static constexpr const char* PREF_KEY = "SwithReplayCamHint";
    void start() override;
    void update() override;
};

/** Development aid: lists the worn shoe buffs (removes itself in a built game). */
class BuffInKickScene : public eng::Component {
public:
    void start() override;
};

/** A row of the buff list: the icon "buffs/" + the buff name. */
class BuffImageRender : public ARender {
public:
    void awake() override;
    void refreshView() override;
};

/** Development aid: a marker over GameSession::lastHitBallPlayer (removes itself in a built game). */
class FollowLastHitBallPlayer : public eng::Component {
public:
    eng::Weak<eng::Object> lastHitBallPlayer;
    void start() override;
    void update() override;
};

/** "prefabs/GetPassRange": a turning ring under a player; fades away once the user kicked or its
 *  target is gone. */
class GetPassRange : public eng::Component {
public:
    /** Turning speed, degrees per second. */
    float spd = 100;
    eng::Weak<eng::Object> target;
    bool _hiding = false;

    static GetPassRange* create(eng::Object* target);
    void start() override;
    void update() override;
};
