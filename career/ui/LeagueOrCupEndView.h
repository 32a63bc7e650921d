#pragma once
// The card at the end of the user's league season or of his cup run: the
// competition, his place, his goals and assists, and marks for the title and
// the top-scorer award. It counts the title and top-scorer achievements,
// offers a share text, and its close loads the career scene again, whose
// router decides what comes next.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "core/career/EncounterVO.h"

#include <memory>
#include <string>

namespace eng::ui {
class Text;
}

/** The end-of-competition card ("ui/league/LeagueOrCupEndView"). */
class LeagueOrCupEndView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/LeagueOrCupEndView";
    /** Game seconds from the close to the scene load. */
    static constexpr float HUB_DELAY = 0.8f;

    eng::Weak<eng::Object> championObj, topScorerObj;
    eng::Weak<eng::ui::Text> orderTxt, goalTxt, assitTxt, nameTxt;
    std::shared_ptr<EncounterVO> evo;  ///< the fixture of the user's last match

    /** What the card found, kept for the share text and the close. */
    int place = 0;  ///< league place, or cup placing (1, 2, 3, 4, 8, 16, 32)
    bool champion = false, topScorer = false;

    static LeagueOrCupEndView* create();
    void refreshViewForLeague();
    void refreshViewForCup();
    /** The share message of this card: its key and its parameters. */
    std::string shareText() const;
    void onClose();
    void share();
    /** The same as onClose (the back key and older callers). */
    void close() { onClose(); }

    void start() override;
    static void registerTemplate();

private:
    bool closing_ = false;
};
