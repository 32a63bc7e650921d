#pragma once
// Surface properties of a collider: friction and bounce, and how the values of
// two touching colliders combine.

#include <memory>

namespace eng {

/** How the values of two touching materials make the contact's value. When the
 *  two colliders ask for different modes, the later one in this list wins. */
enum class PhysicCombine { Average, Minimum, Multiply, Maximum };

/** Friction and bounciness of a surface. Colliders share materials through shared_ptr. */
struct PhysicMaterial {
    /** Coulomb friction while sliding (the solver's single friction value), 0 = ice. */
    float dynamicFriction = 0.6f;
    /** Friction at rest; kept for authoring, the solver uses dynamicFriction. */
    float staticFriction = 0.6f;
    /** Share of the approach speed given back along the contact normal, 0..1. */
    float bounciness = 0.0f;
    PhysicCombine frictionCombine = PhysicCombine::Average;
    PhysicCombine bounceCombine = PhysicCombine::Average;

    static std::shared_ptr<PhysicMaterial> make(float friction, float bounciness,
                                                PhysicCombine frictionMode = PhysicCombine::Average,
                                                PhysicCombine bounceMode = PhysicCombine::Average) {
        auto m = std::make_shared<PhysicMaterial>();
        m->dynamicFriction = m->staticFriction = friction;
        m->bounciness = bounciness;
        m->frictionCombine = frictionMode;
        m->bounceCombine = bounceMode;
        return m;
    }

    /** The value of a contact between two surfaces with values a and b and modes ma and mb. */
    static float combine(float a, PhysicCombine ma, float b, PhysicCombine mb) {
        PhysicCombine m = static_cast<int>(ma) > static_cast<int>(mb) ? ma : mb;
        switch (m) {
            case PhysicCombine::Minimum:
                return a < b ? a : b;
            case PhysicCombine::Multiply:
                return a * b;
            case PhysicCombine::Maximum:
                return a > b ? a : b;
            case PhysicCombine::Average:
                break;
        }
        return (a + b) * 0.5f;
    }
};

}  // namespace eng
