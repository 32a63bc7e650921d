#pragma once
// Small body switches the opponents' action states share: the ground shadow,
// the body collider, mirroring a clip's pose object, and the session.

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

#include "kickscene/GameSession.h"
#include "kickscene/scene/SimpleShadow.h"

#include <string>

namespace opp {

inline GameSession* session() {
    return GameSession::instance.get();
}

/** The shot is under way. */
inline bool shotOn() {
    GameSession* s = session();
    return s && s->shooted;
}

/** Shows or hides the body's ground shadow (on the body or one of its children). */
inline void setShadow(eng::Object& body, bool on) {
    if (auto* sh = body.getComponentInChildren<SimpleShadow>(true)) sh->setEnabled(on);
}

/** Switches the body's own collider. */
inline void setCollider(eng::Object& body, bool on) {
    if (auto* c = body.getComponent<eng::CapsuleCollider>()) c->setEnabled(on);
}

/** Mirrors (or not) a clip's pose object "body/<clip>". */
inline void mirrorClip(eng::Object& body, const std::string& clip, bool mirrored) {
    if (eng::Object* c = body.find("body/" + clip)) c->transform().setLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
}

}  // namespace opp
