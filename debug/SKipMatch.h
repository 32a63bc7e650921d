#pragma once
// The live match's debug buttons: force a result or jump to the last minutes.

#include "engine/core/Component.h"

namespace eng {
class Object;
}
struct MatchResult;

/**
 * On the live match view in development runs (--debug): forces a win, a loss or a draw of the user's
 * side and ends the match, or restarts the clock at the second half's last minute. It switches itself
 * (and its row of buttons) off outside development runs.
 */
class SKipMatch : public eng::Component {
public:
    /** Adds the component and its row of buttons ("Panel/debugSkip") to a live match view's root. */
    static SKipMatch* attach(eng::Object* viewRoot);

    void skipWin();
    void skipLose();
    void skipDraw();
    void skipToLastMinutes();
    /** The forced result's player figures (0..5 assists, 2 goals, 0..2 dribbles and passes won), then the
     *  match ends and the view goes on as after the final whistle. */
    void realSkip(MatchResult& result);

    void start() override;
};
