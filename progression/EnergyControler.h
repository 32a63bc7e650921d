#pragma once
// The energy meter: a persistent object while a career runs.

#include "engine/core/Component.h"

/** The energy meter on the career record. */
class EnergyControler : public eng::Component {
public:
    static inline eng::Weak<EnergyControler> instance;
    void awake() override;
    /** Destroys the meter's object when one exists. */
    static void destroy();
};
