#pragma once
// The mail texts, loaded on first use.

#include "engine/core/Xml.h"

#include "career/MailStrVO.h"
#include "core/data/World.h"

#include <map>
#include <string>

class LeagueStatusVO;

/**
 * Lazy singleton over the mail texts "conf/league/mails": per mail type a title and a body in every
 * language, filled with the career's names and numbers when a mail is shown (so they follow the
 * career as it is then, not as it was when the mail came). reset() (the language switch) makes the
 * next look-up read the texts again. Main thread.
 */
class MailConfProxy {
public:
    static constexpr const char* RESOURCE = "conf/league/mails";
    /** What an empty text shows as title and body. */
    static constexpr const char* UNDEFINED = "undefined";
    /** The language whose text stands in when the current one has none for a type. */
    static constexpr const char* FALLBACK_LANG = "en";

    static MailConfProxy& instance();
    /** Reads the texts: one MailStrVO per type (a later mail of a type replaces an earlier one); an
     *  empty text reads "undefined"; a text without "|" (logged) is title and body both. */
    void setSource();
    /** Reads the texts from XML text instead of the resource (tests); reset() goes back to it. */
    void loadFromText(const std::string& xml);
    void reset() {
        _dic.clear();
        loaded_ = false;
    }
    bool loaded() const { return loaded_; }
    /** The texts by type, read first when needed. */
    const std::map<std::string, MailStrVO>& dic();

    /** The title in the current language with the club (team > 0, under the name the user gave it
     *  when it is career's own club), the coins and the item (item > 0) filled; an unknown type logs
     *  an error and reads "undefined". */
    std::string getMailTitleByType(const World& world, const LeagueStatusVO& career, const std::string& type, int team,
                                   int coin, int item);
    /** The body in the current language, filled as the title and with career's player name; the cup
     *  mails name the first cup the club (or national team) plays this season and its placing there,
     *  the national-team mails the player's nation, the call-up challenge the level it needs. */
    std::string getMailStrByType(const World& world, const LeagueStatusVO& career, const std::string& type, int team,
                                 int coin, int item);

private:
    /** The one instance; it follows every language switch (LM::onLanguageSwitch). */
    MailConfProxy();
    void read(const eng::XmlDoc& doc);
    /** The text of the current language (else the fallback's, else "undefined"). */
    std::string textOf(const std::string& type, bool title);
    std::map<std::string, std::string> titleValues(const World& world, const LeagueStatusVO& career, int team, int coin,
                                                   int item) const;

    std::map<std::string, MailStrVO> _dic;
    bool loaded_ = false;
};
