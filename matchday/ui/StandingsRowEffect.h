#pragma once
// The slide-in of a standings row. Rows come in one after another from the
// top, as every list of the game does; rows far down a long list (beyond
// what one screen shows) are simply there, so a 160-row board is whole at
// once instead of trickling in for eight seconds.

#include "core/ui/RowEffects.h"

/** A row effect whose staggered entry stops after the first screenful of rows. */
class StandingsRowEffect : public FBSocreRenderEffect {
public:
    /** Rows from this place on appear at once (a screen shows about 14 rows). */
    static constexpr int STAGGERED_ROWS = 16;
    void show() override;
};
