#pragma once
// The round-end news: which headline fits the player's form, and its text.

#include "engine/core/Xml.h"

#include "career/NewsWithPriority.h"
#include "core/data/World.h"

#include <optional>
#include <string>
#include <vector>

class LeagueStatusVO;

/**
 * Lazy singleton over the news rules and the headlines of the current language
 * ("conf/league/news_" + code). After a league match the rules offer every headline that fits the
 * season's league records, the player's streaks and the table; one is drawn (the first-match and
 * other high-priority lines alone when there are any), never the line drawn last, and filled with
 * names and numbers in one pass. reset() (the language switch) makes the next look-up read the
 * headlines again. Main thread.
 */
class NewsLangConfig {
public:
    static constexpr const char* RESOURCE_PREFIX = "conf/league/news_";

    static NewsLangConfig& instance();
    void reset();
    /** The headlines are read (in the language loaded). */
    bool loaded() const { return !_root.empty(); }

    /** A headline for the career after its last match; none when the last match was not a league
     *  match (the last line drawn is then kept), or no candidate is left (the last line is then
     *  forgotten, so it may come next time). */
    std::optional<std::string> getEnableNews(const World& world, const LeagueStatusVO& vo);
    /** Every headline that fits the career after a league match, in rule order. */
    std::vector<NewsWithPriority> getCandidates(const World& world, const LeagueStatusVO& vo) const;
    /** The headline of a news id, filled from the career; none when the headlines lack it. */
    std::optional<std::string> getStrByID(const World& world, int id, const LeagueStatusVO& vo);
    /** Every id the rules can offer: 1 to 29 and 100 to 125, without 121. */
    static std::vector<int> newsIds();
    /** The id of the last headline drawn; -1 before one or when none was left. */
    int lastID() const { return _lastID; }

    // Streaks over the season's league records, from the newest back while the test holds.
    static int getGoalRounds(const LeagueStatusVO& vo);
    static int getWinRounds(const LeagueStatusVO& vo);
    static int getUnGoalRounds(const LeagueStatusVO& vo);
    static int getUnWinRounds(const LeagueStatusVO& vo);
    static int getDrawRounds(const LeagueStatusVO& vo);

private:
    /** The one instance; it follows every language switch (LM::onLanguageSwitch). */
    NewsLangConfig();
    int _lastID = -1;
    eng::XmlDoc _root;
    std::string lang_;  ///< the language _root was read in
};
