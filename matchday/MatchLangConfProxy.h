#pragma once
// The match commentary of the current language: one list of lines per kind
// of line, read from "conf/league/matchLang_<code>", and the drawing of one
// line with its names filled in.

#include "engine/core/Xml.h"

#include "core/data/World.h"

#include <array>
#include <string>
#include <vector>

class LeagueStatusVO;

/**
 * Lazy singleton holding the commentary lines of the current language (reloaded by setSource when the
 * language changes). A missing file falls back to the English one, an empty list gives an empty line;
 * both with a warning. Main thread.
 */
class MatchLangConfProxy {
public:
    // Kinds of line, the index into allLangs.
    static constexpr int ATTACK = 0, PRE_SHOOT = 1, SHOOT = 2, SHOOT_GOAL = 3, SHOOT_LOSE = 4, PENALTY_SHOOT = 5,
                         PENALTY_GOAL = 6, PENALTY_LOSE = 7, FREEKICK_SHOOT = 8, PRE_SHOOT_FOR_PENALTY = 9,
                         PRE_SHOOT_FOR_FREEKICK = 10, PLAYER_SHOOT_LOSE = 11, MATCH_START1 = 12, MATCH_START2 = 13,
                         FIRST_HALF_END = 14, SECOND_HALF_END = 15, GOAL = 16, CORNOR = 17, PASS_SUCESS = 18,
                         PASS_FAIL = 19, DRIBBLE_SUCESS = 20, DRIBBLE_FAIL = 21, PRE_DRIBBLE = 22, PRE_PASS = 23,
                         ET_START = 24, ET_END = 25, SHEILD = 26, MATCH_END = 27;
    static constexpr int KIND_COUNT = 28;
    /** The file's element of each kind, in kind order. */
    static const std::array<const char*, KIND_COUNT> ELEMENTS;

    static MatchLangConfProxy& instance();
    /** Empties the 28 lists and refills them from the current language's file. */
    void setSource();
    /** Empties the lists and refills them from a commentary text (tests and tools). */
    void setSourceText(const std::string& xml);
    /** One line of a kind drawn with the engine generator: "#0#" the name of attackTeam, "#1#" of
     *  defenceTeam (an id of 0 or less gives ""; career's own club under the name the user gave it),
     *  "#p#" the player. */
    std::string getLang(const World& world, const LeagueStatusVO* career, int type, int attackTeam, int defenceTeam,
                        const std::string& playerName);

    /** The lines of every kind, in kind order. */
    const std::array<std::vector<std::string>, KIND_COUNT>& allLangs() const { return allLangs_; }
    const std::vector<std::string>& attackLangs() const { return allLangs_[ATTACK]; }
    /** The language code of the loaded lines ("" before the first load). */
    const std::string& loadedLang() const { return lang_; }
    /** The file as read. */
    const eng::XmlDoc& doc() const { return doc_; }

    /** A team's display name; "" for an id of 0 or less or an unknown team. */
    static std::string teamName(const World& world, int id, const LeagueStatusVO* career);

private:
    /** The one instance; it reloads on every language switch (LM::onLanguageSwitch). */
    MatchLangConfProxy();
    void readLists();
    std::array<std::vector<std::string>, KIND_COUNT> allLangs_;
    eng::XmlDoc doc_;
    std::string lang_;
    bool loaded_ = false;
};
