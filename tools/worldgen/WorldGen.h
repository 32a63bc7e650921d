#pragma once
// The world generator: every authored file of the football world (nations,
// leagues, teams, cups, fixture templates, shoes, boosts and other items)
// from one seed. The same seed always gives the same bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace worldgen {

/** The seed of the shipped world. */
constexpr uint64_t WORLD_SEED = 20170701;

/** One generated file: its resource path without extension and its text. */
struct OutFile {
    std::string resourcePath;  ///< e.g. "conf/league/teams"
    std::string text;
};

/** Every file of the world. */
std::vector<OutFile> generateWorld(uint64_t seed = WORLD_SEED);

// The parts (each returns whole files).
std::vector<OutFile> generateLeaguesTeamsNationsCups(uint64_t seed);
/** "conf/league/encounters_N" for each team count, by the circle method. */
std::vector<OutFile> generateFixtureTemplates(const std::vector<int>& teamCounts);
/** The shoes, boosts and other items. */
std::vector<OutFile> generateItemCatalogues();

/** The text of a pugixml document the way every world file is written. */
std::string xmlText(const void* pugiDocument);

}  // namespace worldgen
