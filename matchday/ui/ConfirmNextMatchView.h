#pragma once
// The pre-match pop-up: the competition and round, both teams with their
// ratings, a second leg's first-leg score, the shoes worn and the two boost
// slots; Start spends an energy point (an event match: its gems) and opens
// the live match 0.85 s later, Back returns to the hub or the event list.

#include "engine/core/Component.h"

#include "core/career/EncounterVO.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

/** The pre-match pop-up ("ui/league/ConfirmNextMatchView"). */
class ConfirmNextMatchView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/ConfirmNextMatchView";
    /** Seconds from Start to the live match, and from Back to the next screen. */
    static constexpr float MATCH_DELAY = 0.85f, BACK_DELAY = 1.0f;
    /** The pop-up fades back in over this long when the shop closes over it. */
    static constexpr float SHOW_AGAIN_FADE = 0.55f;
    /** A hard match: the opponent at least this strong while the player is below this level. */
    static constexpr float HARD_ABILITY = 75;
    static constexpr int HARD_BELOW_LEVEL = 26;
    /** The equip hint shows while the shoe list has fewer entries than this. */
    static constexpr int FULL_SHOE_LIST = 5;

    int costGems = 0;  ///< what an event match costs

    static ConfirmNextMatchView* create(int costGems);
    void refreshView();
    void refreshItems();
    /** The shoe list: the shoes worn, then one empty slot while the catalogue has more. */
    static std::vector<std::any> shoeSlots();
    /** The opponent has ability 75 or more and the player's level is below 26. */
    bool isHardForNextMatch() const;
    /** The first-leg line of a second leg ("a  agg  b", home side first), or "" when none shows. */
    static std::string aggText(const EncounterVO& evo);

    // Buttons.
    void confirmStartNextMatch();
    void onCancel();
    void onAddCoach();
    void onAddAgent();
    /** The empty shoe slot was tapped. */
    void onClickItemRender();

    bool hiding() const { return _hiding; }
    void start() override;
    static void registerTemplate();

private:
    void startLeagueOrCupMatch();
    void startEventMatch();
    void onClose();
    void onItemViewShow();
    void onItemViewHide();
    std::shared_ptr<EncounterVO> evo_;
    bool _hiding = false;
};
