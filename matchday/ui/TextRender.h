#pragma once
// A picker row with one name: a team (national sides with their flag) or a
// league. Choosing it answers the picker above with the team's id or the
// league's index.

#include "core/ui/ARender.h"

/** A name row; its data is a TeamVOPtr or a LeagueVOPtr. */
class TextRender : public ARender {
public:
    /** Where the name starts without and with a flag, canvas units from the row's left edge. */
    static constexpr float NAME_X = 30, NAME_X_FLAG = 100;

    void start() override;
    void refreshView() override;
    void onClickRender() override;
    static void registerTemplate();
};
