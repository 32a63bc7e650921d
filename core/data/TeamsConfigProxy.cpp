/*
 * Reads the team records into several indexes and answers look-ups from them. read() builds each
 * record, drops it whole if any field is faulty, and otherwise shares the same record between the
 * id, league and national lists. The name look-ups go through getTeamVOByID, the one place where a
 * career's custom names replace the configured ones.
 */
#include "core/data/TeamsConfigProxy.h"

#include "engine/core/Log.h"

#include "core/career/LeagueStatusVO.h"
#include "core/data/ConfEntry.h"
#include "core/data/ConfText.h"

TeamVOPtr TeamsConfigProxy::getTeamVOByID(int id, const LeagueStatusVO* career) const {
    auto it = dic_.find(id);
    if (it == dic_.end()) return nullptr;
    // The user's club with his own names: a fresh copy carrying the custom name and players.
    if (career && id == career->myTeam && career->customTeamVO.teamID == id) {
        const CustomTeamVO& custom = career->customTeamVO;
        // The configured record is shared and const, so the custom names go on a clone. The id
        // stays the same; fullName is empty and group2018 is 0 in the copy.
        std::shared_ptr<TeamVO> mine = it->second->clone();
        mine->name = custom.name;
        mine->nick = custom.name;
        mine->attackPlayers = custom.attackPlayers;
        mine->middlePlayers = custom.middlePlayers;
        return mine;
    }
    return it->second;
}

std::string TeamsConfigProxy::nameOf(int id, const LeagueStatusVO* career) const {
    TeamVOPtr t = getTeamVOByID(id, career);
    return t ? t->name : std::string();
}

std::string TeamsConfigProxy::nickOf(int id, const LeagueStatusVO* career) const {
    TeamVOPtr t = getTeamVOByID(id, career);
    return t ? t->nick : std::string();
}

const std::vector<TeamVOPtr>& TeamsConfigProxy::getInitTeamsInLeague(const std::string& leagueIndex) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<TeamVOPtr> none;
    auto it = leagueTeamsDic_.find(leagueIndex);
    return it == leagueTeamsDic_.end() ? none : it->second;
}

int TeamsConfigProxy::getNationalTeam(int nation) const {
    for (const TeamVOPtr& t : nationalTeamList_)
        if (t->nationID == nation) return t->id;
    return 0;
}

namespace {

/** The players' names of a list element ("A|B|C"); an empty text is a fault. */
std::vector<std::string> readPlayers(ConfEntry& e, const std::string& child) {
    std::string t = e.requiredText(child);
    // A missing child is already a fault from requiredText, so this covers only one that is
    // present but blank.
    if (e.has(child) && conftext::trim(t).empty()) e.fault("<" + child + "> names no player");
    return conftext::split(t, '|');
}

}  // namespace

void TeamsConfigProxy::read(const eng::XmlDoc& doc, const std::string& source) {
    int number = 0;
    for (const eng::XmlNode& node : doc.query("Teams>0>Team")) {
        // The number also advances for entries that are skipped, so a warning gives the true place
        // in the file.
        ConfEntry e(node, source, "Team", ++number);
        auto vo = std::make_shared<TeamVO>();
        vo->id = e.requiredInt("id");
        // A faulty id is left out of the label; the warning then has only the number to name the
        // entry.
        if (e.ok()) e.setId(std::to_string(vo->id));
        vo->nick = e.text("nick");
        vo->name = vo->nick;
        vo->fullName = e.text("name");
        vo->ability = static_cast<float>(e.requiredNumber("ability"));
        vo->abilityOrder = e.requiredInt("abilityOrder");
        vo->group2018 = e.optionalInt("group2018", 0);
        vo->kit = e.requiredInt("kit");
        std::string league = std::string(conftext::trim(e.requiredText("leagueIndex")));
        // split gives at least one part even for an empty text, so front() is valid. Both "12_1"
        // and "12" give nation 12.
        auto nation = conftext::parseInt(conftext::split(league, '_').front());
        if (e.has("leagueIndex") && !nation)
            e.fault("<leagueIndex> does not start with a nation id: \"" + league + "\"");
        vo->nationID = nation.value_or(0);
        // An index without "_", such as "12", names a nation but no league, so the team is filed
        // under the empty index.
        vo->initLeagueIndex = league.find('_') == std::string::npos ? std::string() : league;
        vo->forceNeedPlayerLevel = e.requiredInt("needPlayerLevel");
        vo->star = e.requiredInt("star");
        vo->attackPlayers = readPlayers(e, "playersAttack");
        vo->middlePlayers = readPlayers(e, "playersMiddle");
        // Faults are gathered while reading and judged once here, before any list is touched, so a
        // rejected entry leaves no trace in them.
        if (!e.accept()) continue;

        leagueTeamsDic_[vo->initLeagueIndex].push_back(vo);
        keepById(dic_, list_, vo, e, source);
        if (vo->isNationalTeam()) nationalTeamList_.push_back(vo);
    }
}
