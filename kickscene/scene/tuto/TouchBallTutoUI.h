#pragma once
// The contact-point lesson's instruction on the close-up ball panel
// (tutorials 1 to 3): where to tap the ball for a clean strike, a curl and a
// lift. It shows while the panel is up.

#include "engine/core/Component.h"

/** The contact-point instruction; children "Panel/Text1" .. "Panel/Text3". */
class TouchBallTutoUI : public eng::Component {
public:
    void start() override;
};
