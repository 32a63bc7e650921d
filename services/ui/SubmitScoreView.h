#pragma once
// The career leaderboards card: the player's career goals, assists and
// market value, each with a button that submits it to its board and then
// opens the board, and a button to the achievements. Signed out, a button
// opens the sign-in prompt instead and submits nothing.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <optional>
#include <string>

namespace eng::ui {
class Text;
}

/** The card ("ui/league/SubmitScoreView"). */
class SubmitScoreView : public eng::Component {
public:
    /** What the card shows and submits. */
    struct Totals {
        int goals = 0;
        int assists = 0;
        std::optional<int> marketValue;  ///< none without a career
    };

    eng::Weak<eng::ui::Text> goalTxt, assistTxt, valueTxt;
    bool destroyed = false;

    static SubmitScoreView* create();
    /** The career's totals: every stored season's league and cup goals and assists and the running
     *  season's, and the player's market value (CareerStatistics::getMarketValue). */
    static Totals careerTotals();
    /** "€" and the value with thousands separators. */
    static std::string formatValue(int euros);

    void onGoals();
    void onAssists();
    void onValue();
    void onAchievements();
    void onClose();

    void start() override;
    void onDestroy() override;
    static eng::Object* build(eng::Object* parent);

private:
    /** Signed in: true. Otherwise opens the sign-in prompt (and listens for the sign-in). */
    bool readyOrAsk();
    void submit(const std::string& board, int score);
    void showLoading(bool on);
    int connectedId_ = 0;
};
