#pragma once
// The career history: career totals on top and one swiped page per season
// (the stored seasons of the slot and the running one), opening on the
// newest after a short loading cover. The leaderboards card is a tap away.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include "core/career/HistroyVO.h"

#include <string>
#include <vector>

/** The history screen ("ui/league/LeagueHistoryView"). */
class LeagueHistoryView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/LeagueHistoryView";
    /** Seconds of the cover's fade, of the wait for the pages, of the slide-out. */
    static constexpr float COVER_FADE = 0.85f;
    static constexpr float PAGES_WAIT = 1.15f;
    float hideDuration = 1.0f;
    bool _closed = false;

    static LeagueHistoryView* create();
    /** The seasons shown: the slot's stored history, oldest first, then the running season unless the
     *  player has retired. */
    static std::vector<HistroyVO> seasons();
    void refreshTotalInfo();
    void submitScore();
    void close();
    void foldAllRenders();

    void start() override;
    static void registerTemplate();

private:
    eng::Routine open();
};
