#pragma once
// What the league and cup fixtures tabs share: one side's fixtures under a
// title, a button that picks another side of the competition, and the
// in-place switch to that side's fixtures.

#include "core/data/TeamVO.h"
#include "matchday/ui/ALeagueLeaderBoard.h"
#include "simulation/ScheduleVO.h"

#include <string>
#include <vector>

/** A fixtures tab: LeagueScheduleView or CupScheduleView. */
class ScheduleTabView : public ALeagueLeaderBoard {
public:
    void close() override;
    /** The side button: the competition's sides in a picker; its answer shows that side. */
    void toggleTeamList();
    /** Shows another side's fixtures (the in-place switch). */
    void onSelectTeam(const TeamVO& team);
    /** The rows of the selected side. */
    void refreshTeam();
    /** The title: "fixtures" and the selected side's name. */
    void refreshTeamName();

    /** Builds a fixtures tab's template ("top" with "top/Image/Text" and the side button "top/teamBtn",
     *  "mask/list" of fixture rows) with its view component V. */
    template <class V>
    static eng::Object* buildTemplate(eng::Object* parent, const std::string& name) {
        eng::Object* root = buildFrame(parent, name);
        bindButtons(root, root->addComponent<V>());
        return root;
    }
    /** The paths a fixtures template holds. */
    static std::vector<std::string> templatePaths();

protected:
    /** The selected side's fixtures. */
    virtual std::vector<ScheduleVO> scheduleOf(int team) const = 0;
    /** The sides the picker lists, in the competition record's order. */
    virtual std::vector<TeamVOPtr> pickerTeams() const = 0;

private:
    static eng::Object* buildFrame(eng::Object* parent, const std::string& name);
    static void bindButtons(eng::Object* root, ScheduleTabView* view);
};
