#pragma once
// The man-of-the-match card: the match, its score and the player's name, and
// a little experience when it closes. Nothing opens it yet.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "core/career/RoundRecords.h"

#include <string>

namespace eng::ui {
class Text;
}

/** The match-star card ("ui/league/MatchStarView"). */
class MatchStarView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/MatchStarView";
    static inline eng::Weak<MatchStarView> instance;
    /** Seconds from the close to the next screen, and to the experience. */
    static constexpr float NEXT_DELAY = 0.8f;
    static constexpr float EXP_DELAY = 0.2f;

    eng::Weak<eng::ui::Text> matchTxt, t1Txt, t2Txt, s1Txt, s2Txt, starTxt;
    RoundRecords lastRecord;
    bool _hiding = false;

    /** Opens the card; none (and on to the next screen) when the last match made no star of the player. */
    static MatchStarView* create();
    static void nextStep();
    void close();

    void awake() override;
    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    bool own_ = false;
};
