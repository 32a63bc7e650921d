#pragma once
// The naming styles of the world: how players, towns and clubs of a nation
// are called. Every name is put together from these parts, so no real club
// or player is named.

#include "tools/worldgen/Rand.h"

#include <string>
#include <vector>

namespace worldgen {

/** One naming style. */
struct Culture {
    std::string key;
    /** Surnames: a start and an end joined, or a whole one. */
    std::vector<std::string> surnameStart, surnameEnd, surnameWhole;
    /** Set for styles that name a player by family name and given name ("Han Jihoon"). */
    std::vector<std::string> givenStart, givenEnd;
    /** Towns: a start and an end joined, or a whole one. */
    std::vector<std::string> townStart, townEnd, townWhole;
    /** Club names: the short name and the full name, "{T}" standing for the town. */
    std::vector<std::pair<std::string, std::string>> clubForms;
    /** The words of the division names, top first ("{N}" is the nation). */
    std::vector<std::string> divisions;
};

/** The style with that key (every key the nations use exists). */
const Culture& culture(const std::string& key);

/** A player's name in a style. */
std::string playerName(const Culture& c, Rand& r);
/** A town name in a style. */
std::string townName(const Culture& c, Rand& r);

}  // namespace worldgen
