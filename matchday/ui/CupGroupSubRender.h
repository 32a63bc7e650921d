#pragma once
// One team line of a cup group table; a tap opens the team's card in the cup.

#include "core/ui/ARender.h"

/** A group line; its data is the line's TeamVOPtr (set by its group row). */
class CupGroupSubRender : public ARender {
public:
    void onClickRender() override;
};
