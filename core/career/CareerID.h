#pragma once
// The identity of a career: made once when the career is created and kept in its slot file, so that
// what is stored beside the slot (its history seasons, its replay records) can be told apart from
// what an earlier career of the same slot left behind, whatever moment the game died at.

#include <cstdint>
#include <string>

/**
 * Makes and compares career ids. A new career gets a random id of 32 hex digits from make(), the
 * one place ids come from (seed() makes them repeatable for auto-played careers). A career saved
 * before careers had ids takes on adopted(slot) when its slot is read: "old-" and the slot number.
 * An entry (a season, a replay record) belongs to a career when it carries the career's id, or when
 * it carries none and the career's id is an adopted one (both were saved before ids existed).
 */
class CareerID {
public:
    /** A new id for a career being created. */
    static std::string make();
    /** From now on make() draws from a generator seeded with seed; seed 0 goes back to random ids. */
    static void seed(uint64_t seed);
    /** The id a career saved without one takes on in slot slotDex. */
    static std::string adopted(int slotDex);
    static bool isAdopted(const std::string& careerID);
    /** Whether an entry stamped entryID belongs to the career careerID. */
    static bool owns(const std::string& careerID, const std::string& entryID);
};
