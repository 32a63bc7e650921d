#pragma once
// The local replay files: the folder, the file names, the per-slot listing,
// loading, deletion, and the uploaded and liked lists of the cloud store.
// Files are "R_<version>_<seconds since 2015>_<minute>_<team1>_<team2>_<slot>.rp0"
// in <data folder>/replays/; the list is read from the folder on every call.

#include "replay/CompleteReplayData.h"
#include "replay/ReplaySimpleData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class LeagueStatusVO;

/** The local replay store (static, main thread). */
class CookieForReplay {
public:
    /** Format version of the files we write. */
    static constexpr int REPLAY_VER = 1;
    static inline const std::string EXTENSION_STR = ".rp0";
    /** The stored preference with the uploaded and liked lists. */
    static inline const std::string CLOUD_REPLAY_USER_DATA = "CLOUD_REPLAY_USER_DATA";

    /** The replay folder: the data folder followed by "/replays/". */
    static std::string folderPath();
    /** A file name for a replay saved now. */
    static std::string getName(int ver, int time, int team1, int team2, int slot);
    /** The slot of a replay file name, or -1 when the name is not one of a replay. */
    static int slotOfFileName(const std::string& fileName);

    /** The slot's replay files in the order the folder lists them (the folder is made when missing).
     *  Names off the pattern are skipped with a warning; files of other format versions are listed
     *  (they can only be deleted). With a careerID, files that name another career are left out
     *  (files that name none, and files whose head cannot be read, stay: playing them tells). */
    static std::vector<ReplaySimpleData> getReplayList(int slot, const std::string& careerID = "");
    /** The replays of career c in its slot. */
    static std::vector<ReplaySimpleData> replayListOf(const LeagueStatusVO& c);
    /** Slot slot holds c's maxReplays replays of c or more. */
    static bool isFull(const LeagueStatusVO& c, int slot);

    /** Reads a replay file: its stored bytes into rawData and the record; none (rawData empty, a
     *  warning naming the fault) for a missing or damaged file. */
    static std::optional<CompleteReplayData> loadReplay(const std::string& name, std::vector<uint8_t>& rawData);
    /** Deletes the file when it exists and takes it off the uploaded list. */
    static void deleteReplay(const std::string& name);
    /** Deletes every replay of a slot (the career slot is being deleted). */
    static void deleteSlot(int slot);
    /** Deletes what writes the game cut short left in the replay folder: the temporary files
     *  ("<replay name>.tmp") a replay is written to before it takes its name. Finished replays and
     *  files of other names stay. At start, before any replay is saved; how many went. */
    static int removeLeftovers();
    /** A file name stays inside the replay folder: "R_..." without separators or "..". */
    static bool isSafeName(const std::string& name);

    /** The XML of a record as UTF-8 bytes, and back (none for bytes that are not a valid replay). */
    static std::vector<uint8_t> SerializeObject(const CompleteReplayData& record);
    static std::optional<CompleteReplayData> DeserializeObject(const std::vector<uint8_t>& bytes);

    // The uploaded and liked lists (read once from the preference, written whole on each change).
    static void addUploadReplay(const std::string& name);
    /** Nothing while the preference does not exist. */
    static void removeUploadReplay(const std::string& name);
    /** Creates the empty preference on first use. */
    static bool isReplayUploaded(const std::string& name);
    static void addLikedReplay(const std::string& name);
    /** False while the preference does not exist (it is not created). */
    static bool isReplayLiked(const std::string& name);
    /** Forgets the copy read from the preference (tests start afresh). */
    static void resetUserData();
};
