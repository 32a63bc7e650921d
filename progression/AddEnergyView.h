#pragma once
// The energy pop-up: a career match needs an energy point and the player has
// none. The shop's energy offers come with the shop; this note says when the
// energy comes back and closes.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

/** The energy pop-up ("ui/league/AddEnergyView"). */
class AddEnergyView : public eng::Component {
public:
    static inline eng::Weak<AddEnergyView> instance;
    /** Opens the pop-up unless one is open (then nothing, none returned). */
    static AddEnergyView* create();
    void onClose();
    void awake() override;
    static void registerTemplate();

private:
    bool closing_ = false;
};
