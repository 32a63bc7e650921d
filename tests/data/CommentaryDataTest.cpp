// The live match commentary of every language: each kind of line a message draws from has lines
// to draw, each line holds only the names its message fills (and the same names in every
// language), and no language copies the English lines.
#include "engine/core/Log.h"
#include "engine/core/Xml.h"

#include "core/LM.h"
#include "data/TextChecks.h"
#include "matchday/MatchLangConfProxy.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

/** One kind of commentary line: its element in the file and the names its message fills. */
struct Kind {
    int number;
    const char* element;
    std::set<std::string> fills;
};

// Chance lines name the attacking (#0#) and defending (#1#) teams and a player (#p#); goal lines
// name no player (the row shows the scorer beside them); start and end lines name the home (#0#)
// and away (#1#) teams only. Kind 8 is read but no message draws from it.
const std::set<std::string> CHANCE = {"#0#", "#1#", "#p#"};
const std::set<std::string> TEAMS = {"#0#", "#1#"};
const std::vector<Kind> KINDS = {
    {0, "attack", CHANCE},
    {1, "preShoot", CHANCE},
    {2, "shoot", CHANCE},
    {3, "shootResultGoal", CHANCE},
    {4, "shootResultLose", CHANCE},
    {5, "penaltyShoot", CHANCE},
    {6, "penaltyGoal", TEAMS},
    {7, "penaltyLose", CHANCE},
    {8, "freekickShoot", CHANCE},
    {9, "preShootForPenalty", CHANCE},
    {10, "preShotForFreeKick", CHANCE},
    {11, "shootResultLoseForPlayer", CHANCE},
    {12, "matchStart1", TEAMS},
    {13, "matchStart2", TEAMS},
    {14, "firstHalfEnd", TEAMS},
    {15, "secondHalfEnd", TEAMS},
    {16, "goal", TEAMS},
    {17, "preShotForCornor", CHANCE},
    {18, "passResultSucess", CHANCE},
    {19, "passResultFail", CHANCE},
    {20, "dribbleResultSucess", CHANCE},
    {21, "dribbleResultFail", CHANCE},
    {22, "preDribble", CHANCE},
    {23, "prePass", CHANCE},
    {24, "EXStart", TEAMS},
    {25, "EXEnd", TEAMS},
    {26, "sheild", CHANCE},
    {27, "matchEnd", TEAMS},
};

/** The lines of every kind of one language's file, read by the element paths the commentary
 *  reader uses; `others` lists the elements under the root that are no kind. */
struct Commentary {
    bool loaded = false;
    std::map<std::string, std::vector<std::string>> lines;
    std::vector<std::string> others;
};

Commentary read(const std::string& code) {
    Commentary c;
    eng::XmlDoc doc;
    c.loaded = doc.loadResource("conf/league/matchLang_" + code);
    for (const Kind& k : KINDS)
        for (const eng::XmlNode& n : doc.query(std::string("MatchLang>0>") + k.element + ">0>lang"))
            c.lines[k.element].push_back(n.text());
    std::set<std::string> names;
    for (const Kind& k : KINDS) names.insert(k.element);
    c.others = textcheck::unknownChildren(doc, "MatchLang>0", names);
    return c;
}

std::map<std::string, Commentary> readAll() {
    std::map<std::string, Commentary> all;
    for (const std::string& code : LM::LANG_ARR) all[code] = read(code);
    return all;
}

TEST(Commentary, TheCommentaryReaderFindsTheFileOfEveryLanguage) {
    for (int id = 0; id < static_cast<int>(LM::LANG_ARR.size()); ++id) {
        LM::setCURRENT_LANG(id);
        eng::Log::Capture cap;
        MatchLangConfProxy::instance().setSource();
        EXPECT_EQ(MatchLangConfProxy::instance().loadedLang(), LM::LANG_ARR[static_cast<size_t>(id)]);
        EXPECT_FALSE(MatchLangConfProxy::instance().doc().empty()) << LM::currentLangName();
        EXPECT_TRUE(cap.warnings().empty()) << LM::currentLangName();
    }
    LM::setCURRENT_LANG(1);
    MatchLangConfProxy::instance().setSource();
}

TEST(Commentary, EveryLanguageHasAtLeastThreeDistinctLinesOfEveryKind) {
    for (const auto& [code, c] : readAll()) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(c.loaded) << "conf/league/matchLang_" << code << " is missing or malformed";
        EXPECT_EQ(c.others, std::vector<std::string>{}) << "an element no kind reads (a misspelt kind?)";
        for (const Kind& k : KINDS) {
            const auto it = c.lines.find(k.element);
            const std::vector<std::string> lines = it == c.lines.end() ? std::vector<std::string>{} : it->second;
            EXPECT_GE(lines.size(), 3u) << k.number << " " << k.element;
            std::set<std::string> seen;
            for (const std::string& line : lines) {
                EXPECT_FALSE(textcheck::wording(line).empty()) << k.element << ": an empty line";
                EXPECT_TRUE(seen.insert(line).second) << k.element << ": \"" << line << "\" twice";
            }
        }
    }
}

TEST(Commentary, LinesHoldOnlyTheNamesTheirMessageFillsAndTheSameInEveryLanguage) {
    const auto all = readAll();
    for (const Kind& k : KINDS) {
        SCOPED_TRACE(k.element);
        std::map<std::string, std::set<std::string>> used;  // language -> names its lines of k use
        for (const auto& [code, c] : all) {
            const auto it = c.lines.find(k.element);
            if (it == c.lines.end()) continue;
            for (const std::string& line : it->second) {
                const textcheck::Placeholders p = textcheck::placeholdersOf(line);
                EXPECT_EQ(p.stray, 0) << code << ": a '#' that opens no name in \"" << line << "\"";
                EXPECT_EQ(textcheck::extra(p.names, k.fills), "") << code << ": \"" << line << "\"";
                used[code].insert(p.names.begin(), p.names.end());
            }
        }
        const std::set<std::string> english = used["en"];
        for (const auto& [code, names] : used)
            EXPECT_EQ(names, english) << code << " names other teams or players than English";
    }
}

TEST(Commentary, EveryLanguageIsWrittenInItsOwnWords) {
    const auto all = readAll();
    std::set<std::string> english;
    for (const auto& [kind, lines] : all.at("en").lines)
        for (const std::string& line : lines) english.insert(textcheck::wording(line));
    for (const auto& [code, c] : all) {
        for (const auto& [kind, lines] : c.lines)
            for (const std::string& line : lines) {
                if (code != "en") {
                    EXPECT_FALSE(textcheck::copiesEnglish(line, english))
                        << code << " " << kind << ": \"" << line << "\"";
                }
                EXPECT_EQ(textcheck::foreignToVariety(code, line), "") << code << " " << kind << ": \"" << line << "\"";
            }
    }
}

}  // namespace
