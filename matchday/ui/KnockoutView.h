#pragma once
// The bracket tab of a cup: last 16 (32-team cups), quarter-finals,
// semi-finals, the final and the third-place match, each tie a box on its
// slot of the bracket, with the legs' results. Ties not drawn yet leave their
// boxes empty. The bracket scrolls sideways.

#include "engine/core/Handle.h"

#include "core/career/CupStatusVO.h"
#include "core/career/EncounterVO.h"
#include "matchday/ui/ALeagueLeaderBoard.h"

#include <map>
#include <string>
#include <vector>

class KnockoutRender;

/** A cup's bracket ("ui/cup/KnockoutView"). */
class KnockoutView : public ALeagueLeaderBoard {
public:
    static inline const std::string TEMPLATE = "ui/cup/KnockoutView";
    /** Where the stage objects, halves and connectors are, under the view. */
    static inline const std::string PANEL = "mask/Panel";

    int cupID = 0;
    /** The cup as it stood when the view opened. */
    CupStatusVO _cvo;
    /** The template of one box. */
    std::string renderPrefab = "ui/cup/KnockoutRender";
    /** Each stage's boxes, in the order of their slot markers. */
    std::map<int, std::vector<eng::Weak<KnockoutRender>>> dic;

    static KnockoutView* create(int cupID);
    /** A box on every slot marker (template order), each with its half, stage, cup and round. */
    void initAllRenders();
    /** Shows the stages the cup has and gives each stage's fixtures to its boxes. */
    void refreshView();
    /** The cup round of a stage's first or only match. */
    int getRoundByStage(int stage) const;
    /** Ties in bracket order (ascending group). */
    static bool sortByGroup(const EncounterVO& a, const EncounterVO& b) { return a.group < b.group; }
    /** A stage's fixtures, in bracket order. */
    std::vector<EncounterVO> fixturesOf(int stage) const;

    void close() override;
    void start() override;
    static void registerTemplate();

private:
    void layOut(bool with16);
};
