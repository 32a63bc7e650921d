#pragma once
// The career record in memory and the three save slots.

#include "engine/core/Event.h"

#include "core/career/LeagueStatusVO.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/**
 * Holds the one career record in memory and reads and writes the slot files
 * (<data folder>/leaguedata/NEW_LEAGUE_DATA1..3). Every write replaces the file in one step, so a
 * crash leaves the old or the new career. A damaged, truncated or foreign file loads as no career
 * with a warning. All static; main thread (the background saver only writes bytes it is handed).
 */
class CookieForLeague {
public:
    /** What a slot holds. */
    enum class SlotState { Empty, Career, Damaged, Newer };

    static inline const std::string lastUsedLeagueNameKey = "lastUsedLeagueName";
    static inline const std::vector<std::string> LEAGUE_DATA_NAMES = {"NEW_LEAGUE_DATA1", "NEW_LEAGUE_DATA2",
                                                                      "NEW_LEAGUE_DATA3"};
    static inline const std::vector<std::string> OLD_LEAGUE_DATA_NAMES = {"LEAGUE_DATA1", "LEAGUE_DATA2",
                                                                          "LEAGUE_DATA3"};
    /** The slot key of the record in memory; the key saveCurrentLeague writes under. */
    static inline std::string current_league_name;

    /** Text key of the toast that tells the player a save failed. */
    static inline const std::string SAVE_FAILED_TEXT = "saveFailed";
    /** Raised on the main thread when a save could not be written (the slot key); the old file stays.
     *  The toast (text SAVE_FAILED_TEXT, red) listens to it. */
    static inline eng::Event<const std::string&> onSaveFailed;

    static const std::shared_ptr<LeagueStatusVO>& currentLeagueData() { return _data; }
    /** Puts a record in memory; current_league_name is not changed. */
    static void setCurrentLeagueData(std::shared_ptr<LeagueStatusVO> record);
    /** Drops the record from memory; current_league_name is not changed. */
    static void clearCurrentLeagueData();

    /** The slot key of slot dex (0..2); empty (with a warning) for another index. */
    static std::string getNameBySlotIndex(int dex);
    /** The slot folder: the data folder followed by "/leaguedata/". */
    static std::string folderPath();
    /** All bytes of the slot file of key, or none when it does not exist. */
    static std::optional<std::vector<uint8_t>> retrive(const std::string& key);
    static bool haveDataInSlot(int dex);
    /** The career of a slot file, or null when it is missing or does not hold a career (warning). */
    static std::shared_ptr<LeagueStatusVO> getLeagueData(const std::string& name);
    /** Whether a slot is empty, holds a career, or holds a damaged file or one of a newer game. */
    static SlotState getSlotState(int dex);
    /** Makes name the current slot and loads its career into memory (none when missing); the slot's
     *  history keeps only that career's seasons. A file saved before the history moved into it takes
     *  its seasons from the preferences (which keep only its career's); once the file holds them, the
     *  copy in the preferences is removed. */
    static void setCurrentLeauge(const std::string& name);
    static void setCurrentLeauge(int slotDex) { setCurrentLeauge(getNameBySlotIndex(slotDex)); }

    /** Writes vo to slot name now, on this thread, after settling any background save of that slot;
     *  on success makes it the last-used slot. False (old file kept, player told) when the write failed. */
    static bool createLeagueData(const LeagueStatusVO& vo, const std::string& name);
    /** Replaces the slot file of key with value in one step. False when it failed (the old file stays). */
    static bool save(const std::string& key, const std::vector<uint8_t>& value);
    /** Deletes the slot file of key, then the history of slot slotID. The slot's replays are the replay
     *  store's: a caller that empties the slot deletes them too (CookieForReplay::deleteSlot). */
    static void deleteSlot(const std::string& key, int slotID);
    /** How many saves of the record in memory were asked for since the start (tests count them). */
    static inline int saveRequests = 0;
    /** Saves the record in memory under current_league_name in the background. */
    static void saveCurrentLeague(bool asyc = true);

    /** The slot key of the last saved career; empty when none. */
    static std::string lastUsedLeagueName();
    static void setLastUsedLeagueName(const std::string& name);
    /** Whether one of the older preference keys exists. */
    static bool haveOldData();

    /** The id of the career written in slot dex (one saved without an id has CareerID::adopted);
     *  none when the slot holds no career that can be read. */
    static std::optional<std::string> careerIDOfSlot(int dex);
    /** The career of slot dex as its file holds it, its history included (a file saved before the
     *  history moved into it takes its career's seasons from the preferences); null, quietly, when
     *  the slot holds no career that can be read. */
    static std::shared_ptr<LeagueStatusVO> recordOfSlot(int dex);
    /** Whether the career in memory is the one of slot dex (its saveSlotID). */
    static bool holdsCurrent(int dex);
    /** The slot index of a slot key; -1 for another key. */
    static int slotIndexOf(const std::string& key);

    /** The path of a slot's file; empty for a key that is not a plain file name. */
    static std::string slotPath(const std::string& key);
    /** Tells the player that saving failed (log, event, toast). Main thread. */
    static void reportSaveFailure(const std::string& key);

private:
    static inline std::shared_ptr<LeagueStatusVO> _data;
};
