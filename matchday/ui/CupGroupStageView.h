#pragma once
// The groups tab of a cup: one table per group, in group order.

#include "matchday/ui/ALeagueLeaderBoard.h"

#include <string>

/** A cup's groups ("ui/cup/CupGroupStageView"). */
class CupGroupStageView : public ALeagueLeaderBoard {
public:
    static inline const std::string TEMPLATE = "ui/cup/CupGroupStageView";
    int cupID = 0;

    static CupGroupStageView* create(int cupID);
    void close() override;
    void start() override;
    static void registerTemplate();
};
