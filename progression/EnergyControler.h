#pragma once
// The energy meter: a persistent object while a career runs.

#include "engine/core/Component.h"

/** The energy meter on the career record. */
class EnergyControler : public eng::Component {
public:
    static inline eng::Weak<EnergyControler> instance;
    /** Makes the meter when there is none (the career hub does when it wakes). */
    static void init();
    /** The career's energy (0 without a career). */
    int currentEnergy() const;
    void awake() override;
    /** Destroys the meter's object when one exists. */
    static void destroy();
};
