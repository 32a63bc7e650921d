#pragma once
// The pop-up that asks for a club by first opening its league: the leagues
// of the career, each unfolding its clubs; a club is confirmed and answered
// as its id, 0.75 s after the pop-up starts to close (none when closed
// without a choice).

#include "engine/core/Component.h"

#include "career/IChooseLeagueOrTeam.h"
#include "core/data/LeagueVO.h"
#include "core/data/TeamVO.h"

#include <functional>
#include <optional>
#include <string>

class LeageueWithTeamRender;

/** The league-and-team picker ("ui/league/ChooseLeagueAndTeamView"). */
class ChooseLeagueAndTeamView : public eng::Component, public IChooseLeagueOrTeam {
public:
    static inline const std::string TEMPLATE = "ui/league/ChooseLeagueAndTeamView";
    /** Seconds from the close to the answer. */
    static constexpr float ANSWER_DELAY = 0.75f;
    using CallBack = std::function<void(const std::optional<std::string>&)>;

    CallBack callBack;
    std::function<bool(const LeagueVO&)> leagueFilter = [](const LeagueVO&) { return true; };
    std::function<bool(const TeamVO&)> teamFilter = [](const TeamVO&) { return true; };
    std::optional<std::string> _selectedValue;

    static ChooseLeagueAndTeamView* create(CallBack callBack);
    /** The leagues of the career's records (record order) that pass the filter, as rows. */
    void refreshLeagues();
    /** A league unfolded: every other league row folds. */
    void onChooseLeague(LeageueWithTeamRender& render);
    /** A club row chosen: asked to confirm, then kept and the pop-up closes. */
    void onSelectTeamOrLeague(const std::string& value) override;
    void onClose();

    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    bool closing_ = false;
};
