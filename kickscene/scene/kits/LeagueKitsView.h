#pragma once
// The hub's kits panel for the next match: it picks the two kits once (the
// teams' own, the career's custom kit for the user's club), separates kits
// that would look alike by the clash rules, shows the two kit icons (home on
// the left) and opens the kit picker when tapped.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <memory>

struct EncounterVO;

/** The next match's kits panel (template "ui/league/LeagueKitsView"; children "k1" and "k2"). */
class LeagueKitsView : public eng::Component {
public:
    /** Seconds the panel fades back in after the picker closes. */
    static constexpr float FADE_IN = 0.5f;
    /** The kit a clash of equal kits gives the opponent (the other one when the user already wears it). */
    static constexpr int CLUB_SAME_KIT = 8, CLUB_SAME_KIT_ALT = 14;
    static constexpr int NATION_SAME_KIT = 108, NATION_SAME_KIT_ALT = 114;

    /** The match is the session's fixture; when false, the user's league fixture of the round. */
    bool useLeagueSessionVO = true;
    bool _destroyed = false;

    /** Picks the two kits of the next match, separates them and shows them. */
    void setKit();
    /** Shows the kits of a fixture (nothing for none). */
    void refreshView(const std::shared_ptr<EncounterVO>& evo);
    /** The fixture the panel is about, or none. */
    std::shared_ptr<EncounterVO> currentEVO() const;
    /** The panel was tapped: the picker opens for the fixture. */
    void onChangeKit();

    /** The clash rules: equal kits, then the clash groups in order; only the opponent's kit changes. */
    static void separateKits(int myKit, int& enemeyKit, bool national);
    /** The user's side in a fixture (the event team, his national team in its matches, else his club). */
    static int myTeamOf(const EncounterVO& evo);

    static eng::Object* build(eng::Object* parent);

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    eng::Routine secondFrame();
};
