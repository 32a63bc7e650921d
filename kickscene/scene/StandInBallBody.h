#pragma once
// The body the stand-in balls share: a ball that looks like the real one, with
// a trigger collider, a kinematic rigid body without gravity and a ground
// shadow. The stand-in adds its own behaviour (and trail) on top.

namespace eng {
class Object;
}

/** Makes the stand-in ball body named name under parent (none for the scene root). */
eng::Object* makeStandInBallBody(const char* name, eng::Object* parent);
