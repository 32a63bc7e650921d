/*
 * Chooses one news line from the career's league results and fills in its text. getEnableNews
 * checks that the session's fixture is a league match, has getCandidates list the ids whose rules
 * hold, and draws one at random, with high-priority ids going first. getStrByID then fetches the
 * text in the current language and replaces its placeholders. Two things are kept between calls:
 * the last id drawn, so that it is not drawn twice running, and the loaded texts, until the
 * language changes.
 */
#include "career/NewsLangConfig.h"

#include "engine/core/Random.h"

#include "career/PlaceholderFill.h"
#include "core/LM.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/TeamsConfigProxy.h"
#include "simulation/StatisticsUtil.h"

#include <functional>

namespace {

// Counts back from the newest record and stops at the first one that fails the test. Goals of 1,
// 0, 2, 1, oldest first, make a scoring streak of 2. Without records the streak is 0.
int streak(const LeagueStatusVO& vo, const std::function<bool(const RoundRecords&)>& test) {
    int n = 0;
    for (auto it = vo.records.rbegin(); it != vo.records.rend() && test(*it); ++it) ++n;
    return n;
}

std::string newsTeamName(const World& world, int id, const LeagueStatusVO& vo) {
    TeamVOPtr t = world.teams.getTeamVOByID(id, &vo);
    return t ? t->name : std::string();
}

}  // namespace

NewsLangConfig::NewsLangConfig() {
    LM::onLanguageSwitch([this] { reset(); });
}

NewsLangConfig& NewsLangConfig::instance() {
    static NewsLangConfig c;
    return c;
}

// _lastID is left alone, so a language switch does not let the same news come twice running.
void NewsLangConfig::reset() {
    _root = eng::XmlDoc();
    lang_.clear();
}

// These are the ids that getCandidates can add, 121 having no rule there. Keep the two in step
// when a rule is added or removed.
std::vector<int> NewsLangConfig::newsIds() {
    std::vector<int> ids;
    for (int i = 1; i <= 29; ++i) ids.push_back(i);
    for (int i = 100; i <= 125; ++i)
        if (i != 121) ids.push_back(i);
    return ids;
}

int NewsLangConfig::getGoalRounds(const LeagueStatusVO& vo) {
    return streak(vo, [](const RoundRecords& r) { return r.playerGoals > 0; });
}
int NewsLangConfig::getWinRounds(const LeagueStatusVO& vo) {
    return streak(vo, [](const RoundRecords& r) { return r.points == 3; });
}
int NewsLangConfig::getUnGoalRounds(const LeagueStatusVO& vo) {
    return streak(vo, [](const RoundRecords& r) { return r.playerGoals == 0; });
}
// A draw counts here as well as in getDrawRounds, so one drawn match lengthens both streaks.
int NewsLangConfig::getUnWinRounds(const LeagueStatusVO& vo) {
    return streak(vo, [](const RoundRecords& r) { return r.points != 3; });
}
int NewsLangConfig::getDrawRounds(const LeagueStatusVO& vo) {
    return streak(vo, [](const RoundRecords& r) { return r.points == 1; });
}

