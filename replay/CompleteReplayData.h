#pragma once
// The content of one replay file: its name and the recorded attempt. In the
// file the record's career id stands between the two (elements name,
// careerID, data), so a listing finds it in the first bytes of the file.

#include "replay/ReplayData.h"
#include "replay/ReplaySimpleData.h"

#include <string>

/** One replay file's record. */
struct CompleteReplayData {
    /** The file name, extension included. */
    std::string name;
    ReplayData data;

    /** The identity parsed from the name (not stored). */
    ReplaySimpleData simpleData() const { return ReplaySimpleData(name); }

    bool operator==(const CompleteReplayData&) const = default;
};
