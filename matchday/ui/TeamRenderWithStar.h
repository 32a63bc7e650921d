#pragma once
// A team row of the club pickers: the club's name with its table place, its
// promotion or relegation arrow, its star rating and the player level it asks
// for (red while the player is below it). Choosing a club the player is not
// good enough for shakes the requirement and refuses; any other club asks for
// confirmation, and its OK answers the picker above.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include "core/ui/ARender.h"

/** A team row with its rating; its data is a TeamVOPtr. */
class TeamRenderWithStar : public ARender {
public:
    /** The resting place of "Panel/statusTxt" (where a shake puts it back). */
    eng::Vec2 txtOrgPos;
    /** The level requirement's colour when the player meets it, and when he does not (set by the template). */
    eng::Color goodColor, badColor;

    static constexpr float SHAKE_SECONDS = 0.5f;
    static constexpr float SHAKE_STRENGTH = 8;  ///< canvas units
    static constexpr int SHAKE_VIBRATO = 40;
    static constexpr float ERROR_VOLUME = 0.85f;

    /** The confirmation's OK: the team's id goes to the picker above. */
    void confirmChoose();

    void start() override;
    void onSetData() override { refreshView(); }
    void refreshView() override;
    void onClickRender() override;
    static void registerTemplate();
};
