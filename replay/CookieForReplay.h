#pragma once
// Local replay files of the career slots.

#include <string>

/** The replay folder: files "R_<version>_<seconds>_<minute>_<team1>_<team2>_<slot>.rp0". */
class CookieForReplay {
public:
    /** The replay folder: the data folder followed by "/replays/". */
    static std::string folderPath();
    /** The slot of a replay file name, or -1 when the name is not one of a replay. */
    static int slotOfFileName(const std::string& fileName);
    /** Deletes every replay file of slot from the replay folder; other slots' replays stay. */
    static void deleteSlot(int slot);
};
