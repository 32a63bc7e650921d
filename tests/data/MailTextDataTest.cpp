// The inbox texts (conf/league/mails): every mail type has a title and a body in every language,
// each holds only the names and numbers the inbox fills for that mail (the same as the English),
// and no language copies the English.
#include "engine/core/Xml.h"

#include "core/LM.h"
#include "core/career/MailVO.h"
#include "data/TextChecks.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

/** What a mail carries beyond the club and the player, by what its rule sends and the inbox
 *  fills: coins ("#c#", elsewhere it would read 0), an item ("#i#"), a cup and the placing in it
 *  ("#cup#", "#order#"), the player's nation ("#nation#"), the level of the call-up ("#level#"). */
enum Carries { NOTHING = 0, COINS = 1, ITEM = 2, CUP = 4, NATION = 8, LEVEL = 16 };

// Ties a mail type to the extras its text may name. `carries` is an OR of Carries bits, so COINS |
// CUP is 5 and ITEM | NATION | LEVEL is 26; fills() turns the bits back into placeholder names.
struct MailKind {
    std::string type;
    int carries;
};

// The reference the tests hold the shipped file against, in both directions: a type listed here
// but absent from the file fails, and so does a type in the file that has no row here. A new mail
// type therefore needs its row, with the right extras, together with its text.
const std::vector<MailKind> MAIL_KINDS = {
    {MailVO::CLUB_NEW_JOIN, NOTHING},
    {MailVO::CLUB_HALF_CHAMPION, COINS},
    {MailVO::CLUB_OWN_SCORER, COINS},
    {MailVO::CLUB_HAT_TRICK, COINS},
    {MailVO::CLUB_WIN_3, COINS},
    {MailVO::CLUB_WIN_5, COINS},
    {MailVO::CLUB_WIN_10, COINS},
    {MailVO::CLUB_LOSE_3, NOTHING},
    {MailVO::CLUB_LOSE_5, NOTHING},
    {MailVO::CLUB_POOR_PERFORMENCE, COINS},
    {MailVO::CLUB_GOOD_PERFORMENCE, COINS},
    {MailVO::CLUB_GREAT_PERFORMENCE, COINS},
    {MailVO::CLUB_AMAZING_PERFORMENCE, COINS},
    {MailVO::CLUB_PERFECT_PERFORMENCE, COINS},
    {MailVO::SET_EXPECT_TEAM, NOTHING},
    {MailVO::FREE_SHOES, ITEM},
    {MailVO::FREE_ENERGY, NOTHING},
    {MailVO::FREE_GEMS, NOTHING},
    {MailVO::ITEM_EXPIRE, NOTHING},
    {MailVO::REVIEW, COINS},
    {MailVO::CLUB_STAR_MAN_5, COINS},
    {MailVO::CLUB_STAR_MAN_10, COINS},
    {MailVO::CLUB_STAR_MAN_20, COINS},
    {MailVO::BEST_PLAYER, COINS},
    {MailVO::CUP_CHAMPION_LEAGUE, CUP},
    {MailVO::CUP_CHAMPION_NATION, CUP},
    {MailVO::CUP_END_NATION, COINS | CUP},
    {MailVO::CUP_END_LEAGUE, COINS | CUP},
    {MailVO::JOIN_NATIONAL_TEAM, NATION},
    {MailVO::JOIN_WC_CONDITION, ITEM | NATION | LEVEL},
};

// Returns a pointer into MAIL_KINDS, which stays valid because that vector is const, or null for a
// type that has no row. Callers must check for null before reading `carries`.
const MailKind* kindOf(const std::string& type) {
    for (const MailKind& k : MAIL_KINDS)
        if (k.type == type) return &k;
    return nullptr;
}

/** The names and numbers the inbox fills in a mail's title or body. */
std::set<std::string> fills(const MailKind& kind, bool title) {
    std::set<std::string> out = {"#t#"};
    if (kind.carries & COINS) out.insert("#c#");
    if (kind.carries & ITEM) out.insert("#i#");
    // A title may name only the club, the coins and the item; everything added below is for the
    // body alone. For CUP_END_NATION (COINS | CUP) the title may hold #t# and #c#, the body also
    // #p#, #cup# and #order#.
    if (title) return out;
    out.insert("#p#");
    if (kind.carries & CUP) out.insert({"#cup#", "#order#"});
    if (kind.carries & NATION) out.insert("#nation#");
    if (kind.carries & LEVEL) out.insert("#level#");
    return out;
}

/** One language's text of one mail as the inbox splits it. */
struct MailText {
    // Tells a language element that is missing from one that is there but empty; both would
    // otherwise give the same empty title and body.
    bool present = false;
    int bars = 0;
    std::string title, body;
};

struct MailFile {
    bool loaded = false;
    std::vector<std::string> types;                                ///< in file order
    std::map<std::string, std::map<std::string, MailText>> texts;  ///< type -> language -> text
};

