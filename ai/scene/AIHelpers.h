#pragma once
// Small helpers every AI state uses: the attempt's situation, a body's rigid
// body, turning a body in the horizontal plane, and playing a clip whose end
// hands the body on even when the clip never reports its end.

#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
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
class Transform;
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
/** The horizontal unit vector from a to b (zero when they coincide). */
eng::Vec3 flatDir(const eng::Vec3& a, const eng::Vec3& b);
/** Turns t at once to look at target horizontally (nothing when target is straight above or below). */
void faceFlat(eng::Transform& t, const eng::Vec3& target);
/** Turns t at once to look along dir horizontally (nothing for a vertical or zero dir). */
void faceDir(eng::Transform& t, const eng::Vec3& dir);
/** A rotation about the vertical axis. */
inline eng::Quat yaw(float degrees) {
    return eng::Quat::angleAxis(degrees, eng::Vec3::up());
}
/** Seconds a clip of the animator lasts (frames × interval), 0 when it has none. */
float clipSeconds(const SimpleAni* ani, const std::string& clip);
/** Plays a clip once and calls onEnd once: at the clip's end, or at its length plus
 *  CLIP_END_MARGIN if the end never comes (another clip took over, a paused animator). The
 *  fallback belongs to owner and dies with it. */
void playOnce(eng::Component& owner, SimpleAni* ani, const std::string& clip, std::function<void()> onEnd);

}  // namespace ai
