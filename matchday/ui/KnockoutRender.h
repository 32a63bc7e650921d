#pragma once
// One box of the cup bracket: the tie's two sides, the result of its first
// (or only) match and, in a two-legged cup, of its second leg. The box that
// holds the user's side is light green.

#include "engine/core/Handle.h"

#include "core/ui/ARender.h"

namespace eng::ui {
class Text;
}

/** A bracket box; its data is one EncounterVO (none: an empty box). */
class KnockoutRender : public ARender {
public:
    /** The pairing, the first or only match's result and the second leg's (set by the template). */
    eng::Weak<eng::ui::Text> teamTxt, resTxt1, resTxt2;
    int zone = 0;   ///< the half holding the box (0: outside both)
    int stage = 0;  ///< 16, 8, 4, 2 (third place) or 1 (final)
    int cupID = 0;
    int round = 0;  ///< the cup round of the tie's first or only match

    /** Two goal counts as the bracket writes them ("2   :   1"). */
    static std::string resultText(int goals1, int goals2);

    void start() override;
    void refreshView() override;
    static void registerTemplate();
};
