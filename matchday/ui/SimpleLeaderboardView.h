#pragma once
// The mini standings after a match day: five places of the league table
// around the user's club, his cup group's table, or, after a knockout round,
// a small bracket of his tie: the two sides with the aggregate, the winner
// (or "?" while a second leg is to come), then a slide to his next opponent
// or down to the third-place match. Below, his goals and assists in the
// competition with his places in its tables. Its close tells the services a
// round-end screen closed (the full-screen ad's pacing, the first-contract
// achievement) and leads to the skill screen or the hub.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

#include <string>
#include <utility>

namespace eng {
class Object;
namespace ui {
class ScrollRect;
}
}  // namespace eng
class LeagueStatusVO;

/** The mini standings ("ui/league/SimpleLeaderboardView"). */
class SimpleLeaderboardView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/SimpleLeaderboardView";
    /** The bracket's panel, under the view. */
    static inline const std::string BRACKET = "Panel/knockout/Panel";
    /** The live view; create makes no second one while it is set. */
    static inline eng::Weak<SimpleLeaderboardView> instance;

    /** Rows of the league variant. */
    static constexpr int WINDOW = 5;
    /** Game seconds: the close to the next screen; the bracket's wait, slide and caption fade. */
    static constexpr float NEXT_DELAY = 0.8f;
    static constexpr float SLIDE_DELAY = 1.0f, SLIDE_SECONDS = 0.8f, CAPTION_FADE = 0.5f;
    /** Bracket lines lit and not. */
    static constexpr eng::Color LIT = eng::Color(1, 1, 1, 1);
    static constexpr eng::Color UNLIT = eng::Color(0.5f, 0.5f, 0.5f, 1);

    bool _hiding = false;

    /** Opens the view; none (and null) while one is alive. */
    static SimpleLeaderboardView* create();
    void refreshForLeague();
    void refreshForCup();
    /** Lights the winner's side of the bracket: 1 team 1's line and box, 2 team 2's, else both lines grey. */
    void setEnableLine(int dex);
    /** Colours every picture under a bracket line. */
    static void setLineColor(eng::Object* line, const eng::Color& c);
    /** The close button. */
    void close();
    /** The skill screen when a skill point is free (and the skills can still grow or a new level has not
     *  been shown), else the hub. */
    static void nextStep();

    /** The first and last index (inclusive) of the five places around index in a table of count teams,
     *  moved inward at the ends; the whole table when it has fewer than five. */
    static std::pair<int, int> window(int index, int count);
    /** An order as the bottom panel writes it: "N/A" below 1. */
    static std::string orderText(int order);

    void awake() override;
    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    void refreshBracket(const LeagueStatusVO& career);
    void fillBottom(int goals, int assists, int scorerOrder, int assistOrder);
    void setText(const std::string& path, const std::string& value);
    /** Lets the bracket's scroll view move one way only and slides it there after SLIDE_DELAY. */
    void slide(eng::ui::ScrollRect* scroll, bool sideways);
};
