// The text table covers the game: every key the code looks up with a literal
// (LM::getText("..."), keyed labels on templates) and every key the data forms
// (shoe buffs, boosts, other goods, language names) has a text in all six
// languages, so no screen ever shows "UD-".
#include "engine/core/Xml.h"
#include "engine/testing/Harness.h"

#include "core/LM.h"
#include "core/data/BoostConfProxy.h"
#include "core/data/ShoesConfProxy.h"
#include "core/data/ShoesVO.h"
#include "progression/OtherItemConProxy.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

/** Where the text after pos is a whole argument made of one string literal (after blanks, and
 *  followed by "," or ")", so not a prefix such as "lang" + id), its contents; else nothing. */
bool literalAt(const std::string& s, size_t pos, std::string& out, size_t* end = nullptr) {
    auto blank = [&](size_t i) { return i < s.size() && (s[i] == ' ' || s[i] == '\n'); };
    while (blank(pos)) ++pos;
    if (pos >= s.size() || s[pos] != '"') return false;
    size_t close = s.find('"', pos + 1);
    if (close == std::string::npos) return false;
    size_t next = close + 1;
    while (blank(next)) ++next;
    if (next >= s.size() || (s[next] != ',' && s[next] != ')')) return false;
    out = s.substr(pos + 1, close - pos - 1);
    if (end) *end = close + 1;
    return true;
}

/** The key literals of one source file: LM::getText("k"...), TText("k") / TText>("k"), and the
 *  menu builders whose second text argument is a key (keyedText, keyedButton, popup). */
std::set<std::string> keysIn(const std::string& src) {
    std::set<std::string> keys;
    auto direct = [&](const std::string& marker) {
        for (size_t p = src.find(marker); p != std::string::npos; p = src.find(marker, p + 1)) {
            std::string k;
            if (literalAt(src, p + marker.size(), k) && !k.empty()) keys.insert(k);
        }
    };
    direct("LM::getText(");
    direct("TText>(");
    direct("TText(");
    for (const std::string marker : {"keyedText(", "keyedButton(", "popup("}) {
        for (size_t p = src.find(marker); p != std::string::npos; p = src.find(marker, p + 1)) {
            // The first argument is an expression, the second the element's name, the third the key.
            size_t comma = src.find(',', p);
            size_t stop = src.find_first_of(";{", p);
            if (comma == std::string::npos || comma > stop) continue;
            std::string name, key;
            size_t after = 0;
            if (!literalAt(src, comma + 1, name, &after)) continue;
            size_t comma2 = src.find(',', after);
            if (comma2 == std::string::npos || comma2 > stop) continue;
            if (literalAt(src, comma2 + 1, key) && !key.empty()) keys.insert(key);
        }
    }
    return keys;
}

/** Every key used by the game's code, with the file that uses it. */
std::map<std::string, std::string> keysInCode() {
    std::map<std::string, std::string> out;
    const fs::path root = TOUCHLINE_SOURCE_DIR;
    for (const char* dir : {"app", "core", "kickscene", "ai", "simulation", "matchday", "career", "progression",
                            "modes", "replay", "services", "debug"}) {
        if (!fs::exists(root / dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root / dir)) {
            if (!e.is_regular_file()) continue;
            const std::string ext = e.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            if (e.path().filename() == "LM.cpp" || e.path().filename() == "LM.h") continue;  // the look-up itself
            std::ifstream in(e.path());
            std::stringstream ss;
            ss << in.rdbuf();
            for (const std::string& k : keysIn(ss.str())) out.emplace(k, fs::relative(e.path(), root).string());
        }
    }
    return out;
}

struct Table {
    /** Language code to text, per key. */
    std::map<std::string, std::map<std::string, std::string>> texts;
    std::vector<std::string> repeated;
};

Table readTable() {
    Table t;
    eng::XmlDoc doc;
    EXPECT_TRUE(doc.loadResource("lang/lang"));
    for (eng::XmlNode entry : doc.query("Langs>0>lang")) {
        const std::string key = entry.queryText("id>0>_text");
        if (t.texts.count(key)) t.repeated.push_back(key);
        auto& langs = t.texts[key];
        for (const std::string& code : LM::LANG_ARR) {
            auto found = entry.query(code + ">0");
            langs[code] = found.empty() ? std::string() : found.front().text();
        }
    }
    return t;
}

}  // namespace

