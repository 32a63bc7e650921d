// The news headlines (conf/league/news_<code>): a line for every news id the news rules can pick,
// in every language, holding only the names and figures the news fills (the same as the English;
// none from a match record in the season's first news, before any match), and no copy of the
// English.
#include "engine/core/Xml.h"

#include "career/NewsLangConfig.h"
#include "core/LM.h"
#include "data/TextChecks.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

/** The ids the news rules pick from. */
std::vector<int> newsIds() {
    return NewsLangConfig::newsIds();
}

/** Everything a headline may name. */
const std::set<std::string> FILLS = {"#g#",   "#ag#", "#tg0#", "#tg1#", "#a#",   "#ao#",  "#0#",  "#1#", "#p#",
                                     "#age#", "#r#",  "#cw#",  "#cg#",  "#ucw#", "#ucg#", "#cd#", "#o#"};
/** What only a match record fills: the season's first news (no match yet) leaves them as written. */
const std::set<std::string> FROM_A_MATCH = {"#g#", "#ag#", "#tg0#", "#tg1#", "#a#", "#ao#", "#1#"};
const int BEFORE_ANY_MATCH = 1;

struct NewsFile {
    bool loaded = false;
    std::map<int, std::vector<std::string>> lines;  ///< id -> every text of that element (one expected)
    std::vector<std::string> others;                ///< elements that are no news id
};

NewsFile readNews(const std::string& code) {
    NewsFile f;
    eng::XmlDoc doc;
    f.loaded = doc.loadResource("conf/league/news_" + code);
    std::set<std::string> known;
    for (int id : newsIds()) {
        known.insert("lang" + std::to_string(id));
        for (const eng::XmlNode& n : doc.query("News>0>lang" + std::to_string(id))) f.lines[id].push_back(n.text());
    }
    f.others = textcheck::unknownChildren(doc, "News>0", known);
    return f;
}

std::map<std::string, NewsFile> readAllNews() {
    std::map<std::string, NewsFile> all;
    for (const std::string& code : LM::LANG_ARR) all[code] = readNews(code);
    return all;
}

TEST(NewsTexts, EveryLanguageHasOneHeadlineForEveryNewsId) {
    for (const auto& [code, f] : readAllNews()) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(f.loaded) << "conf/league/news_" << code << " is missing or malformed";
        EXPECT_EQ(f.others, std::vector<std::string>{}) << "elements no news rule picks";
        for (int id : newsIds()) {
            const auto it = f.lines.find(id);
            if (it == f.lines.end()) {
                ADD_FAILURE() << "lang" << id << ": no headline, the card would show none";
                continue;
            }
            EXPECT_EQ(it->second.size(), 1u) << "lang" << id << ": only the first is read";
            EXPECT_FALSE(textcheck::wording(it->second.front()).empty()) << "lang" << id;
        }
    }
}

TEST(NewsTexts, HeadlinesHoldOnlyWhatTheNewsFillsAndTheSameAsEnglish) {
    const auto all = readAllNews();
    const NewsFile& en = all.at("en");
    std::set<std::string> beforeAnyMatch;
    for (const std::string& x : FILLS)
        if (!FROM_A_MATCH.count(x)) beforeAnyMatch.insert(x);
    for (int id : newsIds()) {
        SCOPED_TRACE("lang" + std::to_string(id));
        const auto enLine = en.lines.find(id);
        if (enLine == en.lines.end()) continue;  // reported by the test above
        const std::set<std::string> english = textcheck::placeholdersOf(enLine->second.front()).names;
        for (const auto& [code, f] : all) {
            const auto it = f.lines.find(id);
            if (it == f.lines.end()) continue;
            const std::string& line = it->second.front();
            const textcheck::Placeholders p = textcheck::placeholdersOf(line);
            EXPECT_EQ(p.stray, 0) << code << ": a '#' that opens no name in \"" << line << "\"";
            EXPECT_EQ(textcheck::extra(p.names, id == BEFORE_ANY_MATCH ? beforeAnyMatch : FILLS), "")
                << code << ": \"" << line << "\"";
            EXPECT_EQ(p.names, english) << code << ": \"" << line << "\"";
        }
    }
}

TEST(NewsTexts, EveryLanguageIsWrittenInItsOwnWords) {
    const auto all = readAllNews();
    std::set<std::string> english;
    for (const auto& [id, lines] : all.at("en").lines)
        for (const std::string& line : lines) english.insert(textcheck::wording(line));
    for (const auto& [code, f] : all)
        for (const auto& [id, lines] : f.lines)
            for (const std::string& line : lines) {
                if (code != "en") {
                    EXPECT_FALSE(textcheck::copiesEnglish(line, english)) << code << " lang" << id << ": " << line;
                }
                EXPECT_EQ(textcheck::foreignToVariety(code, line), "") << code << " lang" << id << ": " << line;
            }
}

}  // namespace
