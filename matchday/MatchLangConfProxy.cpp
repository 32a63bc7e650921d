/*
 * Loads the commentary lines of the current language into one list per kind and draws a random one
 * with its names filled in. Each load, from a resource or from a given text, replaces the parsed
 * document and then rebuilds the lists through readLists. The first instance() call loads the
 * file, and the listener registered in the constructor loads it again on a language switch.
 */
#include "matchday/MatchLangConfProxy.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"

#include "core/LM.h"
#include "core/data/TeamsConfigProxy.h"

namespace {

// The search resumes behind the inserted text, so a replacement that contains the token is not
// expanded again. from must not be empty: an empty string is found at every position and the loop
// would not end.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

const char* const FALLBACK_LANG = "en";

}  // namespace

// The position is the kind: entry 16, "goal", fills the list of GOAL = 16. The spellings are the
// element names readLists asks for, so they have to match the commentary files letter by letter.
const std::array<const char*, MatchLangConfProxy::KIND_COUNT> MatchLangConfProxy::ELEMENTS = {
    "attack",
    "preShoot",
    "shoot",
    "shootResultGoal",
    "shootResultLose",
    "penaltyShoot",
    "penaltyGoal",
    "penaltyLose",
    "freekickShoot",
    "preShootForPenalty",
    "preShotForFreeKick",
    "shootResultLoseForPlayer",
    "matchStart1",
    "matchStart2",
    "firstHalfEnd",
    "secondHalfEnd",
    "goal",
    "preShotForCornor",
    "passResultSucess",
    "passResultFail",
    "dribbleResultSucess",
    "dribbleResultFail",
    "preDribble",
    "prePass",
    "EXStart",
    "EXEnd",
    "sheild",
    "matchEnd"};

MatchLangConfProxy::MatchLangConfProxy() {
    LM::onLanguageSwitch([this] { setSource(); });
}

MatchLangConfProxy& MatchLangConfProxy::instance() {
    static MatchLangConfProxy p;
    // setSource sets loaded_ before it reads, so a load that finds no lines is not repeated on
    // each call.
    if (!p.loaded_) p.setSource();
    return p;
}

void MatchLangConfProxy::setSource() {
    loaded_ = true;
    lang_ = LM::currentLangName();
    std::string res = "conf/league/matchLang_" + lang_;
    if (!eng::Resources::exists(res, ".xml")) {
        eng::Log::warn("no commentary file " + res + "; the English lines are used");
        res = std::string("conf/league/matchLang_") + FALLBACK_LANG;
    }
    doc_ = eng::XmlDoc();
    doc_.loadResource(res);
    readLists();
}

void MatchLangConfProxy::setSourceText(const std::string& xml) {
    loaded_ = true;
    lang_ = LM::currentLangName();
    doc_ = eng::XmlDoc();
    if (!doc_.parse(xml)) eng::Log::warn("the commentary text does not parse; no lines");
    readLists();
}

void MatchLangConfProxy::readLists() {
    // Cleared first, so a kind the new document lacks ends up empty instead of keeping lines of
    // the previous language.
    for (auto& list : allLangs_) list.clear();
    for (int k = 0; k < KIND_COUNT; ++k)
        for (const eng::XmlNode& n : doc_.query(std::string("MatchLang>0>") + ELEMENTS[k] + ">0>lang"))
            allLangs_[k].push_back(n.text());
}

std::string MatchLangConfProxy::teamName(const World& world, int id, const LeagueStatusVO* career) {
    if (id <= 0) return {};
    TeamVOPtr t = world.teams.getTeamVOByID(id, career);
    return t ? t->name : std::string();
}

std::string MatchLangConfProxy::getLang(const World& world, const LeagueStatusVO* career, int type, int attackTeam,
                                        int defenceTeam, const std::string& playerName) {
    // The empty-list test also protects the draw below, which needs at least one element to index.
    if (type < 0 || type >= KIND_COUNT || allLangs_[type].empty()) {
        eng::Log::warn("no commentary line of kind " + std::to_string(type) + " in " + lang_);
        return {};
    }
    const auto& list = allLangs_[type];
    std::string line = list[eng::Random::range(0, static_cast<int>(list.size()))];
    replaceAll(line, "#0#", teamName(world, attackTeam, career));
    replaceAll(line, "#1#", teamName(world, defenceTeam, career));
    replaceAll(line, "#p#", playerName);
    return line;
}
