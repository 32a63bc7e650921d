#pragma once
// The read-only football world a rule consults: the teams, nations, leagues,
// cups and item catalogues, handed to the rule as an argument.

#include "core/data/ItemConfProxy.h"

class BoostConfProxy;
class CupConfProxy;
class LeagueConfProxy;
class NationConfProxy;
class ShoesConfProxy;
class TeamsConfigProxy;

/**
 * The data readers a rule reads, by reference. Rules take a `const World&` (or the one reader they
 * need) instead of reaching the readers' process-wide instances, so a test can hand a rule a world
 * of its own (readers made with LazyConf<T>::fromText) without replacing what the rest of the process
 * reads. The readers never change once read, so a World may be copied to and read from any thread:
 * the end-of-round runners keep the World they were started with for their worker. The readers must
 * outlive every World that names them (the loaded ones live for the process).
 */
struct World {
    const TeamsConfigProxy& teams;
    const NationConfProxy& nations;
    const LeagueConfProxy& leagues;
    const CupConfProxy& cups;
    const ShoesConfProxy& shoes;
    const BoostConfProxy& boosts;

    /** Any item (shoes or boost) by id or store product id, from this world's catalogues. */
    ItemConfProxy items() const { return ItemConfProxy(shoes, boosts); }

    /** The world the game plays in: each reader's process-wide instance, read on first use. Screens
     *  pick it up once per occasion and pass it down; the one place rules-side code reaches the
     *  readers' instances. */
    static World loaded();
    /** The loaded item catalogues only (shoes and boosts, read on first use): for a screen or scene
     *  that reads the equipped items and nothing else of the world, so it does not read the teams,
     *  leagues and cups on the way (the first kick scene of a new player would). */
    static ItemConfProxy loadedItems();
};
