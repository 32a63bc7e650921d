#pragma once
// Checks shared by the data tests of the game's written texts (commentary, mails, news): which
// placeholders a text holds, whether it copies an English text, and whether a language's text
// is written in that language's own script and variety.

#include "engine/core/Xml.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace textcheck {

/** The placeholders of a text ("#p#", "#0#", "#cup#": lower-case letters and digits between two
 *  '#'), and in `stray` every '#' that opens none (a typo such as "#p" or "# p#"). */
struct Placeholders {
    std::set<std::string> names;
    int stray = 0;
};

inline Placeholders placeholdersOf(const std::string& text) {
    Placeholders out;
    size_t i = 0;
    while ((i = text.find('#', i)) != std::string::npos) {
        size_t close = text.find('#', i + 1);
        bool ok = close != std::string::npos && close > i + 1;
        for (size_t k = i + 1; ok && k < close; ++k) {
            const unsigned char c = static_cast<unsigned char>(text[k]);
            ok = std::islower(c) || std::isdigit(c);
        }
        if (!ok) {
            ++out.stray;
            i += 1;
            continue;
        }
        out.names.insert(text.substr(i, close - i + 1));
        i = close + 1;
    }
    return out;
}

/** The placeholders of a that b lacks, written "#x# #y#" ("" when none). */
inline std::string extra(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::string out;
    for (const std::string& p : a)
        if (!b.count(p)) out += (out.empty() ? "" : " ") + p;
    return out;
}

/** The text with its placeholders, blanks and punctuation taken out, lower-cased: what is left
 *  is the wording, names aside. Bytes of multi-byte characters are kept as they are. */
inline std::string wording(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#') {
            size_t close = text.find('#', i + 1);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80 && !std::isalnum(c)) continue;
        out += static_cast<char>(c < 0x80 ? std::tolower(c) : c);
    }
    return out;
}

/** Whether the text reads like one of the English texts: the same wording once names are set
 *  aside (a text made of names and punctuation only copies nothing). */
inline bool copiesEnglish(const std::string& text, const std::set<std::string>& englishWordings) {
    const std::string w = wording(text);
    const bool hasLetters = std::any_of(w.begin(), w.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
    });
    return hasLetters && englishWordings.count(w) > 0;
}

/** The names of the elements under the first element at rootPath that are not in known: what
 *  the game's readers, which look elements up by name, would silently pass over. */
inline std::vector<std::string> unknownChildren(const eng::XmlDoc& doc, const std::string& rootPath,
                                                const std::set<std::string>& known) {
    std::vector<std::string> out;
    for (const eng::XmlNode& root : doc.query(rootPath))
        for (const eng::XmlNode& child : root.children())
            if (!known.count(child.name())) out.push_back(child.name());
    return out;
}

/** The UTF-8 characters of a text. */
inline std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

/** Common characters that only Simplified Chinese writes (Traditional writes another form). */
inline const std::string SIMPLIFIED_ONLY =
    "这们个来说门场赛队进过会时对还开关问间见现传点脚头边从员动胜败输赢际线经给终结绝统红级网奖长张强军阵卫击罚"
    "区机气变让实宝将导练带错离难飞体岁号与为无东车马龙锋记读请谢赞谁转轮连运远选达换抢断双单战欢观吗样极压护挡"
    "拦满热争独环画当发尽盘确稳节联声脑华处补训证评试该认论议负费资赏质赶轻较载办医钟铁闪阳随虽电灵顺领题愿风飘"
    "惊验丽龄礼获币钻杂劳绩戏装备涨数历优励称爱义邻围团坛坏梦奋层态忆悬怀拥敌斩暂条弃荣归杀灾灯营狮疗监码积穷笔"
    "签纪约纯纸细组络绿维紧总继续罢听职脸兴举艰兰亏术复万么冲几价";

/** Common characters that only Traditional Chinese writes (Simplified writes another form). */
inline const std::string TRADITIONAL_ONLY =
    "這們個來說門場賽隊進過會時對還開關問間見現傳點腳頭邊從員動勝敗輸贏際線經給終結絕統紅級網獎長張強軍陣衛擊罰"
    "區機氣變讓實寶將導練帶錯離難飛體歲號與為無東車馬龍鋒記讀請謝讚誰轉輪連運遠選達換搶斷雙單戰歡觀嗎樣極壓護擋"
    "攔滿熱爭獨環畫當發盡盤確穩節聯聲腦華處補訓證評試該認論議負費資賞質趕輕較載辦醫鐘鐵閃陽隨雖電靈順領題願風飄"
    "驚驗麗齡禮獲幣鑽雜勞績戲裝備漲數歷優勵稱愛義鄰圍團壇壞夢奮層態憶懸懷擁敵斬暫條棄榮歸殺災燈營獅療監碼積窮筆"
    "簽紀約純紙細組絡綠維緊總繼續罷聽職臉興舉艱蘭虧術後裡臺髮鬥幹隻準葉雲範劃係幾價麵鬆衝複復盃萬麼";

/** Words of European Portuguese that Brazilian Portuguese says otherwise (time, gol, goleiro,
 *  gramado, torcedores, tela, celular, usuário, atacante). */
inline const std::vector<std::string> EUROPEAN_PORTUGUESE = {
    "equipa",  "equipas", "golo",      "golos",      "guarda-redes", "relvado",          "baliza",
    "adeptos", "ecrã",    "telemóvel", "utilizador", "avançado",     "marcador de golos"};

/** What in a text does not belong to the language with that code ("zh" Traditional Chinese, "cn"
 *  Simplified Chinese, "pt" Brazilian Portuguese): the first such character or word, else "". */
inline std::string foreignToVariety(const std::string& code, const std::string& text) {
    if (code == "zh" || code == "cn") {
        const std::string& banned = code == "zh" ? SIMPLIFIED_ONLY : TRADITIONAL_ONLY;
        for (const std::string& ch : characters(text))
            if (ch.size() > 1 && banned.find(ch) != std::string::npos) return ch;
        return {};
    }
    if (code == "pt") {
        std::string lower;
        for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto letter = [&](size_t i) {
            if (i >= lower.size()) return false;
            const unsigned char c = static_cast<unsigned char>(lower[i]);
            return std::isalpha(c) || c >= 0x80 || c == '-';
        };
        for (const std::string& word : EUROPEAN_PORTUGUESE)
            for (size_t p = lower.find(word); p != std::string::npos; p = lower.find(word, p + 1))
                if ((p == 0 || !letter(p - 1)) && !letter(p + word.size())) return word;
    }
    return {};
}

}  // namespace textcheck
