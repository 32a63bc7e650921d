#pragma once
// Reads the XML text of a replay file back into a CompleteReplayData,
// checking everything before it is used (the checks are listed in
// ReplayFormat.h and in read's comment). A damaged text is refused with the
// first fault found.

#include <optional>
#include <string>
#include <string_view>

struct CompleteReplayData;

/** The replay file's XML reader. */
class ReplayXmlReader {
public:
    /** The record of an XML text, or none with the first fault in *fault. Refused: a text above
     *  ReplayFormat::MAX_XML_BYTES, malformed XML, a root other than CompleteReplayData or one
     *  without data, fewer than 1 or more than 901 frames, a frame without a ball, a keeper in a
     *  frame exactly when haveKeepr is false (or missing when it is true), team-mate or opponent
     *  counts that change between frames or exceed 30, more than 100 events or one of a type
     *  outside 1..8, a number that is not read whole ("1.5x") or a float that is not finite, an
     *  unknown enumeration name, a clip index outside the clip library, an interval outside 0..100
     *  and a text longer than 255 bytes. */
    static std::optional<CompleteReplayData> read(std::string_view xml, std::string* fault = nullptr);
};
