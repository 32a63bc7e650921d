#pragma once
// Writes a CompleteReplayData as the XML text of a replay file (the format is
// described in ReplayFormat.h). The text is built directly, field by field, so
// one record always gives the same bytes.

#include <string>

struct CompleteReplayData;

/** The replay file's XML writer. */
class ReplayXmlWriter {
public:
    /** The declaration and the record's root element with all its fields. */
    static std::string write(const CompleteReplayData& record);
};
