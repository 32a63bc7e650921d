#pragma once
// Small helpers every AI state uses: the attempt's situation, a body's rigid
// body, and playing a clip whose end hands the body on even when the clip never
// reports its end (turning a body in the horizontal plane is in ai/GeometryUtil.h).

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include "ai/GeometryUtil.h"

#include <functional>
#include <string>

class BaseAI;
class GameSession;
class SimpleAni;
struct LevelData;
namespace eng {
class Component;
class Object;
class Rigidbody;
}  // namespace eng

namespace ai {

/** Seconds added to a clip's length before its end is taken as reached anyway. */
inline constexpr float CLIP_END_MARGIN = 0.3f;

/** The attempt's situation (null when none). */
LevelData* level();
/** The running attempt's session (null when none). */
GameSession* session();
eng::Rigidbody* rigOf(const eng::Object& o);
/** Holds a body still while the user aims and gives its motion back once the shot is under way:
 *  the first call without a shot keeps its velocity and spin in savedVel/savedAngleVel and makes it
 *  kinematic; the first call with one makes it dynamic again with what was kept. */
void holdUntilShot(eng::Rigidbody* rb, bool shotUnderWay, bool& saved, eng::Vec3& savedVel, eng::Vec3& savedAngleVel);
/** Seconds a clip of the animator lasts (frames × interval), 0 when it has none. */
float clipSeconds(const SimpleAni* ani, const std::string& clip);
/** Plays a clip once and calls onEnd once: at the clip's end, or at its length plus
 *  CLIP_END_MARGIN if the end never comes (another clip took over, a paused animator). The
 *  fallback belongs to owner and dies with it. */
void playOnce(eng::Component& owner, SimpleAni* ani, const std::string& clip, std::function<void()> onEnd);

}  // namespace ai
