#pragma once
// The club picker ("ui/league/ChooseTeamView"): a pop-up listing teams, one
// name row each (national sides with their flag). Choosing one closes it and
// answers the caller with that team's id as text; the close button and the
// back key close it without an answer.

#include "engine/core/Component.h"

#include "career/IChooseLeagueOrTeam.h"
#include "core/data/TeamVO.h"

#include <functional>
#include <string>
#include <vector>

/** The club picker. */
class ChooseTeamView : public eng::Component, public IChooseLeagueOrTeam {
public:
    static inline const std::string TEMPLATE = "ui/league/ChooseTeamView";
    using CallBack = std::function<void(const std::string&)>;

    CallBack callBack;
    std::vector<TeamVOPtr> teams;
    /** The chosen value (empty until a row is chosen). */
    std::string value;

    static ChooseTeamView* create(CallBack callBack, std::vector<TeamVOPtr> teams);
    void onSelectTeamOrLeague(const std::string& value) override;
    /** Closes without an answer. */
    void close();

    void start() override;
    static void registerTemplate();

private:
    bool closing_ = false;
};
