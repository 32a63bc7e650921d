// The checks the text data tests rely on find what they look for (a checker that finds nothing
// would pass every file).
#include "data/TextChecks.h"

#include <gtest/gtest.h>

namespace {

TEST(TextChecks, PlaceholdersAndStrayMarks) {
    struct Case {
        const char* text;
        std::set<std::string> names;
        int stray;
    };
    // After a '#' that opens no name the scan moves on by one character, so the would-be closing
    // mark is judged again. In "# p# scores" the blank spoils the first mark and the second finds
    // no partner, which makes two; "a ## b" also gives two because the name between the marks is
    // empty.
    const Case cases[] = {
        {"#p# scores for #0#!", {"#p#", "#0#"}, 0},
        {"#cup#: #order# (#c# coins)", {"#cup#", "#order#", "#c#"}, 0},
        {"#p scores", {}, 1},
        {"# p# scores", {}, 2},
        {"No. #o#, #ucg# games", {"#o#", "#ucg#"}, 0},
        {"a ## b", {}, 2},
        {"#P# upper case", {}, 2},
    };
    for (const Case& c : cases) {
        const textcheck::Placeholders p = textcheck::placeholdersOf(c.text);
        EXPECT_EQ(p.names, c.names) << c.text;
        EXPECT_EQ(p.stray, c.stray) << c.text;
    }
}

TEST(TextChecks, CopiesOfTheEnglishAreFoundNamesAside) {
    // The first wording is "goalfor", the second is empty. The empty entry is there on purpose:
    // "#p#!" below also reduces to nothing and would match it if copiesEnglish() did not require
    // letters.
    const std::set<std::string> english = {textcheck::wording("Goal for #0#!"), textcheck::wording("#p#!")};
    EXPECT_TRUE(textcheck::copiesEnglish("Goal for #1# !", english));
    EXPECT_TRUE(textcheck::copiesEnglish("goal FOR #0#", english));
    EXPECT_FALSE(textcheck::copiesEnglish("¡Gol de #0#!", english));
    EXPECT_FALSE(textcheck::copiesEnglish("#p#!", english)) << "names alone copy nothing";
    EXPECT_FALSE(textcheck::copiesEnglish("進球！#0#！", english));
}

TEST(TextChecks, ForeignScriptsAndVarietiesAreFound) {
    struct Case {
        const char* code;
        const char* text;
        const char* found;
    };
    // Portuguese words count only when they stand alone: "equipamento" contains "equipa", but the
    // letter after it rules the match out. The "es" row shows that the same word passes under
    // another code.
    const Case cases[] = {
        {"zh", "#p#射門！球進了！", ""},
        {"zh", "#p#射门！", "门"},
        {"cn", "#p#射门！球进了！", ""},
        {"cn", "球進了", "進"},
        {"pt", "O goleiro do #1# defende, e o time comemora o gol.", ""},
        {"pt", "A equipa marca um golo!", "equipa"},
        {"pt", "O guarda-redes defende.", "guarda-redes"},
        {"pt", "Novo equipamento para a temporada.", ""},
        {"es", "La equipa", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textcheck::foreignToVariety(c.code, c.text), c.found) << c.code << " " << c.text;
}

}  // namespace
