#pragma once
// A team's card in one competition: its name (with the league's, or the
// cup's on a line of its own), its star rating, place, points and matches
// played, wins, draws and losses, its best scorer and assister with their
// places in the competition, and its goals for and against.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace eng::ui {
class Text;
}
struct PlayerAssitVO;
struct PlayerScoreVO;
struct SimpleRoundRecords;

/** The team card ("ui/league/TeamInfoView"). */
class TeamInfoView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/TeamInfoView";

    std::string leagueIndex;  ///< the league shown; empty means the cup
    int cupID = 0;            ///< the cup shown when leagueIndex is empty
    int teamID = 0;
    eng::Weak<eng::ui::Text> nameTxt, r1, r2, r3, r4, r5;

    static TeamInfoView* create(int teamID, const std::string& leagueIndex, int cupID);
    /** The close action: the click sound, and the card goes. */
    void close();

    /** Wins, draws and losses of a team's matches, by goals alone ("w/d/l"). */
    static std::string winDrawLose(const std::vector<SimpleRoundRecords>& records);
    /** The best-scorer line of a team: the first row of the competition's sorted scorer list that is
     *  the team's, with its goals and its place in the whole list; "N/A" lines when it has none. Every
     *  "|" of the text becomes a line break. */
    static std::string scorerLine(const std::vector<PlayerScoreVO>& sorted, int teamID);
    /** The same from the sorted assist list. */
    static std::string assistLine(const std::vector<PlayerAssitVO>& sorted, int teamID);

    void start() override;
    static void registerTemplate();

private:
    bool closing_ = false;
};