TEST(LangCoverage, TheScannerFindsEveryKindOfKeyUse) {
    const std::string src = R"(LM::getText("a"); LM::getText("b", 1); addComponent<TText>("c"); TText("d");
        keyedText(panel, "name", "e", 30); MenuKit::keyedButton(&x->object(), "btn", "f", kind, size);
        popup(parent, "View", "g", {1, 2}); LM::getText(key); keyedText(p, name, "notAKey"); LM::getText("prefix" + id);)";
    EXPECT_EQ(keysIn(src), (std::set<std::string>{"a", "b", "c", "d", "e", "f", "g"}));
}

TEST(LangCoverage, EveryKeyTheCodeUsesHasATextInEveryLanguage) {
    eng::test::Harness h;
    const Table table = readTable();
    EXPECT_EQ(table.repeated, std::vector<std::string>{}) << "a repeated key hides the earlier entry";
    const auto used = keysInCode();
    EXPECT_GT(used.size(), 20u) << "the scanner found the game's keys";
    for (const auto& [key, file] : used) {
        auto it = table.texts.find(key);
        if (it == table.texts.end()) {
            ADD_FAILURE() << "\"" << key << "\" (used in " << file << ") is not in the text table";
            continue;
        }
        for (const auto& [code, text] : it->second)
            EXPECT_FALSE(text.empty()) << "\"" << key << "\" has no " << code << " text (used in " << file << ")";
    }
    // Every entry is complete, also those only data refers to.
    for (const auto& [key, langs] : table.texts)
        for (const auto& [code, text] : langs) EXPECT_FALSE(text.empty()) << key << " lacks " << code;
}

TEST(LangCoverage, TheTextsTheDataFormsExistInEveryOfferedLanguage) {
    eng::test::Harness h;
    // Shoes: one buff per flag, and plain shoes.
    std::vector<ShoesVO> shoes(1);
    for (bool ShoesVO::*flag : {&ShoesVO::canAim,         &ShoesVO::keeperLoseBall,
                                &ShoesVO::addCoinWhenWin, &ShoesVO::extraTeammate,
                                &ShoesVO::moveFaster,     &ShoesVO::avoidBall,
                                &ShoesVO::defenceBoost,   &ShoesVO::attackBoost,
                                &ShoesVO::noEnergyLimit,  &ShoesVO::defenderRescueMiss,
                                &ShoesVO::kickBullEye,    &ShoesVO::dragTeammate,
                                &ShoesVO::superPower,     &ShoesVO::freeRewind,
                                &ShoesVO::manuSpin,       &ShoesVO::power,
                                &ShoesVO::dribble,        &ShoesVO::drop,
                                &ShoesVO::volly,          &ShoesVO::spin}) {
        ShoesVO s;
        s.*flag = true;
        shoes.push_back(s);
    }
    for (int lang = 0; lang < static_cast<int>(LM::LANG_ARR.size()); ++lang) {
        LM::setCURRENT_LANG(lang);
        for (const ShoesVO& s : shoes) {
            EXPECT_FALSE(s.name().empty())
                << "buff_" << s.buffName() << " in " << LM::LANG_ARR[static_cast<size_t>(lang)];
            EXPECT_FALSE(s.desc().empty()) << "buff_" << s.buffName() << " has a name and a description";
            EXPECT_EQ(s.name().rfind("UD-", 0), std::string::npos) << s.buffName();
        }
        for (const auto& b : BoostConfProxy::instance().itemList())
            EXPECT_EQ(b->name().rfind("UD-", 0), std::string::npos) << "boost " << b->id;
        for (const auto& o : OtherItemConProxy::instance().itemList()) {
            EXPECT_FALSE(o->name().empty()) << "item " << o->id;
            EXPECT_FALSE(o->desc().empty()) << "item " << o->id;
        }
        for (int id = 1; id < static_cast<int>(LM::LANG_ARR.size()); ++id)
            EXPECT_TRUE(LM::hasKey("lang" + std::to_string(id))) << id;
    }
    LM::setCURRENT_LANG(1);
}
