#pragma once
// Small steps the after-attempt reactions share: reading and damping a body's
// run, turning it with its motion, moving it to the layer that meets only the
// ground, and braking a body that a reaction leaves to physics.
//
// Bodies carry no friction (steering sets their speed every frame), so a
// reaction that stops steering would leave its body gliding on; `brake` stands
// in for the ground's grip there, so that a reaction that waits for its body
// to come to rest always gets there.

#include "engine/math/Vector.h"

#include <string>

namespace eng {
class Component;
struct Collision;
class Object;
class Rigidbody;
}  // namespace eng

namespace react {

/** Deceleration of a body on the ground that nothing steers, m/s². */
inline constexpr float GROUND_BRAKE = 6.0f;

/** The body's velocity (zero without a rigid body or when it is kinematic). */
eng::Vec3 velocity(const eng::Object& o);
/** The body's feet are on the ground (true for a body without a body component). */
bool grounded(const eng::Object& o);
/** Sets the horizontal velocity, keeping the vertical one (nothing for a kinematic body). */
void setFlatVelocity(eng::Object& o, const eng::Vec3& v);
/** Multiplies the horizontal velocity by k, keeping the vertical one. */
void scaleFlatVelocity(eng::Object& o, float k);
/** Slows a grounded body's horizontal run by GROUND_BRAKE over this frame. */
void brake(eng::Object& o);
/** Turns the body towards its horizontal velocity: interpolated by t (0..1), or by at most
 *  maxDegrees when t is negative. Nothing for a body that does not move horizontally. */
void turnWithVelocity(eng::Object& o, float t, float maxDegrees = 0);
/** Moves the object to a named physics layer (nothing when the layer is not defined). */
void setLayer(eng::Object& o, const std::string& layer);
/** A collision that a walking body turns at: one with contact points, with anything but the ground
 *  (the ground's contact begins again whenever a body lands or is woken, which is no bump). */
bool isBump(const eng::Object& self, const eng::Collision& c);
/** The horizontal unit vector of (x, 0, z). */
eng::Vec3 flatUnit(float x, float z);

}  // namespace react