std::vector<NewsWithPriority> NewsLangConfig::getCandidates(const World& world, const LeagueStatusVO& vo) const {
    // Once a match is played, exactly one of cg and ucg is above 0, and likewise one of cw and
    // ucw, since each pair tests opposites on the newest record.
    const int cg = getGoalRounds(vo), cw = getWinRounds(vo), ucg = getUnGoalRounds(vo), ucw = getUnWinRounds(vo),
              cd = getDrawRounds(vo);
    const int T = StatisticsUtil::teamOrder(vo);
    const bool TOP = StatisticsUtil::isTopScorer(world, vo), TT = StatisticsUtil::isTopScorerInTeam(vo);
    const int AO = StatisticsUtil::assistOrder(world, vo);
    const int n = static_cast<int>(vo.records.size());
    const RoundRecords* R = n > 0 ? &vo.records.back() : nullptr;
    // A rule that names the last match's figures needs a match: without one they fail every test.
    const bool hasR = R != nullptr;
    const int M = hasR ? R->myTeamGoals - R->opponentGoals : 0;
    const int G = hasR ? R->playerGoals : 0, A = hasR ? R->assist : 0, P = hasR ? R->points : 0;
    const int SG = vo.playerGoals(), r = vo.round;
    // before(0) is the last match and before(1) the one ahead of it. k must be below the number of
    // records; the rules below test n first, and && stops before an index out of range.
    auto before = [&](size_t k) -> const RoundRecords& { return vo.records[vo.records.size() - 1 - k]; };

    std::vector<NewsWithPriority> c;
    // The id is worked out even when the rule fails, so the last branch of a chained choice may
    // name an id that does not apply; it is then dropped here.
    auto add = [&c](bool holds, int id, bool high = false) {
        if (holds) c.emplace_back(id, high);
    };
    // The high-priority rules need no match played, or exactly one. After a first match without a
    // win or a goal none of them holds, and the ordinary rules decide.
    add(n == 0, 1, true);
    add(hasR && n == 1 && P == 3 && G > 0, 2, true);
    add(hasR && P == 3 && G > 0, 3);
    add(hasR && G >= 4, 4);
    add(hasR && G == 3, 5);
    // Only these exact lengths count: a streak of 3 gives id 6, 5 gives 7 and 8 gives 8, while a
    // streak of 4 adds nothing.
    add(cg == 8 || cg == 5 || cg == 3, cg == 8 ? 8 : cg == 5 ? 7 : 6);
    add(hasR && cg > 1 && G > 0 && n > 4 && SG > 4, 9);
    // In round 6 this takes 9 season goals, as 1.5 × 6 is 9.
    add(cg > 1 && r > 5 && static_cast<float>(SG) >= 1.5f * static_cast<float>(r), 10);
    add(cg > 1 && r > 9 && SG >= r, 11);
    add(hasR && P == 3 && G >= 4, 12);
    add(hasR && T == 1 && G > 0 && r > 7, 13);
    add(hasR && cw > 2 && G > 0 && r > 7, 14);
    add(hasR && M > 2 && G > 0 && r > 3, 15);
    // A winning streak of 5 falls between the rules: it is too long for this one and too short for
    // id 21.
    add(hasR && G > 0 && (cw == 4 || cw == 3 || cw == 2), cw == 4 ? 18 : cw == 3 ? 17 : 16);
    // The player scored in the last match after two without a goal.
    add(hasR && G > 0 && n > 5 && before(1).playerGoals == 0 && before(2).playerGoals == 0, 19);
    add(hasR && P == 3 && G > 0, 20);
    add(cw > 5, 21);
    add(cg > 8, 22);
    add(hasR && n > 7 && G > 0 && TOP, 23);
    add(hasR && n > 7 && G == 0 && TOP, 24);
    add(hasR && n > 3 && P == 3 && before(1).points == 0 && before(2).points == 0, 25);
    add(hasR && G > 0 && P == 3, 26);
    add(hasR && n > 4 && !TOP && G > 0 && TT, 27);
    add(hasR && n >= 9 && G > 0 && TT, 28);
    add(hasR && G > 0 && A > 0 && P == 3, 29);
    add(hasR && n == 1 && P == 3 && G == 0, 100, true);
    add(hasR && n == 1 && P != 3 && G > 0, 101, true);
    add(hasR && P != 3 && G > 0, 102);
    add(hasR && P != 3 && G == 0 && n > 1, 103);
    add(hasR && A == 0 && P != 3 && r >= 3 && (ucg == 4 || ucg == 3 || ucg == 2), ucg == 4   ? 106
                                                                                  : ucg == 3 ? 105
                                                                                             : 104);
    add(ucw == 2 && T != 1, 107);
    add(ucw == 3 && T != 1, 108);
    add(ucw == 4 && T != 1, 109);
    add(hasR && P == 1, 110);
    add(hasR && M < -2, 111);
    // With G at 0 the goalless streak is at least 1, so this holds only for the first goalless
    // match after a scoring one, or for a goalless opening match, when it was won.
    add(hasR && P == 3 && ucg <= 1 && G == 0, 112);
    add(hasR && n > 7 && T > 5 && P == 0, 113);
    add(ucw > 4 && T > 5, 114);
    add(ucg > 5, 115);
    add(cd > 1, 116);
    add(hasR && n == 1 && P == 0 && G == 0 && A <= 1, 117);
    add(hasR && P == 1 && R->myTeamGoals == 0 && n > 1, 118);
    // The table check comes last, so it runs only after a defeat with more than 7 matches played.
    add(hasR && n > 7 && P == 0 && StatisticsUtil::isInDegrade(world, vo, vo.myTeam), 119);
    add(hasR && vo.difficulty <= 4 && n > 9 && T > 5 && P != 3, 120);
    add(hasR && n > 1 && P == 3 && G == 0 && A > 0, 122);
    add(hasR && n > 1 && P != 3 && G == 0 && A > 0, 123);
    add(hasR && n > 7 && G == 0 && AO >= 1 && AO <= 3 && A > 0, 124);
    add(hasR && P != 0 && G <= 2 && A >= 3, 125);
    return c;
}

