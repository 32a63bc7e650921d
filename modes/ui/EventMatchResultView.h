#pragma once
// The result of an event match. A win shows the event's coins and
// experience and pays them when the player leaves, with the event recorded
// as done in the career, all in one save; a draw or a loss says the event is
// not completed and pays nothing (the event can be played again). Leaving
// goes to the skill screen when points wait (it returns to the list), else
// back to the event list.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

#include "core/career/MatchResult.h"

#include <string>

namespace eng::ui {
class Text;
}

/** The event result ("ui/league/EventMatchResultView"). */
class EventMatchResultView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/EventMatchResultView";
    /** Seconds from the close to the next screen. */
    static constexpr float NEXT_DELAY = 1.0f;

    /** The open result screen, if any. */
    static inline eng::Weak<EventMatchResultView> instance;

    eng::Weak<eng::Object> awardObj;  ///< the reward, shown for a win
    eng::Weak<eng::ui::Text> resTxt;  ///< "win" or "uncomplete"
    eng::Weak<eng::ui::Text> awardTxt;
    eng::Weak<eng::Object> loseHint;  ///< shown after a draw or a loss
    eng::Weak<eng::ui::Text> expTxt;
    eng::Weak<eng::ui::Text> scoreTxt;  ///< the final score between the two sides' names
    /** The tint of the result banner ("Panel/res") after a draw or a loss. */
    eng::Color loseColor = eng::Color::hex(0x7b8794);
    MatchResult result;
    bool _closed = false;

    static EventMatchResultView* create(const MatchResult& result);
    /** The player's side scored more than the other: a draw is no win; shoot-outs do not count. */
    bool isWin() const;
    /** Asks the event prize rule to pay a win, raises the notices and saves once, then goes on (once). */
    void onClose();

    void awake() override;
    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    /** The skill screen when points wait for the player, else the event list. */
    static void openNext();
};