// Parses the resource anew on each call, so the tests share no state. A failed load is only
// recorded in `loaded`; the first test is the one that asserts on it.
MailFile readMailFile() {
    MailFile f;
    eng::XmlDoc doc;
    f.loaded = doc.loadResource("conf/league/mails");
    for (const eng::XmlNode& mail : doc.query("Mails>0>mail")) {
        const std::string type = mail.queryText("type>0>_text");
        // Repeated types stay in this list, while in `texts` a later mail overwrites the earlier
        // one. The list is thus the only place where a duplicate can still be counted.
        f.types.push_back(type);
        for (const std::string& code : LM::LANG_ARR) {
            MailText t;
            const auto found = mail.query(code + ">0");
            t.present = !found.empty();
            const std::string text = t.present ? found.front().text() : std::string();
            // The first bar splits the text and further bars stay in the body: "A|B|C" gives title
            // "A", body "B|C" and two bars. With no bar the whole text becomes the title and the
            // body is empty.
            const size_t bar = text.find('|');
            for (char c : text) t.bars += c == '|';
            t.title = text.substr(0, bar);
            t.body = bar == std::string::npos ? std::string() : text.substr(bar + 1);
            f.texts[type][code] = t;
        }
    }
    return f;
}

TEST(MailTexts, EveryTypeHasOneMailWithATitleAndABodyInEveryLanguage) {
    const MailFile f = readMailFile();
    ASSERT_TRUE(f.loaded) << "conf/league/mails is missing or malformed";
    std::map<std::string, int> count;
    for (const std::string& t : f.types) ++count[t];
    // Looking up a type the file lacks inserts it with a count of 0, so a missing mail fails the
    // same check as a doubled one. The entries added this way do not disturb the next loop, since
    // kindOf() knows them all.
    for (const MailKind& k : MAIL_KINDS)
        EXPECT_EQ(count[k.type], 1) << k.type << ": a later mail of a type replaces the earlier";
    for (const auto& [t, n] : count) EXPECT_NE(kindOf(t), nullptr) << "\"" << t << "\" is no mail type";
    for (const auto& [type, langs] : f.texts)
        for (const auto& [code, text] : langs) {
            SCOPED_TRACE(type + " " + code);
            // ASSERT leaves the whole test, so after the first missing text no further mail or
            // language is checked in that run.
            ASSERT_TRUE(text.present) << "no text: the inbox would show nothing";
            EXPECT_EQ(text.bars, 1) << "\"title|body\": one bar";
            // wording() drops placeholders and punctuation, so a title of just "#t#!" counts as
            // empty here.
            EXPECT_FALSE(textcheck::wording(text.title).empty());
            EXPECT_FALSE(textcheck::wording(text.body).empty());
        }
}

TEST(MailTexts, TextsHoldWhatTheInboxFillsForTheirMailAndTheSameAsEnglish) {
    const MailFile f = readMailFile();
    for (const auto& [type, langs] : f.texts) {
        const auto en = langs.find("en");
        const MailKind* kind = kindOf(type);
        // Each type gets an entry for every code in LM::LANG_ARR, even when its element is
        // missing. An absent English text therefore does not skip the mail: it yields empty name
        // sets, and translations that hold placeholders then fail.
        if (en == langs.end() || !kind) continue;  // reported by the test above
        const std::set<std::string> enTitle = textcheck::placeholdersOf(en->second.title).names;
        const std::set<std::string> enBody = textcheck::placeholdersOf(en->second.body).names;
        for (const auto& [code, text] : langs) {
            SCOPED_TRACE(type + " " + code);
            const textcheck::Placeholders title = textcheck::placeholdersOf(text.title);
            const textcheck::Placeholders body = textcheck::placeholdersOf(text.body);
            EXPECT_EQ(title.stray + body.stray, 0) << "a '#' that opens no name";
            EXPECT_EQ(textcheck::extra(title.names, fills(*kind, true)), "") << text.title;
            EXPECT_EQ(textcheck::extra(body.names, fills(*kind, false)), "") << text.body;
            // extra() reports only names that are not allowed, so a translation that drops "#c#"
            // passes it. Equality with the English catches the dropped name too.
            EXPECT_EQ(title.names, enTitle) << text.title;
            EXPECT_EQ(body.names, enBody) << text.body;
        }
    }
}

TEST(MailTexts, EveryLanguageIsWrittenInItsOwnWords) {
    const MailFile f = readMailFile();
    // Wordings of all mails go into one set before any comparison, so a translation that repeats
    // the English of a different mail is caught as well.
    std::set<std::string> english;
    for (const auto& [type, langs] : f.texts) {
        const auto en = langs.find("en");
        if (en == langs.end()) continue;
        english.insert(textcheck::wording(en->second.title));
        english.insert(textcheck::wording(en->second.body));
    }
    for (const auto& [type, langs] : f.texts)
        for (const auto& [code, text] : langs)
            for (const std::string& part : {text.title, text.body}) {
                // English is left out because it would always match its own wording.
                if (code != "en") {
                    EXPECT_FALSE(textcheck::copiesEnglish(part, english)) << type << " " << code << ": " << part;
                }
                // Runs for every code, but foreignToVariety() has rules for "zh", "cn" and "pt"
                // only and returns "" for the rest.
                EXPECT_EQ(textcheck::foreignToVariety(code, part), "") << type << " " << code << ": " << part;
            }
}

}  // namespace