std::optional<std::string> NewsLangConfig::getEnableNews(const World& world, const LeagueStatusVO& vo) {
    const EncounterVO* evo = LeagueSession::hasInstance() ? LeagueSession::instance().evo().get() : nullptr;
    // Leaving here does not touch _lastID, so the news drawn before still counts as the last one
    // at the next league fixture.
    if (!evo || evo->isEvent() || !evo->isLeague()) return std::nullopt;
    std::vector<NewsWithPriority> all = getCandidates(world, vo), high, pool;
    std::erase_if(all, [this](const NewsWithPriority& c) { return c.id == _lastID; });
    // When the last news was the only candidate, this call gives none and forgets it, so the same
    // news can come back on the next call.
    if (all.empty()) {
        _lastID = -1;
        return std::nullopt;
    }
    for (const NewsWithPriority& c : all)
        if (c.highPriority) high.push_back(c);
    // One high-priority candidate is enough to shut out the ordinary ones.
    pool = high.empty() ? all : high;
    // Every candidate of the pool can be drawn, the last one too.
    const NewsWithPriority& pick = pool[static_cast<size_t>(eng::Random::range(0, static_cast<int>(pool.size())))];
    // Stored before the text is fetched, so an id without a text gives no news now and is also
    // left out of the next draw.
    _lastID = pick.id;
    return getStrByID(world, pick.id, vo);
}

std::optional<std::string> NewsLangConfig::getStrByID(const World& world, int id, const LeagueStatusVO& vo) {
    const std::string code = LM::currentLangName();
    // The texts are read again when the language differs from the loaded one, or when nothing is
    // loaded, as after reset().
    if (_root.empty() || lang_ != code) {
        _root = eng::XmlDoc();
        _root.loadResource(RESOURCE_PREFIX + code);
        lang_ = code;
    }
    const std::vector<eng::XmlNode> node = _root.query("News>0>lang" + std::to_string(id) + ">0");
    if (node.empty()) return std::nullopt;
    const std::string text = node.front().text();
    if (text.empty()) return std::nullopt;

    std::map<std::string, std::string> v;
    const RoundRecords* R = vo.records.empty() ? nullptr : &vo.records.back();
    // Before the first match these placeholders get no value at all, while "#1#" below is set to
    // an empty name.
    if (R) {
        v["#g#"] = std::to_string(R->playerGoals);
        v["#ag#"] = std::to_string(vo.playerGoals());
        v["#tg0#"] = std::to_string(R->myTeamGoals);
        v["#tg1#"] = std::to_string(R->opponentGoals);
        v["#a#"] = std::to_string(R->assist);
        v["#ao#"] = std::to_string(StatisticsUtil::assistOrder(world, vo));
    }
    v["#0#"] = newsTeamName(world, vo.myTeam, vo);
    v["#1#"] = R ? newsTeamName(world, R->opponentTeam, vo) : std::string();
    v["#p#"] = vo.myPlayerName;
    v["#age#"] = std::to_string(vo.age());
    // One less than the career's round: in round 6 the text reads 5.
    v["#r#"] = std::to_string(vo.round - 1);
    v["#cw#"] = std::to_string(getWinRounds(vo));
    v["#cg#"] = std::to_string(getGoalRounds(vo));
    v["#ucw#"] = std::to_string(getUnWinRounds(vo));
    v["#ucg#"] = std::to_string(getUnGoalRounds(vo));
    v["#cd#"] = std::to_string(getDrawRounds(vo));
    v["#o#"] = std::to_string(StatisticsUtil::teamOrder(vo));
    return PlaceholderFill::fill(text, v);
}
