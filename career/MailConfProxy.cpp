/*
 * Reads the mail texts into a table by mail type and language, and fills them with the career's
 * values when a title or body is asked for. Look-ups go through dic(), which loads the resource on
 * first use; a language switch drops the table, so the next look-up reads it again. A title gets
 * the club, coins and item. A body starts from those same values and adds the player's name and,
 * for some mail types, the cup or nation.
 */
#include "career/MailConfProxy.h"

#include "engine/core/Log.h"
#include "engine/core/Xml.h"

#include "career/PlaceholderFill.h"
#include "core/LM.h"
#include "core/career/LeagueStatusVO.h"
#include "core/career/MailVO.h"
#include "core/data/CupConfProxy.h"
#include "core/data/ItemConfProxy.h"
#include "core/data/NationConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "simulation/CupSimulator.h"

MailConfProxy::MailConfProxy() {
    // The callback keeps this, which works because the one instance is a function-local static
    // that lives until the program ends.
    LM::onLanguageSwitch([this] { reset(); });
}

MailConfProxy& MailConfProxy::instance() {
    static MailConfProxy c;
    return c;
}

void MailConfProxy::setSource() {
    eng::XmlDoc doc;
    doc.loadResource(RESOURCE);
    read(doc);
}

void MailConfProxy::loadFromText(const std::string& xml) {
    eng::XmlDoc doc;
    doc.parse(xml);
    read(doc);
}

void MailConfProxy::read(const eng::XmlDoc& doc) {
    _dic.clear();
    // Set before any mail is read, so a resource that yields nothing is not read again at each
    // look-up; the table then stays empty until reset().
    loaded_ = true;
    for (const eng::XmlNode& mail : doc.query("Mails>0>mail")) {
        MailStrVO vo;
        vo.type = mail.queryText("type>0>_text");
        for (const std::string& code : LM::LANG_ARR) {
            const std::vector<eng::XmlNode> found = mail.query(code + ">0");
            // A language without a node gets no entry, so textOf can fall back to English. An
            // empty node is stored as "undefined" and is shown as such, without the fallback.
            if (found.empty()) {
                eng::Log::warn("mail error " + code + " in " + vo.type);
                continue;
            }
            const std::string text = found.front().text();
            if (text.empty()) {
                vo.titleDic[code] = vo.strDic[code] = UNDEFINED;
                continue;
            }
            // Only the first bar splits: "Hi|a|b" gives the title "Hi" and the body "a|b".
            const size_t bar = text.find('|');
            if (bar == std::string::npos) {
                eng::Log::warn("mail " + vo.type + " " + code + " has no '|' between title and body");
                vo.titleDic[code] = vo.strDic[code] = text;
                continue;
            }
            vo.titleDic[code] = text.substr(0, bar);
            vo.strDic[code] = text.substr(bar + 1);
        }
        const std::string type = vo.type;
        _dic[type] = std::move(vo);
    }
}

const std::map<std::string, MailStrVO>& MailConfProxy::dic() {
    if (!loaded_) setSource();
    return _dic;
}

std::string MailConfProxy::textOf(const std::string& type, bool title) {
    const auto& all = dic();
    const auto it = all.find(type);
    if (it == all.end()) {
        eng::Log::error(type + " is not found in MailConfProxy");
        return UNDEFINED;
    }
    const std::map<std::string, std::string>& texts = title ? it->second.titleDic : it->second.strDic;
    // Tried in this order, so English is used only when the type has no entry in the current
    // language.
    for (const std::string& code : {LM::currentLangName(), std::string(FALLBACK_LANG)}) {
        const auto t = texts.find(code);
        if (t != texts.end()) return t->second;
    }
    return UNDEFINED;
}

std::map<std::string, std::string> MailConfProxy::titleValues(const World& world, const LeagueStatusVO& career,
                                                              int team, int coin, int item) const {
    // "#c#" is set even for 0 coins, while "#t#" and "#i#" are left out of the map when the id is
    // not positive or is unknown.
    std::map<std::string, std::string> v;
    if (team > 0)
        if (TeamVOPtr t = world.teams.getTeamVOByID(team, &career)) v["#t#"] = t->name;
    v["#c#"] = std::to_string(coin);
    if (item > 0)
        if (ItemVOPtr i = world.items().getItemVOByID(item)) v["#i#"] = i->name();
    return v;
}

std::string MailConfProxy::getMailTitleByType(const World& world, const LeagueStatusVO& career, const std::string& type,
                                              int team, int coin, int item) {
    return PlaceholderFill::fill(textOf(type, true), titleValues(world, career, team, coin, item));
}

std::string MailConfProxy::getMailStrByType(const World& world, const LeagueStatusVO& career, const std::string& type,
                                            int team, int coin, int item) {
    std::map<std::string, std::string> v = titleValues(world, career, team, coin, item);
    v["#p#"] = career.myPlayerName;
    // The cup mails name the first cup the side plays this season, and where it finished there.
    auto cupOf = [&v, &career, &world](int side) {
        const std::vector<const CupStatusVO*> cups = CupSimulator::getAllJoinedCups(career, side);
        // Without a joined cup neither "#cup#" nor "#order#" gets a value.
        if (cups.empty()) return;
        CupVOPtr conf = world.cups.getCupVO(cups.front()->cupID);
        v["#cup#"] = conf ? conf->name : std::string();
        v["#order#"] = CupSimulator::getOrderName(CupSimulator::getOrder(world, side, cups.front()));
    };
    // Club and national cup mails share the same two placeholders; only the side whose cups are
    // searched differs.
    if (type == MailVO::CUP_CHAMPION_LEAGUE || type == MailVO::CUP_END_LEAGUE) cupOf(career.myTeam);
    if (type == MailVO::CUP_CHAMPION_NATION || type == MailVO::CUP_END_NATION) cupOf(career.myNationalTeam);
    if (type == MailVO::JOIN_NATIONAL_TEAM || type == MailVO::JOIN_WC_CONDITION)
        if (NationVOPtr n = world.nations.getNationByID(career.myNation)) v["#nation#"] = n->name;
    // This type also passes the test above, so its body gets both the nation and the level.
    if (type == MailVO::JOIN_WC_CONDITION) v["#level#"] = std::to_string(career.joinNationalTeamLv);
    return PlaceholderFill::fill(textOf(type, false), v);
}
